/*
 * Keeps a row of cards and empty holders in step with the baskets the player has earned. Service
 * events, a change of membership and the opening of the panel lead to RefreshPanel, which rebuilds
 * the slots, moves baskets down if needed, lays the rack out and then has UpdateDeliverySlots pick
 * a view for each card. The two slot arrays share one index, which is also the basket's SlotIndex,
 * and a slot holds a card or a holder but not both. The order of steps in RefreshPanel matters,
 * since later steps read what earlier ones left in the arrays.
 */
#include "customers/baskets/rack/delivery_menu_ui.h"

#include <algorithm>

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "customers/baskets/rack/happy_hint.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/resources/colour_reference.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/ads/video_player.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_panel.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/membership/plush_manager.h"

namespace Purrlane {
namespace {

/// Out of the slot holder's layout at once; the node itself goes at the end of the frame.
void Discard(NodeRef node) {
    node->SetActive(false);
    Destroy(node);
}

}  // namespace

REGISTER_COMPONENT(DeliveryMenuUIBehaviour);

// The controller

void DeliveryMenuUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void DeliveryMenuUIController::ShowUI(Callback<> onFinishedLoadingCallback) {
    // The base class opens the scene first; the mark event then carries the id of the current
    // tutorial goal.
    UISceneController::ShowUI(std::move(onFinishedLoadingCallback));
    _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::OpenBasketPanel);
}

void DeliveryMenuUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
    _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::CloseBasketPanel);
}

// The rack

DeliveryMenuUIBehaviour::~DeliveryMenuUIBehaviour() = default;

void DeliveryMenuUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("title", _title);
    archive("happyHint", _happyHint);
    archive("middleBar", _middleBar);
    archive("bottomBar", _bottomBar);
    archive("slotHolder", _slotHolder);
}

void DeliveryMenuUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &DeliveryMenuUIBehaviour::CloseRack);
}

void DeliveryMenuUIBehaviour::CloseRack() {
    TriggerOnRequestCloseUI();
}

void DeliveryMenuUIBehaviour::OnInjected() {
    // Opening a basket or changing its status can alter which cards exist, so both rebuild the
    // panel. A video becoming available alters only views and the bonus, so the lighter update is
    // enough.
    _deliveryManager->OnEarnedDeliveryOpened.Subscribe(this, [this](const DeliveryEventArgs&) { RefreshPanel(); });
    _deliveryManager->OnEarnedDeliveryStatusModified.Subscribe(this, &DeliveryMenuUIBehaviour::RefreshPanel);
    _videoPlayer->OnAvailable.Subscribe(this, &DeliveryMenuUIBehaviour::UpdateDeliverySlots);
}

void DeliveryMenuUIBehaviour::Start() {
    if (_title) _title->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
    UpdateHappyHint();
    // The plush manager is optional. Joining or leaving changes the number of slots, hence a full
    // refresh.
    if (_plushManager) _plushManager->OnPlushStatusChanged.Subscribe(this, [this](PlushState) { RefreshPanel(); });
}

// Each subscription holds this object, so all are dropped here, the optional one only if it was
// bound.
void DeliveryMenuUIBehaviour::OnDestroy() {
    _deliveryManager->OnEarnedDeliveryOpened.Unsubscribe(this);
    _deliveryManager->OnEarnedDeliveryStatusModified.Unsubscribe(this);
    _videoPlayer->OnAvailable.Unsubscribe(this);
    if (_plushManager) _plushManager->OnPlushStatusChanged.Unsubscribe(this);
}

void DeliveryMenuUIBehaviour::UpdateHappyHint() {
    if (!_happyHint) return;
    const auto hints = EnumValues<HappyHintEnum>();
    // The upper bound of Range is exclusive, so passing the size reaches the last hint and no
    // further: five hints give indexes 0 to 4.
    _happyHint->SetHintType(hints[Random::Range(0, static_cast<int>(hints.size()))]);
}

bool DeliveryMenuUIBehaviour::IsPlayerPlush() const {
    return _plushManager && _plushManager->IsPlayerPlush();
}

void DeliveryMenuUIBehaviour::RefreshPanel() {
    UIBehaviour::RefreshPanel();
    const auto baskets = _deliveryManager->EarnedDeliveries();
    for (int index = 0; index < MAX_NUM_SLOTS; ++index) {
        const Ref<DeliverySlot> card = _deliverySlots[index];
        // A card goes when its basket is no longer in the list. This also catches a card that was
        // just collected, since it has let go of its basket and holds null.
        if (card && std::find(baskets.begin(), baskets.end(), card->DeliveryInstance) == baskets.end()) {
            RemoveDeliverySlot(index);
        }
    }
    // Baskets that already have a card are skipped inside CreateDeliverySlot, so existing cards
    // survive a refresh and only new ones are built.
    for (const auto& basket : baskets) CreateDeliverySlot(basket);
    CreatePlaceHolders();
    // Runs after the holders are built, because a basket moved into a free slot discards the
    // holder standing there.
    if (!IsPlayerPlush()) TryShuffleDownExcessBaskets();
    OrderSlots();
    ApplyLayout(NonMemberLayout);
    // The member layout goes over the other one and replaces its spacing, bar position and bottom
    // bar. A player who is no longer a member but still has a basket in the fifth or sixth slot
    // keeps it too, or that card would have no row.
    if (IsPlayerPlush() || _deliverySlots[4] || _deliverySlots[5]) ApplyLayout(MemberLayout);
    RequestVideoIfUseful();
    UpdateDeliverySlots();
}

