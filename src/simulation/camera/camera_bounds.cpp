/*
 * Registers the camera's bounds as a component, and nothing more.
 */
#include "simulation/camera/camera_bounds.h"

namespace Purrlane {

REGISTER_COMPONENT(CameraBounds);

}  // namespace Purrlane
