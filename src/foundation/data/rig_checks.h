#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "engine/rig/rig_data.h"

namespace Purrlane {

/// Two animations of which the second starts where the first ends.
using RigJoin = std::pair<std::string_view, std::string_view>;

/// What would jump on screen: a loop whose last frame is not its first, or a join whose first animation ends elsewhere
/// than the next begins. Only bones that carry a picture count, with those they hang from; an unknown name is skipped.
std::vector<std::string> FindRigJumps(const Engine::RigData& rig, std::span<const std::string_view> loops,
                                      std::span<const RigJoin> joins);

/// Each skin that dresses a slot, but not in an attachment that one of the animations shows there, so that the piece
/// would vanish. A skin that dresses no attachment of a slot leaves it bare on purpose (a cat without a hat).
std::vector<std::string> FindUndressedSkins(const Engine::RigData& rig, std::span<const std::string_view> animations);

}  // namespace Purrlane
