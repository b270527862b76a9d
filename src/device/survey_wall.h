#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Purrlane {

/// Where the survey wall may be shown, as the service reports it.
struct SurveyPlacement {
    /// The code of a placement that cannot be shown.
    static constexpr int Unusable = -1;

    std::string Identifier;
    int PlacementCode = Unusable;
    bool IsSurveyWallAvailable = false;
    /// A survey is waiting to be taken there.
    bool HasEventAvailable = false;
};

/// One finished survey: what it pays, in hard currency.
struct SurveyReward {
    std::string SurveyIdentifier;
    int Amount = 0;
};

/// A survey-wall service: surveys from outside partners that pay hard currency once taken. Every answer comes on the
/// main thread, and a callback ends silently with its owner.
class ISurveyWall {
public:
    virtual ~ISurveyWall() = default;
    virtual void Configure(const std::string& apiToken) = 0;
    virtual void SetUniqueUserIdentifier(const std::string& userId) = 0;
    /// Hears the surveys finished while the wall was open, once it closes.
    virtual void SetRewardCallback(Engine::Callback<const std::vector<SurveyReward>&> onRewards) = 0;
    /// The callback hears the next placement the service has, now or later.
    virtual void RequestPlacement(Engine::Callback<const SurveyPlacement&> onPlacementReady) = 0;
    virtual void ShowSurveyWall(const SurveyPlacement& placement) = 0;
};

}  // namespace Purrlane
