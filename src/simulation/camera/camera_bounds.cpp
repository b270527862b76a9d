#include "simulation/camera/camera_bounds.h"

namespace Purrlane {

REGISTER_COMPONENT(CameraBounds);

Vec2 CameraBounds::GetClosestInBoundsPoint(Vec2 target, Vec2 size) const {
    const Vec2 centre = GetNode().Position(), room = GetNode().Size() / 2.0f - size;
    Vec2 closest;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = centre[axis] - room[axis], high = centre[axis] + room[axis];
        closest[axis] = low > high ? centre[axis] : Math::Clamp(target[axis], low, high);
    }
    return closest;
}

}  // namespace Purrlane
