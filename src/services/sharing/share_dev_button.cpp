/*
 * Hides its own node at the start unless the developer menu is enabled, and passes the toggle
 * action to the share incentive manager, which picks the direction from its current state.
 */
#include "services/sharing/share_dev_button.h"

#include "engine/scene/node.h"
#include "services/sharing/share_incentive_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(ShareDevButton);

void ShareDevButton::Actions(ActionList& actions) {
    actions("ToggleShareReward", this, &ShareDevButton::ToggleShareReward);
}

void ShareDevButton::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

void ShareDevButton::ToggleShareReward() {
    // The log says which way it went.
    _shareIncentiveManager->ToggleIncentivisedShareRewardActive();
}

}  // namespace Purrlane
