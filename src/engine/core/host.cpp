/*
 * Holds what the process takes from its surroundings: folders, a random seed and clocks. The
 * folders and the seed are settled once, in the constructor, which also registers the host for
 * `Current`. The clocks read either the system or, with a virtual start, a count of seconds that
 * `Advance` moves.
 */
#include "engine/core/host.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::atomic<Host*> current = nullptr;

// A given data folder wins and is used as it is. Next comes the XDG variable, if it is an absolute
// path, and then the home folder, or the working folder when HOME is unset or empty.
fs::path UserFolder(const HostOptions& options, const char* xdgVariable, const char* belowHome) {
    if (!options.DataFolder.empty()) return fs::absolute(options.DataFolder);
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg == '/') return fs::path(xdg) / "purrlane";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / belowHome / "purrlane";
}

/// The XDG pictures folder: the variable, else the line of the user's folder list, else ~/Pictures.
fs::path UserPicturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    fs::path home = fs::absolute(homeVariable && *homeVariable ? homeVariable : ".");
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream list((config && *config == '/' ? fs::path(config) : home / ".config") / "user-dirs.dirs");
    // Lines such as XDG_PICTURES_DIR="$HOME/Pictures"; the folder may only be the home or lie below it.
    for (std::string line; std::getline(list, line);) {
        constexpr std::string_view key = "XDG_PICTURES_DIR=\"$HOME";
        // The size check makes sure that the closing quote is a character after the key.
        if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
        const std::string rest = line.substr(key.size(), line.size() - key.size() - 1);
        if (rest.empty()) return home;
        // For "/Pictures" the leading slash is cut, because appending an absolute path would
        // replace `home` altogether.
        if (rest.front() == '/' && rest.find("..") == std::string::npos) return home / rest.substr(1);
    }
    return home / "Pictures";
}

fs::path PicturesFolderFor(const HostOptions& options) {
    if (!options.DataFolder.empty()) return fs::absolute(options.DataFolder) / "Pictures";
    return UserPicturesFolder();
}

fs::path FindAssets(const HostOptions& options) {
    if (!options.AssetsFolder.empty()) return options.AssetsFolder;
    // For a program at /opt/game/bin/run this gives /opt/game/assets.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // Widened before the shift, so that the first draw fills the upper 32 bits.
    return std::uint64_t{device()} << 32 | device();
}

std::timespec Read(clockid_t clock) {
    std::timespec now{};
    clock_gettime(clock, &now);
    return now;
}

}  // namespace

Host::Host(const HostOptions& options)
    : DataFolder(UserFolder(options, "XDG_DATA_HOME", ".local/share")),
      PreferencesFolder(UserFolder(options, "XDG_CONFIG_HOME", ".config")),
      PicturesFolder(PicturesFolderFor(options)),
      AssetsFolder(FindAssets(options)),
      Generator(options.Seed ? *options.Seed : FreshSeed()),
      _virtualStart(options.VirtualNow) {
    // A host that throws here never runs its destructor, so the first one stays registered.
    if (current) throw std::logic_error("There is a host already");
    current = this;
}

Host::~Host() {
    current = nullptr;
}

Host& Host::Current() {
    if (!current) throw std::logic_error("There is no host");
    return *current;
}

std::string Host::ApplicationVersion() {
    return PURRLANE_VERSION;
}

DateTime Host::UtcNow() const {
    if (_virtualStart) {
        return DateTime(_virtualStart->Ticks() + std::llround(_virtualSeconds * TimeSpan::TicksPerSecond),
                        DateTimeKind::Utc);
    }
    const std::timespec now = Read(CLOCK_REALTIME);
    // A tick is 100 nanoseconds.
    return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan{now.tv_nsec / 100};
}

double Host::MonotonicSeconds() const {
    if (_virtualStart) return _virtualSeconds;
    // On Linux, CLOCK_MONOTONIC would stand still while the machine is suspended.
    const std::timespec now = Read(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Host::Advance(double seconds) {
    _virtualSeconds += seconds;
}

}  // namespace Engine
