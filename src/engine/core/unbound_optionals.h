#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The types that some `Inject<>{IfBound}` asked for and no container had, once each, in the order first asked. A
/// wiring test empties it, runs a scene, and reads what that scene left unbound.
std::vector<std::string>& UnboundOptionals();

}  // namespace Engine
