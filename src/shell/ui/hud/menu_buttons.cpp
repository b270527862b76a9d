/*
 * Binds three buttons to their actions: each registers a method under a fixed name, and that
 * method hands the tap to an injected manager or factory. The full-screen container is only
 * registered here.
 */
#include "shell/ui/hud/menu_buttons.h"

#include "customers/baskets/reveal/delivery_reward_ui_controller.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CloseAllWindowsButton);
REGISTER_COMPONENT(ComingSoonButton);
REGISTER_COMPONENT(RewardCloseButton);
REGISTER_COMPONENT(CloseAllWindowsContainer);

void CloseAllWindowsButton::Actions(ActionList& actions) {
    actions("CloseAllWindows", this, &CloseAllWindowsButton::CloseAllWindows);
}

void CloseAllWindowsButton::CloseAllWindows() {
    _itemSelectionScrollViewManager->HideAllWindows();
}

void ComingSoonButton::Actions(ActionList& actions) {
    actions("ComingSoonTapped", this, &ComingSoonButton::ComingSoonTapped);
}

void ComingSoonButton::ComingSoonTapped() {
    _floatyTextFactory->Create("TOOLTIP_COMING_SOON", GetNode().Position(), NoteSeconds, {}, true, NoteRise);
}

void RewardCloseButton::Actions(ActionList& actions) {
    actions("CloseDeliveryRewardWindow", this, &RewardCloseButton::CloseDeliveryRewardWindow);
}

void RewardCloseButton::CloseDeliveryRewardWindow() {
    // At level 2 the open menus close too, the furniture strip included because of the true; from
    // level 3 on only the rewards are hidden and the menu under them stays.
    if (_inventoryManager->GetPlayerLevel() < BackToTheCafeBelowLevel) _menuManager->DeselectAllButtons(true);
    _deliveryRewardUIController->HideRewards();
}

}  // namespace Purrlane
