#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The behaviour an AI asks a drawn object to show. Each kind of animator fills only the modes it knows.
NAMED_ENUM(AnimationMode, Idle, Sitting_Floor, Sitting_Couch, Scratching, Unsure, Sleeping, Hiding, Sneaking,
           Jumping_Up, Jumping_Down, Dragging, Carrying, Sad, NormalMatch, PerfectMatch, Entering, Walking, Running,
           Conversing, Interacting, Excited, WaitForKitten, Laughing, Waiting, Wait_No_Pre, Interacting_Kitten_A,
           Interacting_Kitten_B, Interacting_Kitten_C, Leaving, Stand_Look_Down, Floor_Sit_Look_Down,
           Chair_Sit_Look_Down, Forming, Unforming);

}  // namespace Purrlane
