#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/host.h"

/// What every fuzz target shares: a host on a virtual clock, with a data folder of its own, made on the first input.
namespace FuzzSupport {

inline Engine::Host& SharedHost() {
    static Engine::TemporaryFolder folder;
    static Engine::Host host(
        Engine::HostOptions{.DataFolder = folder.Path, .Seed = 1, .VirtualNow = Engine::DateTime{2027, 3, 10, 12}});
    return host;
}

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The first byte picks one of `count` ways in, and the rest is that way's text.
struct Choice {
    std::size_t Way = 0;
    std::string_view Rest;
};

inline Choice Choose(const std::uint8_t* data, std::size_t size, std::size_t count) {
    if (size == 0) return {};
    return {data[0] % count, Text(data + 1, size - 1)};
}

}  // namespace FuzzSupport
