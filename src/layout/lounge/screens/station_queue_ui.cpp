/*
 * Shows who waits at a lounge station and keeps that station marked as selected meanwhile. The
 * controller holds the station, selects its body, and either refills a panel already in place or
 * opens the scene and fills the panel in a callback. SetupDisplay then turns the station's
 * assigned cats, its level and its table row into a title, five cards and a time text. Index 0 of
 * AssignedCats is the cat at the station itself, so all the card arithmetic is shifted by one.
 */
#include "layout/lounge/screens/station_queue_ui.h"

#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/lounge/cat_station_behaviour.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_queue_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(StationQueueDisplay);
REGISTER_COMPONENT(StationQueueDisplayCatCard);

namespace {

// Gives an empty reference when there is no station or it has no body in the world, so callers
// test the result before selecting.
Ref<CatStationBehaviour> StationBody(const std::shared_ptr<CatStationInstance>& station) {
    if (!station || !station->Behaviour) return {};
    return station->Behaviour.As<CatStationBehaviour>();
}

}  // namespace

// The controller

void StationQueueUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void StationQueueUIController::ShowQueueUI(std::shared_ptr<CatStationInstance> station) {
    // A panel that already shows moves over to the new station.
    if (IsShowing && _stationInstance != station)
        if (const auto previous = StationBody(_stationInstance)) previous->SetSelected(false);
    // Stored before the panel is opened, because the callback below reads this member when it runs
    // and not the argument.
    _stationInstance = std::move(station);
    if (const auto body = StationBody(_stationInstance)) body->SetSelected(true);
    // Only a panel that is showing and at rest is refilled directly. While it is away or still
    // moving, the request goes through ShowUI.
    if (IsShowing && !IsAnimating()) return RefreshQueueDisplay();
    ShowUI({this, [this] {
                if (const auto panel = UIBehaviour.As<StationQueueDisplay>()) panel->SetupDisplay(_stationInstance);
            }});
}

void StationQueueUIController::RefreshQueueDisplay() {
    if (!IsShowing || !_stationInstance) return;
    if (const auto panel = UIBehaviour.As<StationQueueDisplay>()) panel->SetupDisplay(_stationInstance);
}

void StationQueueUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    // The mark is taken off only while the panel shows. The station itself is kept, so
    // ShownStation still returns it after hiding.
    if (IsShowing)
        if (const auto body = StationBody(_stationInstance)) body->SetSelected(false);
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

void StationQueueUIController::HandleOnRequestCloseUI() {
    UISceneController::HandleOnRequestCloseUI();
    // The picker is injected only if it is bound, hence the test.
    if (_catSelectionUIController) _catSelectionUIController->HideUI();
}

// A place in the queue

void StationQueueDisplayCatCard::Fields(Archive& archive) {
    archive("occupiedSlotParent", _occupiedSlotParent);
    archive("catName", _catName);
    archive("catPortrait", _catPortrait);
    archive("emptySlotParent", _emptySlotParent);
    archive("lockedSlotParent", _lockedSlotParent);
}

// Exactly one of the three parents is active after this call, and _look records which one for
// Shown.
void StationQueueDisplayCatCard::Show(Look look) {
    _look = look;
    _occupiedSlotParent->SetActive(look == Look::Occupied);
    _emptySlotParent->SetActive(look == Look::Empty);
    _lockedSlotParent->SetActive(look == Look::Locked);
}

// Name and portrait are written only for an occupied place. A card that turns empty or locked
// keeps its old text, so CatName is meaningful only while Shown gives Occupied.
void StationQueueDisplayCatCard::SetCardForOccupiedSlot(const CatInfoData& cat) {
    Show(Look::Occupied);
    SetCatPortrait(cat.ResourceTag);
    SetCatName(_localizationManager->GetString(cat.Name));
}

void StationQueueDisplayCatCard::SetCardForEmptySlot() {
    Show(Look::Empty);
}

void StationQueueDisplayCatCard::SetCardForLockedSlot(int) {
    Show(Look::Locked);
}

void StationQueueDisplayCatCard::SetCatName(const std::string& name) {
    _catName->SetText(name);
}

void StationQueueDisplayCatCard::SetCatPortrait(const std::string& resourceTag) {
    _catPortrait->SetSprite(_resourceManager->GetSpriteFromCatPortrait(resourceTag));
}

// The panel

