#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The cat personalities, which customers wish for.
NAMED_ENUM(CatTrait, Friendly, Chill, Playful, Shy, Capricious, Curious, Gentle, Assertive, Goofy, Adventurous, Cuddly,
           Sleepy, Smart);

}  // namespace Purrlane
