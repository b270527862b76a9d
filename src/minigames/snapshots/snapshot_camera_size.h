#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The frame sizes of snapshot mode. `Large` is the panorama of the whole café, not a bigger frame.
NAMED_ENUM(SnapshotCameraSize, Small, Medium, Large);

}  // namespace Purrlane
