// The commands that measure the game: frame times, draw calls, live objects, memory, and the clock since the launch.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "playtest.h"
#include "script_words.h"

namespace Purrlane {
namespace {

using namespace PlaytestWords;

// The process's age, from the kernel's record of when it began: the dynamic linking and all before `main` included.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');
    constexpr int StartTimeField = 20;  // Counted from the state, which follows the name.
    for (int index = 0; index < StartTimeField && stat >> field;) ++index;
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

/// The most the process has held at once, from the kernel's record.
int PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return static_cast<int>(std::stol(line.substr(6)) >> 10);
    }
    return 0;
}

/// The allocator's own account: what the game's blocks take, and what it holds from the system besides them (freed
/// blocks it keeps for reuse, and the gaps between blocks still in use).
struct HeapMegabytes {
    int InUse = 0;
    int Held = 0;
};

HeapMegabytes Heap() {
    const struct mallinfo2 info = mallinfo2();
    const std::size_t held = info.arena + info.hblkhd;
    const std::size_t inUse = info.uordblks + info.hblkhd;
    return {static_cast<int>(inUse >> 20), static_cast<int>(held >> 20)};
}

}  // namespace

void Playtest::ExpectObjects(const Words& words) {
    const auto live = static_cast<std::int64_t>(Object::LiveCount());
    std::optional<std::int64_t> wanted = Strings::ParseInt64(words[1]);
    if (words[1] == "stats" && _objectsAtStats) wanted = static_cast<std::int64_t>(*_objectsAtStats);
    if (!wanted) throw std::runtime_error("expected a number, or stats after a stats");
    if (!Holds(Json(live), words[0], Json(*wanted))) throw std::runtime_error(Format("{0} are alive", live));
}

void Playtest::ExpectDrawCalls(const Words& words) {
    const int drawCalls = Screen::BuildDrawList().DrawCalls();
    if (!Holds(Json(drawCalls), words[0], Json::Parse(words[1])))
        throw std::runtime_error(Format("the screen takes {0} draw calls", drawCalls));
}

// Each draw call of the screen as it stands: what it draws from, the pixels that its triangles reach, and its clip
// when that is not the whole screen. What breaks a run of batches shows as a page that comes back.
void Playtest::ListDrawCalls(const Words&) {
    const DrawList& list = Screen::BuildDrawList();
    const PixelRect whole{0, 0, list.Width, list.Height};
    for (int index = 0; index < list.DrawCalls(); ++index) {
        const DrawList::Batch& batch = list.Batches[index];
        std::cout << Format("{0,3}: ", index);
        if (batch.What != DrawList::Command::Triangles) {
            std::cout << (batch.What == DrawList::Command::BeginMasked  ? "begin mask"
                          : batch.What == DrawList::Command::BeginShape ? "mask's shape"
                                                                        : "end mask");
        } else {
            // A page by its first file, which names its bundle and number.
            const std::filesystem::path file = batch.Page ? batch.Page->Files().First() : std::filesystem::path();
            const std::string page = !batch.Page ? "none"
                                     : !file.empty()
                                         ? file.parent_path().filename().string() + "/" + file.filename().string()
                                         : Format("a picture {0}x{1}", batch.Page->Width(), batch.Page->Height());
            Rect bounds{list.Vertices[batch.FirstVertex].Position, list.Vertices[batch.FirstVertex].Position};
            for (int i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
                bounds = {glm::min(bounds.Min, list.Vertices[i].Position),
                          glm::max(bounds.Max, list.Vertices[i].Position)};
            }
            std::cout << Format("{0}, {1} triangles in {2:0},{3:0} to {4:0},{5:0}", page, batch.IndexCount / 3,
                                bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
        }
        if (batch.Clip != whole) {
            std::cout << Format(", clipped to {0},{1} {2}x{3}", batch.Clip.X, batch.Clip.Y, batch.Clip.Width,
                                batch.Clip.Height);
        }
        std::cout << "\n";
    }
}

// The game's clock since the launch: the frames played, not the time skipped by `away`.
void Playtest::ExpectClock(const Words& words) {
    const double played = _framesSinceLaunch / static_cast<double>(Runtime::FramesPerSecond);
    const double wanted = SecondsIn(words, 1);
    if (!Holds(Json(played), words[0], Json(wanted)))
        throw std::runtime_error(Format("{0:0.00} s have passed on the game's clock since the launch", played));
}

void Playtest::Stats(const Words& words) {
    if (!words.empty()) std::cout << Strings::Join(words, " ") << ": ";
    const FrameTimes times = std::exchange(_frameMilliseconds, {});
    const FrameTimes onCpu = std::exchange(_frameCpuMilliseconds, {});
    if (times.Count() > 0) {
        const double realTime = static_cast<double>(times.Count()) * 1000 / Runtime::FramesPerSecond;
        std::cout << Format(
            "{0} frames: mean {1:0.000} ms, median {2:0.000} ms, 99th percentile {3:0.000} ms, slowest {4:0.00} ms, "
            "{5:0} times real time; ",
            static_cast<int>(times.Count()), times.Mean(), times.Percentile(50), times.Percentile(99), times.Slowest(),
            realTime / std::max(times.Total(), 1e-9));
        // On a busy machine the thread waits for a core now and then: its own time is the steadier figure.
        std::cout << Format("on the CPU: mean {0:0.000} ms, 99th percentile {1:0.000} ms, slowest {2:0.00} ms; ",
                            onCpu.Mean(), onCpu.Percentile(99), onCpu.Slowest());
    }
    _objectsAtStats = Object::LiveCount();
    const HeapMegabytes heap = Heap();
    std::cout << Format(
        "{0} draw calls; {1} objects; {2} MB (at most {3} MB), and {4} MB of atlases; heap {5} MB in use of {6} MB "
        "held\n",
        Screen::BuildDrawList().DrawCalls(), static_cast<int>(*_objectsAtStats), ResidentMegabytes(),
        PeakResidentMegabytes(), static_cast<int>(SpriteAtlas::BytesInUse() >> 20), heap.InUse, heap.Held);
    // As played: the time taken, and the waits of a game that keeps to 30 frames a second.
    const double sinceLaunch = std::chrono::duration<double>(std::chrono::steady_clock::now() - _launchedAt).count();
    std::cout << Format(
        "since the launch: {0:0.00} s on the game's clock, {1:0.00} s as played; "
        "{2:0.00} s as played since the process started\n",
        _framesSinceLaunch / static_cast<double>(Runtime::FramesPerSecond), sinceLaunch + _idleSinceLaunch,
        SecondsSinceProcessStart() + _idleInProcess);
}

void Playtest::SetDrawLists(const Words& words) {
    if (words[0] != "on" && words[0] != "off") throw std::runtime_error("draw-lists is on or off");
    _buildsDrawLists = words[0] == "on";
}

}  // namespace Purrlane
