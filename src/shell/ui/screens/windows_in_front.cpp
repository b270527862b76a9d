/*
 * Answers from the current state of three controllers and keeps nothing between calls.
 */
#include "shell/ui/screens/windows_in_front.h"

#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/screens/popup/popup_pack_controller.h"

namespace Purrlane {

bool AnyWindowInFront(Ref<MenuManager> menus, Ref<ModalDialogueController> dialogues, Ref<PopupPackController> offers) {
    // The settings count even when AllMenusAreClosed is true, and an offer counts while animating
    // even if IsShowing is false.
    return (menus && (!menus->AllMenusAreClosed() || menus->SettingsAreShowing())) ||
           (offers && (offers->IsShowing || offers->IsAnimating())) ||
           (dialogues && (dialogues->IsShowing || dialogues->QueuedCount() > 0));
}

}  // namespace Purrlane
