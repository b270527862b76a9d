/*
 * Shows the current tutorial goal on a card, animates its progress, pays its reward and nudges a
 * player who is stuck. A new goal is stored by SetGoalInstance and drawn by FillAllSlots, which
 * slides the card out, refreshes it off screen and slides it back. Progress enters through
 * PlayFeedback, whose routines wait until no screen, menu or dialogue is in front; a finished goal
 * pays and then refills the card. The count of screens in front decides when the card may return,
 * and a timer that runs only while the view is free opens the help page.
 */
#include "progression/tutorial/tutorial_ui_container.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/framework/minigame_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/soft_guidance_hint.h"
#include "progression/tutorial/goal_help_button.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/currency/status_panel.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(TutorialUIContainer);

namespace {

constexpr float PopSlideSeconds = 0.75f;
constexpr float PopPauseSeconds = 1.5f;
constexpr float AsideSlideSeconds = 0.5f;
constexpr float BarFillSeconds = 0.5f;
constexpr float NextGoalDelaySeconds = 1.0f;
/// How faint the reward icon stays once its reward has flown off.
constexpr float PaidIconAlpha = 0.2f;

template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

// The casts drop any fraction, so an amount of 2.7 out of 5 reads 2/5.
std::string ProgressText(const GoalInstance& goal) {
    return fmt::format("{0}{1}{2}", static_cast<int>(goal.currentAmount), "/", static_cast<int>(goal.Amount));
}

}  // namespace

void TutorialUIContainer::Awake() {
    const Ref<Node> parent = GetNode().Parent();
    // The card shrinks on a narrow parent but never grows: half the reference width gives 0.5,
    // twice the width still gives 1. A parent without a width leaves the scale alone.
    if (parent && parent->Size().x > 0) _tutorialScale = std::min(1.0f, parent->Size().x / ReferenceWidth);
}

void TutorialUIContainer::Start() {
    // The references come first because filling the slots and paying old rewards both write to
    // these widgets.
    FindAllReferences();
    FillAllSlots();
    _tutorialUIController->OnTutorialHelpClosed.Subscribe(this, [this] { TriggerWaitToShowGuidance(); });
    _tutorialUIController->OnTutorialHelpOpened.Subscribe(this, [this] { StopGuidance(); });
    PayUnclaimedRewards();
    _timeTutorialMenuUp = 0;
}

void TutorialUIContainer::OnDestroy() {
    // The handlers capture this object, so they must be taken off before it goes. The controller
    // may already be gone by then, hence the check.
    if (const Ref<TutorialUIController> controller = _tutorialUIController.ToRef()) {
        controller->OnTutorialHelpClosed.Unsubscribe(this);
        controller->OnTutorialHelpOpened.Unsubscribe(this);
    }
}

// Can be run again at any time, and is, from Start, ShowMenu and PayUnclaimedRewards. A path that
// is not found leaves an empty reference, which is why the widgets are checked before use.
void TutorialUIContainer::FindAllReferences() {
    Node& card = GetNode();
    _description = ComponentAt<LocalizedText>(card, "Card/Description");
    _barFill = ComponentAt<Image>(card, "Card/BarHolder/Fill");
    _barFull = ComponentAt<Image>(card, "Card/BarHolder/Full");
    _barText = ComponentAt<Text>(card, "Card/BarHolder/BarText");
    _rewardNumber = ComponentAt<Text>(card, "Card/RewardHolder/RewardNumber");
    _rewardIcon = ComponentAt<Image>(card, "Card/RewardHolder/RewardIcon");
    _helpIcon = ComponentAt<GoalHelpButton>(card, "Card/HelpIcon");
    _tutorialHint = ComponentAt<SoftGuidanceHint>(card, "Card/HelpIcon/TutorialHint");
    if (_helpIcon && _goalInstance) _helpIcon->SetGoalType(_goalInstance->Type);
    _referencesFound = true;
}

// Stores the goal and lights the HUD hint that belongs to its type, but does not redraw the card;
// FillAllSlots does that. A null goal is accepted and makes the next FillAllSlots hide the menu.
void TutorialUIContainer::SetGoalInstance(std::shared_ptr<GoalInstance> goal) {
    _goalInstance = std::move(goal);
    if (!_goalInstance) return;
    if (_goalInstance->Type == GoalType::PlaceFurniture) _hudUIController->ShowFurnitureHint(true);
    if (_goalInstance->Type == GoalType::CheckHeartsPanel) {
        if (const Ref<StatusPanel> statusPanel = _hudUIController->GetStatusPanel()) statusPanel->ShowHeartIconHint();
    }
}