void StationQueueDisplay::Fields(Archive& archive) {
    archive("queueTitleText", _queueTitleText);
    archive("timeRemainingIcon", _timeRemainingIcon);
    archive("timeRemainingText", _timeRemainingText);
    // Each place has its own archive line, so a change of SlotCount needs a matching change here.
    archive("catCard0", _catCards[0]);
    archive("catCard1", _catCards[1]);
    archive("catCard2", _catCards[2]);
    archive("catCard3", _catCards[3]);
    archive("catCard4", _catCards[4]);
    archive("panel", _panel);
}

void StationQueueDisplay::Actions(ActionList& actions) {
    actions("Close", this, &StationQueueDisplay::InputBlockerHideHandler);
}

void StationQueueDisplay::Awake() {
    // Belongs to the component's lifetime: OnDestroy removes the layer made here, so the two must
    // name the same layer.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, false, true,
                                              {this, [this] { InputBlockerHideHandler(); }}, true);
}

void StationQueueDisplay::OnDestroy() {
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
}

void StationQueueDisplay::InputBlockerHideHandler() {
    TriggerOnRequestCloseUI();
}

void StationQueueDisplay::SetupDisplay(std::shared_ptr<CatStationInstance> station) {
    // Kept even if the row lookup below fails, as RefreshDisplay fills the panel from this member.
    _stationInstance = std::move(station);
    if (!_stationInstance) return;
    const auto row = _dataManager->CatStationInfoDB.GetByID(_stationInstance->ItemID);
    if (!row) return;
    const int capacity = row->GetQueueCapacityForStationLevel(_stationInstance->Level);
    // Counts the cat at the station too, as does the capacity it is compared with. With a capacity
    // of 3, one cat playing and two waiting make the queue full.
    const int count = static_cast<int>(_stationInstance->AssignedCats.size());
    std::string title = _localizationManager->GetString("QUEUE_TITLE");
    if (count >= capacity) title += " - " + _localizationManager->GetString("FULL");
    _queueTitleText->SetText(title);
    for (int i = 0; i < SlotCount; ++i) {
        const Ref<StationQueueDisplayCatCard>& card = _catCards[i];
        // With 3 cats and a capacity of 4, cards 0 and 1 show AssignedCats[1] and [2], card 2 is
        // empty, and cards 3 and 4 are locked.
        if (i < count - 1) {
            if (const auto cat = _dataManager->CatsDB.GetByID(_stationInstance->AssignedCats[i + 1]))
                card->SetCardForOccupiedSlot(*cat);
        } else if (i < capacity - 1) {
            card->SetCardForEmptySlot();
        } else {
            // Card 0 is the second place of the queue, since the first is the station itself, so
            // card i asks for place i + 2.
            card->SetCardForLockedSlot(row->GetUnlockLevelForQueueUnlockNumber(i + 2));
        }
    }
    // A single cat is already at the station, so there is something to wait for only from two cats
    // on.
    const bool waiting = count >= 2;
    _timeRemainingIcon->SetEnabled(waiting);
    // InteractionTime is in seconds. With 600 seconds and 3 cats, 10 goes into the localized
    // minutes text and " x 2" follows for the two waiting cats.
    _timeRemainingText->SetText(
        waiting ? Format(_localizationManager->GetString(TIME_MINUTES_LETTER), row->InteractionTime / 60) + " x " +
                      std::to_string(count - 1)
                : "");
}

void StationQueueDisplay::RefreshDisplay() {
    if (_stationInstance) SetupDisplay(_stationInstance);
}

Routine StationQueueDisplay::AnimateIn(Ref<UIMenuController>) {
    ShowMenu();
    if (!_panel) co_return;
    // The resting height comes from the panel itself and must be read before the panel is moved
    // 600 up to its start.
    const float rest = _panel->AnchoredPosition().y;
    _panel->SetAnchoredPosition({_panel->AnchoredPosition().x, rest + 600});
    co_await Tween::AnchorMoveY(_panel, rest, SlideSeconds).Ease(Ease::OutBack);
}

Routine StationQueueDisplay::AnimateOut(Ref<UIMenuController>) {
    // Leaves the panel 600 above its rest. AnimateIn would take that height as the resting one, so
    // it counts on a freshly loaded panel for each showing.
    if (_panel)
        co_await Tween::AnchorMoveY(_panel, _panel->AnchoredPosition().y + 600, SlideSeconds).Ease(Ease::InBack);
    HideMenu();
}

}  // namespace Purrlane
