#pragma once

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class FacebookManager;
class GlobalSettings;

/// The one place that tells the café when the game goes away and comes back, and how long it was gone.
class GamePauseManager : public Object {
public:
    using OnGamePausedHandler = Event<>;
    using OnGameResumedHandler = Event<>;

    void TriggerOnGamePaused();
    void TriggerOnGameResumed();
    /// "[days.]hh:mm:ss", then the fraction of a second when there is one.
    static std::string DurationText(TimeSpan span);

    OnGamePausedHandler OnGamePaused;
    OnGameResumedHandler OnGameResumed;
    /// The length of the last pause, set on each resume.
    TimeSpan PauseDuration;

private:
    Inject<FacebookManager> _facebookManager{IfBound};
    Inject<GlobalSettings> _globalSettings;
    DateTime _pauseStart;
};

}  // namespace Purrlane
