#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AnalyticsManager;

/// A small label of the café's screen, in its child "Text", that says when this build sends no analytics. It stays
/// hidden until the game has started, and then shows only if it has something to say.
class AnalyticInfo : public UIBehaviour, public IGameStartable {
public:
    static constexpr const char* OffText = "Analytics: Off";

    void GameStarted() override;

protected:
    void Awake() override;

private:
    Inject<AnalyticsManager> _analyticsManager;
    /// Outside the café, as in a room for developers, it decides at once.
    Inject<StartableManager> _startableManager{IfBound};
};

}  // namespace Purrlane
