/*
 * Names the panel's scene, sets up its back button and listens for the end of a membership.
 */
#include "shop/membership/mirrowen_club_member_controller.h"

#include "shell/ui/input/back_button_manager.h"
#include "shop/membership/plush_manager.h"

namespace Purrlane {

void MirrowenClubMemberController::OnInjected() {
    SceneName = SceneNameOfPanel;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    _plushManager->OnPlushEnded.Subscribe(this, [this] {
        // A panel already on screen is left alone; it redraws through its own subscriptions.
        if (!IsShowing) ShowUI();
    });
}

}  // namespace Purrlane
