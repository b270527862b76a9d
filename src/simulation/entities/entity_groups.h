#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

// Marks for the scene objects that hold the world's entities, each of its kind.

/// New cats go below it.
class CatsRoot : public Component {};
/// New customers go below it.
class CustomersRoot : public Component {};
/// The world's effects.
class EffectsRoot : public Component {};
/// "HintsRoot", below which the hints wait.
class HintsRoot : public Component {};
/// Thought bubbles and minigame starters go below it.
class MiscInteractiblesRoot : public Component {};

}  // namespace Purrlane