void TutorialUIContainer::ShowMenu() {
    UIBehaviour::ShowMenu();
    FindAllReferences();
    // This also ends a waiting nudge or a progress animation that was still running on the card.
    StopAllRoutines();
    if (GetNode().IsActiveInHierarchy()) StartRoutine(AnimateIn({}));
}

Routine TutorialUIContainer::AnimateIn(Ref<UIMenuController> controller) {
    if (_helpIcon && _goalInstance) _helpIcon->SetGoalType(_goalInstance->Type);
    co_await Seconds(0.5f);
}

void TutorialUIContainer::FillAllSlots() {
    if (!_goalInstance) {
        _tutorialUIController->HideMenu();
        return;
    }
    if (GetNode().IsActiveInHierarchy()) StartRoutine(PopOutThenIn());
}

Routine TutorialUIContainer::PopOutThenIn() {
    StopGuidance();
    if (!GetNode().IsActiveInHierarchy()) co_await NextFrame();
    SlideTo(OffScreenPosition, PopSlideSeconds);
    co_await Seconds(PopPauseSeconds);
    RefreshContents();
    // If something came in front during the pause, the card stays out with its new contents ready,
    // and is brought in later by StepAsideFor or WaitForWindowsClose.
    if (_goalInstance && NothingInFront()) {
        GetNode().SetScale(_tutorialScale);
        SlideTo(OnScreenPosition, PopSlideSeconds);
    }
    _timeTutorialMenuUp = 0;
}

void TutorialUIContainer::RefreshContents() {
    if (!_goalInstance) return;
    const GoalInstance& goal = *_goalInstance;
    if (_description) _description->SetKeyAndUpdate(goal.Description);
    // A goal of 5 with 2 done fills 0.4 of the bar. A goal with an amount of 0 counts as full,
    // which also avoids dividing by zero.
    const float ratio = goal.Amount != 0 ? goal.currentAmount / goal.Amount : 1.0f;
    if (_barFill) _barFill->SetFillAmount(ratio);
    if (_barText) _barText->SetText(ProgressText(goal));
    if (_barFull) _barFull->SetFillAmount(ratio >= 1 ? 1.0f : 0.0f);
    TriggerWaitToShowGuidance();
    if (const auto items = _itemManager->CreateGiftItemInstanceList(goal.RewardType); items && !items->empty()) {
        // The card has room for one reward, so only the first item is shown. A quantity of 1 is
        // left blank, while 3 reads 3.
        const ItemInfoInstance& first = items->front();
        if (_rewardNumber) _rewardNumber->SetText(first.Quantity == 1 ? "" : std::to_string(first.Quantity));
        if (_rewardIcon) {
            // The icon may still be faint from the reward paid before, so its alpha is restored
            // for the new one.
            _rewardIcon->SetColor(_rewardIcon->GetColor().WithAlpha(1));
            _resourceManager->GetSpriteForGiftItemInstanceIntoImage(first, _rewardIcon);
        }
    }
    if (_helpIcon) _helpIcon->SetGoalType(goal.Type);
    // A goal that is already finished is completed at once.
    _goalManager->GiveReward(_goalInstance);
}

void TutorialUIContainer::PlayFeedback(std::shared_ptr<GoalInstance> goal) {
    if (!goal) return;
    const bool active = GetNode().IsActiveInHierarchy();
    if (goal->currentAmount >= goal->Amount && !goal->RewardDoubleCheck) {
        // The flag lives on the goal and is set before the routine starts, so further feedback for
        // a finished goal cannot start a second completion.
        goal->RewardDoubleCheck = true;
        if (active) StartRoutine(RunComplete(goal));
    } else if (goal->currentAmount < goal->Amount && active) {
        StartRoutine(RunUpdated(goal));
    }
}

// The goal is passed by value so that it stays alive through the waits, even if the card moves on
// to another one. Progress restarts the wait for the nudge straight away, whereas the bar waits
// until the player can see it.
Routine TutorialUIContainer::RunUpdated(std::shared_ptr<GoalInstance> goal) {
    StopGuidance();
    TriggerWaitToShowGuidance();
    co_await WaitForWindowsClose();
    if (_barFill)
        co_await Tween::To(
            this, [this] { return _barFill ? _barFill->FillAmount() : 0.0f; },
            [this](float fill) {
                if (_barFill) _barFill->SetFillAmount(fill);
            },
            goal->currentAmount / goal->Amount, BarFillSeconds);
    co_await Seconds(BarFillSeconds);
    if (_barText) _barText->SetText(ProgressText(*goal));
}

