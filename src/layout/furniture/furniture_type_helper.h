/*
 * Maps a furniture type to a fixed opaque colour, with channels from 0 to 1.
 */
#pragma once

#include "engine/core/color.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

/// The colours in which the developer's overlays draw furniture.
struct FurnitureTypeHelper {
    static constexpr Color GetColor(FurnitureType type) {
        switch (type) {
            case FurnitureType::Normal: return {1, 0, 0, 1};
            case FurnitureType::Rug: return {0, 1, 0, 1};
            case FurnitureType::Wall: return {0, 0, 1, 1};
            case FurnitureType::FloorObject: return {1, 0.92156863f, 0.015686275f, 1};
            // Types without a case above, such as FloorChair or InteractiveFurniture, share black,
            // so they can't be told apart by colour.
            default: return Color::Black();
        }
    }
};

}  // namespace Purrlane
