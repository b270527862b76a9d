#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_type.h"

namespace Purrlane {

class CatManager;
class GlobalSettings;
class MinigameManager;
class WorldManager;

/// The developers' minigame buttons in the café, there only with `--dev`: each offers one minigame at once, past the
/// scheduler's countdowns and gates, to the cats of the room, to a customer sitting with a cat, or as the chest.
class DevMinigameMenu : public Component {
public:
    void Actions(ActionList& actions) override;

    void TriggerCatMinigame(MinigameType type);
    void TriggerCustomerMinigame(MinigameType type);
    void TriggerAdMinigame();

private:
    void Start() override;
    void ToggleButtons();

    Inject<GlobalSettings> _globalSettings;
    Inject<MinigameManager> _minigameManager;
    Inject<CatManager> _catManager;
    Inject<WorldManager> _worldManager;
};

}  // namespace Purrlane