Routine TutorialUIContainer::RunComplete(std::shared_ptr<GoalInstance> goal) {
    // Recorded before the first wait, so that the reward is still on the list if the card goes
    // away before it is paid. TriggerReward takes it off again.
    _worldManager->AddUnclaimedReward(goal);
    co_await WaitForWindowsClose();
    if (_barFill)
        co_await Tween::To(
            this, [this] { return _barFill ? _barFill->FillAmount() : 0.0f; },
            [this](float fill) {
                if (_barFill) _barFill->SetFillAmount(fill);
            },
            1.0f, BarFillSeconds);
    co_await Seconds(BarFillSeconds);
    if (_barText) _barText->SetText(ProgressText(*goal));
    if (_barFull) _barFull->SetFillAmount(1);
    // Paid only once the bar is full, and a second before the card leaves, so the reward flies
    // from an icon that is still in place.
    TriggerReward(goal);
    co_await Seconds(NextGoalDelaySeconds);
    FillAllSlots();
}

// The one test for whether the card can be seen: it joins the card's own count of screens with the
// menus and the modal dialogue.
bool TutorialUIContainer::NothingInFront() const {
    return _screensInFront == 0 && _menuManager->AllMenusAreClosed() && !_modalDialogueController->IsShowing;
}

Routine TutorialUIContainer::WaitForWindowsClose() {
    co_await Until([this] { return NothingInFront(); });
    // The card may have stepped aside during the wait, so it is brought back before its bar moves.
    HideWhileMenuUp(true);
}

void TutorialUIContainer::PayUnclaimedRewards() {
    // Only the first call gets past this line; the flag is raised before anything is paid.
    if (std::exchange(_unclaimedRewardsPaid, true)) return;
    if (!_referencesFound) FindAllReferences();
    for (const std::shared_ptr<GoalInstance>& goal : _worldManager->GetUnclaimedRewards()) TriggerReward(goal);
}

// The entry leaves the list before the payment, so the same reward is not found there again.
// Taking the goal by value keeps it alive after its entry is removed.
void TutorialUIContainer::TriggerReward(std::shared_ptr<GoalInstance> goal) {
    _worldManager->RemoveUnclaimedReward(goal);
    CheckRewardToGivePlayer(goal->RewardType);
    if (_rewardIcon) _rewardIcon->SetColor(_rewardIcon->GetColor().WithAlpha(PaidIconAlpha));
}

void TutorialUIContainer::CheckRewardToGivePlayer(const std::string& rewardCode) {
    const auto items = _itemManager->CreateGiftItemInstanceList(rewardCode);
    if (!items) return;
    // A card that is not up pays from the middle of the screen rather than from below it.
    const bool fromIcon = _rewardIcon && GetNode().IsActiveInHierarchy();
    const Ref<Node> parent = GetNode().Parent();
    const Vec2 from = fromIcon ? _rewardIcon->GetNode().Position() : parent ? parent->Position() : GetNode().Position();
    for (ItemInfoInstance item : *items) {
        switch (item.ItemType) {
            case ItemType::Furniture: {
                // The icon arrives through a callback, so the lambda holds its own copies of the
                // item and the start position, and checks the collectible manager again when it
                // runs. The item itself is given below without waiting for the picture.
                const Ref<CollectibleManager> collectibles = _collectibleManager.ToRef();
                _resourceManager->GetSpriteFromCustomisationID(
                    item.ItemID, {this, [collectibles, item, from](SpritePtr icon) {
                                      if (collectibles) {
                                          collectibles->CreateRewardCollectible(item.ItemID, icon, from, item.Quantity,
                                                                                true);
                                      }
                                  }});
                _itemManager->GiveItem(item, true);
                break;
            }
            case ItemType::GenericCurrency:
            case ItemType::HC:
            case ItemType::SC:
            case ItemType::FC:
            case ItemType::CatHearts:
                // Currency is handed to the collectible alone, with no GiveItem call as there is
                // for furniture and upgrades.
                _collectibleManager->CreateCollectible(item.Currency, item.Quantity, from, true);
                break;
            case ItemType::UpgradeItem:
                _collectibleManager->CreateRewardCollectible(
                    item.ItemID, _resourceManager->GetSpriteFromUpgradeItemID(item.ItemID), from, item.Quantity, true);
                _itemManager->GiveItem(item, true);
                break;
            default: break;
        }
    }
}

