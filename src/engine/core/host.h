#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace Engine {

struct HostOptions {
    /// Where saves and preferences go, and copies of shared pictures in its "Pictures" folder. Empty: the user's XDG
    /// folders.
    std::filesystem::path DataFolder;
    /// What the bake wrote. Empty: the folder "assets" beside the program's folder.
    std::filesystem::path AssetsFolder;
    std::optional<std::uint64_t> Seed;
    /// When set, the clocks start here (UTC) and move only through `Advance`.
    std::optional<DateTime> VirtualNow;
};

/// All that the game can learn of the world outside: clocks, chance, folders, the screen's size and the network's
/// state. With a seed and a virtual clock, a run repeats exactly. One exists at a time, and it outlives restarts.
class Host {
public:
    explicit Host(const HostOptions& options = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    static Host& Current();
    static std::string ApplicationVersion();

    /// The clocks may be read from any thread.
    DateTime UtcNow() const;
    /// Seconds on a clock that never jumps and that counts on while the machine sleeps.
    double MonotonicSeconds() const;
    bool IsVirtual() const { return _virtualStart.has_value(); }
    void Advance(double seconds);

    const std::filesystem::path DataFolder;
    const std::filesystem::path PreferencesFolder;
    /// Where the desktop keeps a copy of each picture the player shares: below the data folder when one was given,
    /// else the user's pictures folder (XDG_PICTURES_DIR, then the user's folder list, then ~/Pictures).
    const std::filesystem::path PicturesFolder;
    const std::filesystem::path AssetsFolder;
    RandomGenerator Generator;
    /// In pixels; the window keeps it up to date.
    int ScreenWidth = 720;
    int ScreenHeight = 1280;
    /// While false, every request fails as if the cable were pulled.
    std::atomic<bool> IsNetworkReachable = true;

private:
    std::optional<DateTime> _virtualStart;
    std::atomic<double> _virtualSeconds = 0;
};

}  // namespace Engine
