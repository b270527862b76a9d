/*
 * Holds the one target that the cat picker serves, sends the back key to it, and opens and closes
 * the strips and other windows through controllers that may be unbound. Furniture events move the
 * furniture strip out of the way and back. SetTarget changes the highlights and the held target
 * together. OpenScrollView hands the picker whatever target is held at that moment, so the target
 * must be set before the picker is opened.
 */
#include "shell/ui/strips/item_selection_scroll_view_manager.h"

#include "customers/baskets/rack/delivery_menu_ui.h"
#include "services/hub/hub_ui_controller.h"

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/hud/menu_buttons.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/currency/currency_tooltip.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"

namespace Purrlane {

void ItemSelectionScrollViewManager::OnInjected() {
    if (_furnitureManager) {
        // A carried piece needs the room: the strip makes way while it is carried, and says where to put it away.
        _furnitureManager->OnFurniturePickedUp.Subscribe(this, [this] {
            // The furniture manager and the furniture panel are bound separately, so having the
            // first does not prove the second.
            if (!_furnitureModeUIController) return;
            _furnitureModeUIController->ShiftDownScrollView(true);
            _furnitureModeUIController->SetHintTextVisible(true);
        });
        _furnitureManager->OnFurniturePlaced.Subscribe(this, [this] {
            // This comes before the test of the panel, so furniture mode is switched on even where
            // no panel is bound.
            _furnitureManager->SetFurnitureModeActive(true);
            if (!_furnitureModeUIController) return;
            _furnitureModeUIController->SetHintTextVisible(false);
            if (!_furnitureModeUIController->IsDownShifted()) _furnitureModeUIController->ShiftUpScrollView();
        });
    }
    _backButtonManager->AddBackButtonAction(
        BackButtonTag, this, [this] { return HandleOnBackButton(); }, BackButtonPriority);
}

bool ItemSelectionScrollViewManager::HandleOnBackButton() {
    // An open furniture strip does not count here: with only that strip showing, the key is
    // reported as unused.
    if (!IsCatScrollViewOpen()) return false;
    // With a target held, this method does not hide the picker itself; what the key does is left
    // to the target, and the key counts as used either way.
    if (catAssignableBehaviour) {
        catAssignableBehaviour->HandleBackButtonPressed();
        return true;
    }
    // Passing false leaves the furniture strip as it is.
    HideScrollView(false);
    return true;
}

bool ItemSelectionScrollViewManager::IsFurnitureScrollViewOpen() const {
    return _furnitureModeUIController && _furnitureModeUIController->IsShowing;
}

bool ItemSelectionScrollViewManager::IsCatScrollViewOpen() const {
    return _catSelectionUIController && _catSelectionUIController->IsShowing;
}

bool ItemSelectionScrollViewManager::OpenScrollView(ItemType itemType, FurnitureType furnitureType) {
    if (itemType == ItemType::FurnitureStorage) {
        if (_furnitureModeUIController) _furnitureModeUIController->ShowScrollView(itemType, {}, furnitureType);
    } else if (itemType == ItemType::Cats) {
        // The target may be null here, and is passed on as it stands.
        if (_catSelectionUIController) _catSelectionUIController->ShowScrollView(catAssignableBehaviour);
    }
    return true;
}

void ItemSelectionScrollViewManager::HideScrollView(bool closeFurnitureMode) {
    if (closeFurnitureMode && _furnitureModeUIController) _furnitureModeUIController->HideUI();
    if (_catSelectionUIController) _catSelectionUIController->HideUI();
}

void ItemSelectionScrollViewManager::SetTarget(Ref<ICatAssignable> target) {
    // The old target is switched off before the new one is switched on. Setting the same target
    // twice therefore ends with its glow, selection and collider on; in the other order they would
    // end off.
    if (catAssignableBehaviour) {
        catAssignableBehaviour->SetGlowActive(false);
        catAssignableBehaviour->SetSelected(false);
        catAssignableBehaviour->SetInteractionColliderEnabled(false);
    }
    catAssignableBehaviour = target;
    if (!target) return;
    target->SetGlowActive(true);
    target->SetSelected(true);
    target->SetInteractionColliderEnabled(true);
}

void ItemSelectionScrollViewManager::DeselectAllCustomers() {
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        // Customers without a CustomerBehaviour body, or whose body has no mind, are passed over.
        if (const auto body = customer->Behaviour.As<CustomerBehaviour>()) {
            if (const Ref<CustomerAI> mind = body->CustomerMind()) mind->Deselect();
        }
    }
    // The loop reaches only customers. Clearing the target also switches off a station, which is
    // not in that list.
    SetTarget(nullptr);
}

void ItemSelectionScrollViewManager::OpenCloseAllWindowsContainer() {
    if (_closeAllWindowsContainer) _closeAllWindowsContainer->ShowMenu();
}

void ItemSelectionScrollViewManager::CloseCloseAllWindowsContainer() {
    if (_closeAllWindowsContainer) _closeAllWindowsContainer->HideMenu();
}

// Does not itself clear the held target; a caller that wants the selection gone too must also call
// DeselectAllCustomers.
void ItemSelectionScrollViewManager::HideAllWindows() {
    _audioManager->ChangeVolumeMutliplier(false);
    CloseCloseAllWindowsContainer();
    // True, so that the furniture strip closes along with the cat picker.
    HideScrollView(true);
    if (_catInfoUIController) _catInfoUIController->HideUI();
    if (_deliveryMenuUIController) _deliveryMenuUIController->HideUI();
    if (_currencyTooltipController) _currencyTooltipController->HideMenu();
    if (_shopUIController) _shopUIController->HideUI();
    if (_hubUIController) _hubUIController->HideUI();
}

}  // namespace Purrlane