void DeliveryMenuUIBehaviour::RemoveDeliverySlot(int index) {
    if (_deliverySlots[index]) Discard(_deliverySlots[index]->GetNode());
    _deliverySlots[index] = nullptr;
    // Slots 4 and 5 get a holder only for a member; for other players they stay empty.
    if (index < MAX_NUM_NON_Plush_SLOTS || IsPlayerPlush()) {
        _deliverySlotPlaceHolders[index] = _placeHolderFactory->Create(_slotHolder, index + 1);
        _deliverySlotPlaceHolders[index]->GetNode().SetScale(1);
    }
}

void DeliveryMenuUIBehaviour::CreateDeliverySlot(const std::shared_ptr<DeliveryInstance>& basket) {
    if (!basket->DeliveryInfoData) {
        Log::Info("Trying to create delivery slot with no data");
        return;
    }
    const int index = basket->SlotIndex;
    // An index outside 0 to 5 or a slot already taken leaves everything as it is. The check comes
    // before the holder is discarded, so a refused basket doesn't empty a slot.
    if (index < 0 || index >= MAX_NUM_SLOTS || _deliverySlots[index]) return;
    if (_deliverySlotPlaceHolders[index]) {
        Discard(_deliverySlotPlaceHolders[index]->GetNode());
        _deliverySlotPlaceHolders[index] = nullptr;
    }
    const Ref<DeliverySlot> card = _slotFactory->Create(_slotHolder, basket);
    // The rack listens to each card so that turning one can turn the others back.
    card->OnCardActivelyFlipped.Subscribe(this, &DeliveryMenuUIBehaviour::HandleCardFlipped);
    card->GetNode().SetSiblingIndex(index);
    card->GetNode().SetScale(1);
    _deliverySlots[index] = card;
}

void DeliveryMenuUIBehaviour::CreatePlaceHolders() {
    // All holders are rebuilt rather than patched, so their number follows membership: going from
    // six slots to four leaves none behind in the last two.
    for (Ref<DeliverySlotPlaceHolder>& holder : _deliverySlotPlaceHolders) {
        if (holder) Discard(holder->GetNode());
        holder = nullptr;
    }
    // The bonus pointed at one of the holders just discarded. UpdateDeliverySlots chooses again at
    // the end of the refresh.
    _currentVideoBonus = nullptr;
    for (int index = 0; index < SlotCount(); ++index) {
        if (_deliverySlots[index]) continue;
        _deliverySlotPlaceHolders[index] = _placeHolderFactory->Create(_slotHolder, index + 1);
        _deliverySlotPlaceHolders[index]->GetNode().SetSiblingIndex(index);
        _deliverySlotPlaceHolders[index]->GetNode().SetScale(1);
    }
}

void DeliveryMenuUIBehaviour::TryShuffleDownExcessBaskets() {
    for (int index = MAX_NUM_NON_Plush_SLOTS; index < MAX_NUM_SLOTS; ++index) {
        const Ref<DeliverySlot> card = _deliverySlots[index];
        if (!card) continue;
        const int free = _deliveryManager->GetSlotForNewDelivery();
        // No free slot leaves the card where it is, and the wider layout then stays in use for it.
        if (free < 0 || free >= MAX_NUM_SLOTS) continue;
        const auto basket = card->DeliveryInstance;
        // The new index is written to the shared basket first, because CreateDeliverySlot reads
        // the slot from there. A basket in slot 4 with slot 1 free gets a new card at 1, and slot
        // 4 is left empty.
        basket->SlotIndex = free;
        Discard(card->GetNode());
        _deliverySlots[index] = nullptr;
        CreateDeliverySlot(basket);
    }
}

void DeliveryMenuUIBehaviour::OrderSlots() {
    for (int index = 0; index < MAX_NUM_SLOTS; ++index) {
        if (_deliverySlots[index]) _deliverySlots[index]->GetNode().SetSiblingIndex(index);
        if (_deliverySlotPlaceHolders[index]) _deliverySlotPlaceHolders[index]->GetNode().SetSiblingIndex(index);
    }
}

