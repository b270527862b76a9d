#pragma once

// The game and the maker's libraries use the engine's names without their prefix.
namespace Engine {}
namespace Quillmoor {
using namespace Engine;
}
namespace Purrlane {
using namespace Engine;
using namespace Quillmoor;
}  // namespace Purrlane
