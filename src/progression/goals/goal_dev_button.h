#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;
class GoalManager;

/// A developer's button in the café, there only with `--dev`: each tap retires the day's goals and draws new ones,
/// as a day change would, so that daily goals can be tried without waiting for midnight.
class GoalDevButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void NewGoals();

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
    Inject<GoalManager> _goalManager;
};

}  // namespace Purrlane