void TutorialUIContainer::Update() {
    // Measured before the early returns, so a touch made on an open screen counts too.
    _secondsSinceTouch = Input::IsDown() || Input::WentUp() ? 0 : _secondsSinceTouch + Time::Delta();
    if (!NothingInFront() || _itemSelectionScrollViewManager->IsItemSelectionScrollviewOpen()) return;
    if (_minigameManager && _minigameManager->IsMinigameActive) return;
    _timeTutorialMenuUp += Time::Delta();
    CheckForcedHelp();
}

void TutorialUIContainer::CheckForcedHelp() {
    // Any progress at all rules the forced page out, and so does a goal whose limit is zero or
    // less.
    if (!_goalInstance || _goalInstance->currentAmount > 0 || _goalInstance->SecondsToForceHelp <= 0) return;
    if (_timeTutorialMenuUp <= _goalInstance->SecondsToForceHelp) return;
    // A player whose finger is at work is not stuck: the page would come in under the tap and swallow it.
    if (_secondsSinceTouch < ForcedHelpTouchGrace) return;
    _statisticsManager->TrySendMarkEvent(_goalInstance->ItemID, TrackedEvent::AutoOpenHelpPopup);
    if (_helpIcon) _helpIcon->CreateHelpModal();
    _timeTutorialMenuUp = 0;
}

void TutorialUIContainer::TriggerWaitToShowGuidance() {
    // The old wait is cancelled even when no new one can start, so at most one is pending.
    _guidanceRoutine.Stop();
    if (!GetNode().IsActiveInHierarchy() || !_goalInstance) return;
    _guidanceRoutine = StartRoutine(WaitToShowGuidance(_goalInstance->currentAmount));
}

Routine TutorialUIContainer::WaitToShowGuidance(float amountAtStart) {
    co_await Seconds(SHOW_GUIDANCE_COOLDOWN);
    // The amount was noted when the wait began; a player who has made progress since then needs no
    // nudge.
    if (!_goalInstance || _goalInstance->currentAmount > amountAtStart) co_return;
    if (!_tutorialHint) co_return;
    if (GetNode().IsActiveInHierarchy()) {
        _tutorialHint->StartPulse(0);
    } else {
        _tutorialHint->Stop();
    }
}

void TutorialUIContainer::StopGuidance() {
    _guidanceRoutine.Stop();
    if (_tutorialHint) _tutorialHint->Stop();
}

void TutorialUIContainer::HideWhileMenuUp(bool show) {
    // One screen closing is not enough while another is still counted.
    if (show && _screensInFront > 0) return;
    if (GetNode().IsActiveInHierarchy()) {
        // The scale is set again before the card slides in, as in PopOutThenIn, so a narrow parent
        // keeps its smaller card.
        if (show) GetNode().SetScale(_tutorialScale);
        SlideTo(show ? OnScreenPosition : OffScreenPosition, AsideSlideSeconds);
    }
    _timeTutorialMenuUp = 0;
}

void TutorialUIContainer::StepAsideFor(bool aside) {
    // Two screens opening make the count 2; closing one leaves 1 and the card stays aside, closing
    // the other gives 0 and it returns. The floor keeps an unmatched close from pushing the count
    // below zero.
    _screensInFront = std::max(0, _screensInFront + (aside ? 1 : -1));
    if (aside) {
        HideWhileMenuUp(false);
    } else if (NothingInFront()) {
        HideWhileMenuUp(true);
    }
}

Routine TutorialUIContainer::AnimateOut(Ref<UIMenuController> controller) {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    SlideTo(OffScreenPosition, AsideSlideSeconds);
    co_await Seconds(AsideSlideSeconds);
    // A young café is pointed to its goal board next.
    if (_menuManager->HubButton && _inventoryManager->GetPlayerLevel() <= TutorialUIController::RecapAboveLevel) {
        _menuManager->HubButton->SetButtonAlertStatus(true, false);
        _menuManager->HubButton->FirstTimeClicked = true;
    }
    // Hiding comes last, after the wait, so that the slide out can be seen.
    _tutorialUIController->Hide();
}

void TutorialUIContainer::SlideTo(float y, float travelTime) {
    // Only the height changes; the card keeps the x it has at the moment of the call.
    AnimateMovement({AnchoredPosition().x, y}, travelTime);
}

}  // namespace Purrlane
