#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "bench_cafe.h"
#include "engine/core/files.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "platform/client/platform_cache.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"

namespace {

using namespace Engine;
using namespace Purrlane;
using Clock = std::chrono::steady_clock;

/// Long enough for the first guests to have come in and sat down.
constexpr int SettlingFrames = 60 * Runtime::FramesPerSecond;

/// This thread's own time, which a busy machine's waits for a core leave out.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The mean, the 99th percentile and the slowest of a benchmark's samples, as its counters.
void CountSpread(benchmark::State& state, std::vector<double> samples, std::string_view unit) {
    if (samples.empty()) return;
    std::ranges::sort(samples);
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    state.counters[Format("mean_{0}", unit)] = mean;
    state.counters[Format("p99_{0}", unit)] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters[Format("slowest_{0}", unit)] = samples.back();
}

/// One frame of the late café, as the window runs it: update, and with `draw_list` 1 the draw list too. Without it,
/// `times_real_time` is how much faster than the player's clock the game can run.
void LateCafeFrame(benchmark::State& state) {
    const bool withDrawList = state.range(0) != 0;
    const BenchCafe cafe(LateWorld());
    if (!cafe.IsOpen()) return state.SkipWithError("the caf\u00e9 never opened");
    for (int frame = 0; frame < SettlingFrames; ++frame) Runtime::Current().Frame();
    std::vector<double> frames, onCpu;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        const double startOnCpu = ThreadCpuMilliseconds();
        Runtime::Current().Frame();
        if (withDrawList) benchmark::DoNotOptimize(&Screen::BuildDrawList());
        frames.push_back(MillisecondsSince(start));
        onCpu.push_back(ThreadCpuMilliseconds() - startOnCpu);
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters["times_real_time"] = static_cast<double>(frames.size()) * 1000 / Runtime::FramesPerSecond / total;
    state.counters["draw_calls"] = Screen::BuildDrawList().DrawCalls();
    CountSpread(state, std::move(frames), "ms");
    CountSpread(state, std::move(onCpu), "cpu_ms");
}
BENCHMARK(LateCafeFrame)->ArgName("draw_list")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(10);

/// What a save of the late world costs the frame that asks for it. `on_frame` 1 writes the file and waits for the
/// disk on that frame; 0 is the game's own save, which writes the world out and leaves the disk to a thread.
void LateCafeSave(benchmark::State& state) {
    const bool onFrame = state.range(0) != 0;
    const BenchCafe cafe(LateWorld());
    if (!cafe.IsOpen()) return state.SkipWithError("the caf\u00e9 never opened");
    auto& persistence = BenchCafe::Get<PersistenceManager>();
    auto& world = *BenchCafe::Get<WorldManager>().WorldInstance;
    const auto path = cafe.DataFolder() / PersistenceManager::SAVE_FILE_NAME;
    std::vector<double> saves, onCpu;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        const double startOnCpu = ThreadCpuMilliseconds();
        onFrame ? Files::Write(path, world.ToJson()) : persistence.SaveGame();
        saves.push_back(MillisecondsSince(start));
        onCpu.push_back(ThreadCpuMilliseconds() - startOnCpu);
        state.PauseTiming();
        for (int frame = 0; frame < Runtime::FramesPerSecond; ++frame) Runtime::Current().Frame();
        state.ResumeTiming();
    }
    state.counters["world_kb"] = static_cast<double>(world.ToJson().size()) / 1024;
    CountSpread(state, std::move(saves), "ms");
    CountSpread(state, std::move(onCpu), "cpu_ms");
}
BENCHMARK(LateCafeSave)->ArgName("on_frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

/// What a save to the game's server costs the frame that asks for it, in the client's cache: the cached copy is read
/// for the player's record and written again whole, enciphered, with the late world in it. `on_frame` 1 syncs the
/// file on that frame, as the cache did before its writes went to a thread.
void LateCafeCacheSave(benchmark::State& state) {
    const bool onFrame = state.range(0) != 0;
    const BenchCafe cafe(LateWorld());
    if (!cafe.IsOpen()) return state.SkipWithError("the caf\u00e9 never opened");
    const Lumaro::PlatformCache cache("bench",
                                      {"b5e80c2f71d4a396e0c7f2d8a1b4e963", "28f1d0a7c4e96b3058e2c7d1f0a9b4e6"});
    const std::string world = BenchCafe::Get<WorldManager>().WorldInstance->ToJson();
    const std::string cached = Json::Object({{"user", Json::Object({{"id", "bench"}})},
                                             {"userGame", Json::Object({{"id", 1}, {"save_seq", 1}})},
                                             {"userGameBucketsJson", world}})
                                   .ToString();
    cache.Write(Lumaro::CacheKey::USER_DATA, cached);
    std::vector<double> saves, onCpu;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        const double startOnCpu = ThreadCpuMilliseconds();
        benchmark::DoNotOptimize(cache.Read(Lumaro::CacheKey::USER_DATA));
        cache.Write(Lumaro::CacheKey::USER_DATA, cached);
        if (onFrame) Files::Exists(cache.PathOf(Lumaro::CacheKey::USER_DATA));
        saves.push_back(MillisecondsSince(start));
        onCpu.push_back(ThreadCpuMilliseconds() - startOnCpu);
        state.PauseTiming();
        for (int frame = 0; frame < Runtime::FramesPerSecond; ++frame) Runtime::Current().Frame();
        // The game's saves are seconds apart, and the read above would otherwise wait for the write before.
        Files::FinishBackgroundWrites();
        state.ResumeTiming();
    }
    state.counters["cached_kb"] = static_cast<double>(cached.size()) / 1024;
    CountSpread(state, std::move(saves), "ms");
    CountSpread(state, std::move(onCpu), "cpu_ms");
}
BENCHMARK(LateCafeCacheSave)->ArgName("on_frame")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
