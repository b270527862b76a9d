#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The small ways a cat asks for the player's attention. The café draws only kneading, stretching and, when it has a
/// scratching post, scratching; the first two are kept for old records.
NAMED_ENUM(MiniInteraction, CatCry, CatAfraid, CatStretch, CatKnead, PostScratch);

}  // namespace Purrlane
