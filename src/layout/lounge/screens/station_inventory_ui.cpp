/*
 * Shows the lounge's station list from cards that are made once and afterwards only refilled.
 * Awake builds one card per table row in unlock order, and PopulateCardsFromData then matches each
 * card with the station record the world holds. The controller reaches the same refill through
 * RefreshCards while the list shows, and AnimateIn runs it before each slide. Which cards are
 * visible is decided in PopulateCardsFromData, so it has to come after SetCardsActive, which
 * ignores the state of the rows.
 */
#include "layout/lounge/screens/station_inventory_ui.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "foundation/data/data_manager.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_inventory_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(StationInventoryUIBehaviour);

// The controller

void StationInventoryUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    ShouldKeepUILoadedWhenHiding = true;
}

void StationInventoryUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    if (_stationInfoUIController->IsShowing) _stationInfoUIController->HideUI();
    // Only the list's own hiding carries the callback; the details above are closed without one.
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

void StationInventoryUIController::RefreshCards() {
    if (!IsShowing) return;
    if (const auto list = UIBehaviour.As<StationInventoryUIBehaviour>()) list->PopulateCardsFromData();
}

// The list

void StationInventoryUIBehaviour::Fields(Archive& archive) {
    // CardInventory is not archived, because Awake builds it from the data table.
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("contentHolder", _contentHolder);
    archive("cardVerticalLayout", _cardVerticalLayout);
    archive("iPhoneXAddition", _iPhoneXAddition);
    archive("catsOwned", _catsOwned);
}

void StationInventoryUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &StationInventoryUIBehaviour::TriggerOnRequestCloseUI);
}

void StationInventoryUIBehaviour::Awake() {
    const bool tall = _deviceManager->IsTallScreen();
    if (tall) {
        if (const auto layout =
                _cardVerticalLayout ? _cardVerticalLayout->GetComponent<VerticalLayoutGroup>() : nullptr)
            layout->Spacing = 0;
    }
    // Set on both kinds of screen, so the node is also hidden explicitly where the screen is not
    // tall.
    if (_iPhoneXAddition) _iPhoneXAddition->SetActive(tall);
    CreateAllCards();
}

std::vector<std::shared_ptr<CatStationInfoData>> StationInventoryUIBehaviour::RowsInUnlockOrder(
    const std::vector<std::shared_ptr<CatStationInfoData>>& rows) {
    std::vector<std::shared_ptr<CatStationInfoData>> sorted = rows;
    // The empty braces mean plain ascending order, and the member pointer is the sort key. Levels
    // 5, 2, 5 for rows A, B, C give B, A, C.
    std::ranges::stable_sort(sorted, {}, &CatStationInfoData::LevelUnlocked);
    return sorted;
}

// Appends without clearing CardInventory, so a second call would list every station twice.
// Disabled rows get a card as well, which stays hidden.
void StationInventoryUIBehaviour::CreateAllCards() {
    for (const auto& row : RowsInUnlockOrder(_dataManager->CatStationInfoDB.Items))
        CardInventory.push_back(_stationInventoryCardFactory->Create(row, _contentHolder));
    PopulateCardsFromData();
}

void StationInventoryUIBehaviour::PopulateCardsFromData() {
    const auto stations = _worldManager->GetAllCatStationInstances();
    for (const auto& card : CardInventory) {
        const auto& row = card->CatStationInfoData;
        // A disabled row stays hidden even when the world holds a record for its station.
        if (row->IsActiveStatus == ActiveStatus::Disabled) {
            card->GetNode().SetActive(false);
            continue;
        }
        const auto saved = std::ranges::find(stations, row->ID, &CatStationInstance::ItemID);
        // A row whose station the lounge does not hold has nothing to show.
        card->GetNode().SetActive(saved != stations.end());
        // The end iterator must not be dereferenced, so the card is filled only past this point.
        if (saved == stations.end()) continue;
        card->SetupCardFields(*saved);
    }
}

void StationInventoryUIBehaviour::SetCardsActive(bool active) {
    for (const auto& card : CardInventory) card->GetNode().SetActive(active);
}

Routine StationInventoryUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    // Turns on every card, after which the refill hides the disabled and missing ones again.
    SetCardsActive(true);
    PopulateCardsFromData();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    Node& list = GetNode();
    // The list is put at its start below the screen before the tween begins; with the default
    // positions it then rises from -1500 to 45, and x is kept.
    list.SetAnchoredPosition({list.AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(list, OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine StationInventoryUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // The cards go off only after the slide has ended, so they stay visible while the list moves
    // away.
    SetCardsActive(false);
    HideMenu();
}

}  // namespace Purrlane
