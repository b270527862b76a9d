// The saved world, as it is read from the save file and from the server: whatever the text, reading it fails only with
// `JsonError`, and a world that was read writes out a save that reads back. Reading fills in what a save lacks (today's
// date, say), so it is the second save that must read back to itself.
#include <cstdlib>

#include "engine/core/json.h"
#include "fuzz_support.h"
#include "shell/app/world_instance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SharedHost();
    Purrlane::WorldInstance world;
    try {
        world.FromJson(FuzzSupport::Text(data, size));
    } catch (const Engine::JsonError&) {
        return 0;
    }
    Purrlane::WorldInstance again;
    again.FromJson(world.ToJson());
    const std::string written = again.ToJson();
    Purrlane::WorldInstance third;
    third.FromJson(written);
    if (third.ToJson() != written) std::abort();
    return 0;
}