void DeliveryMenuUIBehaviour::ApplyLayout(const DeliveryRackLayout& layout) {
    // A tall phone's rack would be taller than the one the layouts were drawn for, and its rows would stand apart with
    // bare wall between them. It keeps the drawn height instead, in the middle of the room it had.
    const Ref<Node> rack = _middleBar && _middleBar->Parent() ? _middleBar->Parent()->Parent() : Ref<Node>();
    // A rack 1200 high loses 120 and ends at 1080. One already at 1080 or less is left alone, so
    // repeated refreshes don't shrink it further.
    if (rack && rack->Size().y > DrawnRackHeight)
        rack->SetSizeDelta(rack->SizeDelta() - Vec2(0, rack->Size().y - DrawnRackHeight));
    if (_slotHolder) {
        if (const auto grid = _slotHolder->GetComponent<GridLayoutGroup>()) grid->Spacing = layout.Spacing;
    }
    if (_middleBar) _middleBar->SetAnchoredPosition(layout.MiddleBar);
    if (_bottomBar) _bottomBar->SetActive(layout.BottomBar);
    if (_happyHint && !layout.HotTip) _happyHint->GetNode().SetActive(false);
}

void DeliveryMenuUIBehaviour::RequestVideoIfUseful() {
    if (_deliveryManager->IsVideoHurryableDeliveryRunning() || _deliveryManager->IsReadyForFreeVideoDelivery()) {
        _videoPlayer->RequestVideo();
    }
}

void DeliveryMenuUIBehaviour::HandleCardFlipped(DeliverySlot& flipped) {
    for (const Ref<DeliverySlot>& card : _deliverySlots) {
        // Cards are compared by address, so the one being turned is left to finish its own flip.
        if (card && &*card != &flipped) card->ShowFront();
    }
}

void DeliveryMenuUIBehaviour::UpdateDeliverySlots() {
    // The old bonus is taken down first, along with its callback, so that at most one holder
    // offers a video and it disappears as soon as a condition fails.
    if (_currentVideoBonus) {
        _currentVideoBonus->SetVideoBonusActive(false);
        _currentVideoBonus->SetCallbackRef({});
        _currentVideoBonus = nullptr;
    }
    bool anyCounting = false;
    bool anyCard = false;
    // Whether any basket counts down has to be known before the views are set, since a waiting
    // card looks different while another one is running.
    for (const Ref<DeliverySlot>& card : _deliverySlots) {
        if (!card || !card->DeliveryInstance) continue;
        anyCard = true;
        anyCounting = anyCounting || card->DeliveryInstance->TimerIsCountingDown;
    }
    if (anyCard) {
        for (const Ref<DeliverySlot>& card : _deliverySlots) {
            if (!card || !card->DeliveryInstance) continue;
            const auto& basket = *card->DeliveryInstance;
            // The countdown takes precedence: a basket still counting is shown as such even if it
            // is marked openable.
            if (basket.IsOpenable && !basket.TimerIsCountingDown) {
                card->SetView(DeliverySlotView::Openable);
            } else if (basket.TimerIsCountingDown) {
                card->SetView(DeliverySlotView::CountingDown);
            } else {
                card->SetView(anyCounting ? DeliverySlotView::InstantOpen : DeliverySlotView::Default);
            }
            card->RefreshSlotCard();
        }
        // The free video basket is offered only on a rack without a single basket, so one card is
        // enough to end here.
        return;
    }
    const float level = static_cast<float>(_worldManager->GetInventory()->Level);
    const Ref<DeliverySlotPlaceHolder> first = _deliverySlotPlaceHolders[0];
    if (first && _videoPlayer->IsVideoAvailable &&
        level >= static_cast<float>(_dataManager->MiscConfigData->VideoBasketLevelRequirement)) {
        first->SetVideoBonusActive(true);
        _currentVideoBonus = first;
        first->SetCallbackRef([this] { _deliveryManager->WatchVideoForFreeBasket(); });
    }
}

void DeliveryMenuUIBehaviour::ShowMenu() {
    UIBehaviour::ShowMenu();
    RefreshPanel();
    if (_deliveryManager->IsVideoHurryableDeliveryRunning()) _videoPlayer->RequestVideo();
}

void DeliveryMenuUIBehaviour::HideMenu() {
    UIBehaviour::HideMenu();
}

Routine DeliveryMenuUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    _hudUIController->ShowDeliveryHint(false);
    // The cards are brought up to date before the panel starts to slide, so it comes in already
    // filled.
    RefreshPanel();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    // Puts the panel at its hidden height whatever its last position was; only y moves, and x is
    // kept.
    SetAnchoredPosition({AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine DeliveryMenuUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    if (const auto menuBar = _hudUIController->GetMenuBarPanel()) menuBar->RefreshDeliveryIcon();
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
}

}  // namespace Purrlane
