#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/runtime.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace {

using namespace Engine;

/// What the first draw of an atlas's largest page costs the frame that draws it: the PNG read and decoded, averaged
/// down to the size that it is shown at (`scale`, in sixteenths: 11 is the café at 720x1280, 16 the whole page) and
/// sent to the graphics card, with the mipmap levels that a page drawn smaller as well needs. With a display and
/// `LIBGL_ALWAYS_SOFTWARE=1`, the card is the one that a window gets.
void PageUpload(benchmark::State& state, const char* atlasName) {
    const TemporaryFolder folder;
    const Host host({.DataFolder = folder.Path, .Seed = 1, .VirtualNow = DateTime(2027, 1, 1)});
    Runtime runtime;
    const auto atlas = SpriteAtlas::Load(atlasName);
    if (!atlas) return state.SkipWithError("there is no such atlas");
    const TexturePtr& largest = *std::ranges::max_element(
        atlas->Pages, [](const auto& a, const auto& b) { return a->Width() * a->Height() < b->Width() * b->Height(); });
    const float scale = static_cast<float>(state.range(0)) / 16;
    constexpr int Side = 64;
    const TexturePtr target = Texture::Target(Side, Side);
    while (state.KeepRunning()) {
        state.PauseTiming();
        const TexturePtr page = Texture::FromFile(largest->Files(), largest->Width(), largest->Height());
        page->NoteDrawnScale(scale);
        DrawList list;
        list.Begin(Rect{{0, 0}, {1, 1}}, Side, Side, Color::Clear());
        list.AddQuad(page, Rect{{0, 0}, {1, 1}}, Rect{{0, 1}, {1, 0}}, Color::White());
        state.ResumeTiming();
        Display::Get().Draw(list, *target);
        benchmark::DoNotOptimize(target->Read());
    }
    state.counters["card_megabytes"] =
        static_cast<double>(largest->Width()) * largest->Height() * scale * scale * sizeof(Pixel) / (1 << 20);
}
BENCHMARK_CAPTURE(PageUpload, furniture, "Decos")->Arg(16)->Arg(11)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageUpload, guests, "CustomerParts")->Arg(16)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
