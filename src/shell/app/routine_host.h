#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A place for step-wise routines that must outlive any one scene. It sits on an object of its own in the persistent
/// scene for the whole run; the data-file service holds it.
class RoutineHost : public Component {};

/// A component of the same kind, for routines of a scene object that has nothing else to run them on.
class RoutineRunner : public Component {};

}  // namespace Purrlane
