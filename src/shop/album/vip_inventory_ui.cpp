/*
 * Fills a column with a card for each VIP row, slides the album on and off the screen, and leads
 * back to the cat album. Awake adjusts the column for tall screens and then builds the cards,
 * joining the VIP manager's rows with the world's records. The controller hands the scene's name
 * to its base class and hides an open VIP page before the album under it unloads.
 */
#include "shop/album/vip_inventory_ui.h"

#include "customers/vips/vip_info_ui.h"
#include "customers/vips/vip_manager.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/vip_customer_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "shell/app/device_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/album/cat_inventory_ui.h"

namespace Purrlane {

REGISTER_COMPONENT(VIPInventoryUIBehaviour);

// The controller

void VIPInventoryUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void VIPInventoryUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    if (_vipInfoUIController->IsShowing) _vipInfoUIController->HideUI();
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

// The album

void VIPInventoryUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("contentHolder", _contentHolder);
}

void VIPInventoryUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &VIPInventoryUIBehaviour::TriggerOnRequestCloseUI);
    actions("BackToCats", this, &VIPInventoryUIBehaviour::HandleOnVIPInventoryButtonPressed);
}

void VIPInventoryUIBehaviour::Awake() {
    if (_deviceManager->IsTallScreen()) {
        if (const auto column = _contentHolder->GetComponent<VerticalLayoutGroup>()) {
            column->Spacing = 0;
            column->Padding.Bottom = TallScreenBottomPadding;
        }
    }
    SetupCards();
}

void VIPInventoryUIBehaviour::SetupCards() {
    _vipCards.clear();
    for (const auto& row : _vipManager->GetAllVIPCustomerData()) {
        // The lookup by ID gives none for a VIP never met; the card is made all the same, so the
        // column keeps the order of the rows.
        _vipCards.push_back(
            _vipInventoryCardFactory->Create(_worldManager->GetVIPCustomerFromID(row->ID), row, _contentHolder));
    }
}

void VIPInventoryUIBehaviour::HandleOnVIPInventoryButtonPressed() {
    TriggerOnRequestCloseUI();
    _catInventoryUIController->ShowUI();
}

Routine VIPInventoryUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    Node& album = GetNode();
    // Only the height is reset, so the slide starts from the same place wherever the album stood
    // before.
    album.SetAnchoredPosition({album.AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(album, OnScreenPosition, SlideInSeconds).Ease(Ease::OutCirc);
}

Routine VIPInventoryUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideOutSeconds).Ease(Ease::InCirc);
    // Hiding waits for the end of the slide; done earlier, the album would vanish before it had
    // moved.
    HideMenu();
}

}  // namespace Purrlane
