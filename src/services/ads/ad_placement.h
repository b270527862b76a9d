#pragma once

#include <string>

#include "engine/core/enum.h"

namespace Purrlane {

/// Where a rewarded video is offered; the name is what the ad service knows the placement by.
NAMED_ENUM(AdPlacement, DefaultRewardedVideo, DOUBLE_BONUS_BASKET, HURRY_BASKET, GET_BASKET, MOUSE_TOY,
           COMPARTMENT_MINIGAME);

/// How a video ended. `Interrupted`: closed by the player before its reward.
NAMED_ENUM(VideoResult, Completed, Interrupted, Error);

/// The end of a video or an interstitial. Listeners ignore a `Tag` that is not theirs.
struct VideoEventArgs {
    VideoResult Result = VideoResult::Completed;
    bool ShouldGiveReward = false;
    std::string Tag;
};

}  // namespace Purrlane
