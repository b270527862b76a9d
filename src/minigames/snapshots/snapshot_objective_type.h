#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The subject of a picture; `Free` is any.
NAMED_ENUM(SnapshotObjectiveType, Free, Cat, Customer, FullCafe);

/// Whether a pictured cat is with a customer; `None` asks for neither.
NAMED_ENUM(SnapshotInteractionState, None, Interacting, NotInteracting);

}  // namespace Purrlane
