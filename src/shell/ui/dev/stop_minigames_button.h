#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class MinigameManager;

/// A developer's control: no more minigames are offered until the player's next experience sets the gate again.
class StopMinigamesButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void MakeStopMinigames();

private:
    Inject<MinigameManager> _minigameManager;
};

}  // namespace Purrlane
