/*
 * Times a frame's update and draw list for a crowd of sprites that all move and re-sort, with some
 * of them also running a routine and a tween.
 */
#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace {

using namespace Engine;

constexpr int SpriteCount = 2000;
constexpr int RoutineCount = 200;
constexpr int TweenCount = 200;

/// Circles about, and sorts by its height as things in the café do.
class Wanderer : public SpriteRenderer {
public:
    Routine Blink() {
        for (;; FlipX = !FlipX) co_await NextFrame();
    }

private:
    void Update() override {
        _angle += Time::Delta();
        const Vec2 position = _home + 0.3f * Vec2(std::cos(_angle), std::sin(_angle));
        GetNode().SetLocalPosition(position);
        // Negated so that what stands higher sorts lower: a height of 1.5 gives -1500, and -2
        // gives 2000.
        SetSortingOrder(static_cast<int>(position.y * -1000));
    }

    Vec2 _home{Random::Range(-2.4f, 2.4f), Random::Range(-4.5f, 4.5f)};
    float _angle = Random::Range(0.0f, 2 * Math::Pi);
};

void BusyFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const Host host({.DataFolder = folder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    Runtime runtime;
    const auto& sprites = SpriteAtlas::Load("Effects")->Sprites;
    for (int i = 0; i < SpriteCount; ++i) {
        const auto wanderer = Node::Create("Wanderer")->AddComponent<Wanderer>();
        wanderer->SetSprite(sprites[i % sprites.size()]);
        // Both counts start from the first wanderer, so the same 200 carry a routine and a tween
        // and the other 1800 only circle.
        if (i < RoutineCount) wanderer->StartRoutine(wanderer->Blink());
        if (i < TweenCount) Tween::Scale(wanderer, 1.2f, 0.5f).Loops(Tween::Forever, LoopType::Yoyo);
    }
    while (state.KeepRunning()) {
        runtime.Frame();
        benchmark::DoNotOptimize(&Screen::BuildDrawList());
    }
    const DrawList& list = Screen::BuildDrawList();
    state.counters["draw_calls"] = list.DrawCalls();
    // A quad has four vertices, so 8000 of them count as 2000 sprites.
    const std::size_t quads = list.Vertices.size() / 4;
    state.counters["sprites"] = static_cast<double>(quads);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines the program's main, so only one of the files linked together may have it.
BENCHMARK_MAIN();
