/*
 * Binds one scene action that raises the StopMinigames flag on the injected manager; nothing here
 * lowers it, so pressing again changes nothing.
 */
#include "shell/ui/dev/stop_minigames_button.h"

#include "minigames/framework/minigame_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(StopMinigamesButton);

void StopMinigamesButton::Actions(ActionList& actions) {
    actions("MakeStopMinigames", this, &StopMinigamesButton::MakeStopMinigames);
}

void StopMinigamesButton::MakeStopMinigames() {
    _minigameManager->StopMinigames = true;
}

}  // namespace Purrlane
