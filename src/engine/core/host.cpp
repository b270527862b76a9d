#include "engine/core/host.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <stdexcept>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::atomic<Host*> current = nullptr;

fs::path UserFolder(const HostOptions& options, const char* xdgVariable, const char* belowHome) {
    if (!options.DataFolder.empty()) return fs::absolute(options.DataFolder);
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg == '/') return fs::path(xdg) / "purrlane";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / belowHome / "purrlane";
}

fs::path FindAssets(const HostOptions& options) {
    if (!options.AssetsFolder.empty()) return options.AssetsFolder;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::uint64_t FreshSeed() {
    std::random_device device;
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
      AssetsFolder(FindAssets(options)),
      Generator(options.Seed ? *options.Seed : FreshSeed()),
      _virtualStart(options.VirtualNow) {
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
    return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan{now.tv_nsec / 100};
}

double Host::MonotonicSeconds() const {
    if (_virtualStart) return _virtualSeconds;
    const std::timespec now = Read(CLOCK_BOOTTIME);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Host::Advance(double seconds) {
    _virtualSeconds += seconds;
}

}  // namespace Engine
