/*
 * Keeps the goals tab in step with the goal manager, which owns the goals; the view holds only
 * cards and node references. FillAllSlots builds cards for the slots that have goals, and
 * UpdateCards then hands every card its slot's current goal and chooses between the tutorial note
 * and the all-complete bar. The manager's events and the activation of the tab lead back to
 * UpdateCards, while Tick only looks after the countdown.
 */
#include "progression/goals/board/goal_view.h"

#include "engine/core/format.h"
#include "engine/ui/layout.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/goals/goal_manager.h"
#include "shell/economy/item_manager.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(GoalView);

namespace {

// A missing root or node gives an empty Ref, so lookups can be chained and each user tests just
// the part it needs.
Ref<Image> ImageAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponent<Image>() : Ref<Image>();
}

Ref<Text> TextAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponentInChildren<Text>(Include::Inactive) : Ref<Text>();
}

}  // namespace

void GoalView::Actions(ActionList& actions) {
    actions("CollectAllGoalsComplete", this, &GoalView::CollectAllGoalsComplete);
}

void GoalView::OnInjected() {
    // After a removal the cards are rebuilt from the slots' present goals; a plain update only
    // refreshes the cards already there.
    _goalManager->OnGoalRemoved.Subscribe(this, [this] {
        FillAllSlots();
        UpdateCards();
    });
    _goalManager->OnGoalsUpdated.Subscribe(this, [this] { UpdateCards(); });
}

void GoalView::OnDestroy() {
    // The flag is set in Awake, so a view destroyed before it woke does not unregister something
    // it never registered.
    if (_isTicking) _startableManager->UnregisterForTickUpdates(this);
}

void GoalView::Awake() {
    FindReferences();
    _startableManager->RegisterForTickUpdates(this);
    _isTicking = true;
    FillAllSlots();
    UpdateCards();
}

void GoalView::FindReferences() {
    // Either Awake or SetGoalViewActive may come first, and the exchange lets only the first call
    // search. A part not found then stays null, which is why its users check.
    if (std::exchange(_hasReferences, true)) return;
    Node& view = GetNode();
    _cardHolder = view.Find("CardHolder");
    _resetHolder = view.Find("ResetHolder");
    _resetText = TextAt(_resetHolder, "ResetTextTimer");
    _tutorialNote = view.Find("TutorialNote");
    _allGoalsComplete = view.Find("AllGoalsCompleteHolder");
    _allRewardIcon = ImageAt(_allGoalsComplete, "RewardIcon");
    _allDescriptionText = TextAt(_allGoalsComplete, "DescriptionText");
    _allRewardNumberText = TextAt(_allGoalsComplete, "RewardNumberText");
    _allBarFill = ImageAt(_allGoalsComplete, "GoalBarHolder/BarFill");
    _allBarFull = ImageAt(_allGoalsComplete, "GoalBarHolder/BarFull");
    _allAmountCompletedText = TextAt(_allGoalsComplete, "GoalBarHolder/AmountCompletedText");
    _allCollectButtonHolder = _allGoalsComplete ? _allGoalsComplete->Find("GoalCollectButtonHolder") : Ref<Node>();
}

void GoalView::SetGoalViewActive(bool active) {
    GetNode().SetActive(active);
    if (!active) return;
    FindReferences();
    UpdateCards();
}

// Slots without a goal keep the card they had.
void GoalView::FillAllSlots() {
    if (!_cardHolder) return;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto& goal = _goalManager->_goalInstances[slot];
        if (!goal) continue;
        if (_goalCards[slot]) {
            // Deactivated first, so that the old card no longer shows beside its replacement,
            // whenever the destruction takes effect.
            _goalCards[slot]->GetNode().SetActive(false);
            Destroy(_goalCards[slot]->GetNode());
        }
        const Ref<GoalCardBase> card = _cardFactory->Create(goal, _cardHolder);
        card->GetNode().SetScale(Vec2(1));
        card->GetNode().SetLocalPosition({0, 0});
        card->GetNode().SetSiblingIndex(slot);
        card->GetNode().Name = Format("GoalCard{0}", slot + 1);
        FitCardToSlot(card->GetNode());
        _goalCards[slot] = card;
    }
}

// The holder is a board's height less its heading and all-complete card, drawn for three cards on a common phone; a
// taller phone's cards share its extra height, so that the board has no bare foot, and a missing goal leaves its room.
void GoalView::FitCardToSlot(Node& card) const {
    const auto group = _cardHolder->GetComponent<VerticalLayoutGroup>();
    const float spacing = group ? group->Spacing : 0;
    // Three cards have two gaps between them: a holder 640 high with a spacing of 20 gives (640 -
    // 40) / 3 = 200. A card 180 high grows to 200, and one 220 high keeps its size.
    const float slot = (_cardHolder->Size().y - spacing * (SlotCount - 1)) / SlotCount;
    if (slot > card.Size().y) card.SetSize({card.Size().x, slot});
}

void GoalView::UpdateCards() {
    bool anySolo = false;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto& goal = _goalManager->_goalInstances[slot];
        // Looked at before the card check, so a solo goal switches the board to the tutorial note
        // even when its slot has no card.
        if (goal && goal->SoloGoal) anySolo = true;
        if (!_goalCards[slot]) continue;
        _goalCards[slot]->SetGoal(goal);
        _goalCards[slot]->UpdateFields();
    }
    if (_allGoalsComplete) _allGoalsComplete->SetActive(!anySolo);
    if (_tutorialNote) _tutorialNote->SetActive(anySolo);
    if (!anySolo) RefreshAllGoalsCompleteUI();
}

bool GoalView::IsAllCompleteCollectable() const {
    const auto& goal = _goalManager->AllCompleteGoalInstance;
    return goal && !goal->RewardGiven && goal->currentAmount >= AllCompleteTarget;
}

void GoalView::RefreshAllGoalsCompleteUI() {
    const auto& goal = _goalManager->AllCompleteGoalInstance;
    if (!goal) return;
    const float count = goal->currentAmount;
    if (_allBarFill) _allBarFill->SetFillAmount(count / AllCompleteTarget);
    if (_allBarFull) _allBarFull->GetNode().SetActive(false);
    if (const auto reward = _itemManager->CreateGiftItemInstanceList(goal->RewardType); reward && !reward->empty()) {
        const ItemInfoInstance& first = reward->front();
        if (_allRewardNumberText) {
            // A single item shows its icon without a number.
            _allRewardNumberText->SetText(first.Quantity == 1 ? "" : Format("{0}", first.Quantity));
        }
        if (_allRewardIcon) {
            // The icon may still be dimmed from a collected reward, so it is made opaque here and
            // dimmed again at the end if this reward has been given.
            _allRewardIcon->SetColor(_allRewardIcon->GetColor().WithAlpha(1));
            _resourceManager->GetSpriteForGiftItemInstanceIntoImage(first, _allRewardIcon);
        }
    }
    // The 3 in this text has to match AllCompleteTarget.
    if (_allAmountCompletedText) _allAmountCompletedText->SetText(Format("{0}/3", count));
    if (_allDescriptionText) _allDescriptionText->SetText(goal->Description);
    const bool reached = count >= AllCompleteTarget;
    if (reached && _allBarFull) {
        _allBarFull->GetNode().SetActive(true);
        _allBarFull->SetFillAmount(1);
    }
    if (_allCollectButtonHolder) _allCollectButtonHolder->SetActive(reached && !goal->RewardGiven);
    if (reached && goal->RewardGiven && _allRewardIcon) {
        _allRewardIcon->SetColor(_allRewardIcon->GetColor().WithAlpha(GoalRewardPayer::CollectedIconAlpha));
    }
}

void GoalView::CollectAllGoalsComplete() {
    if (!IsAllCompleteCollectable()) return;
    // A copy of the pointer, so that the check and the payment below concern the goal that was
    // handed in, even if GiveReward puts another in the manager. Nothing is paid unless that goal
    // is marked RewardGiven.
    const auto goal = _goalManager->AllCompleteGoalInstance;
    _goalManager->GiveReward(goal);
    if (goal->RewardGiven) GoalRewardPayer::Pay(goal->RewardType, _allRewardIcon, *_itemManager, *_collectibleManager);
    RefreshAllGoalsCompleteUI();
}

std::string GoalView::TimeUntilReset(DateTime localNow) {
    // At 21:30 local time, 2 hours and 30 minutes are left.
    const TimeSpan left = TimeManager::Midnight(localNow, 1) - localNow;
    return Format("{0}", TimeManager::GetFriendlyTimeString(left, true));
}

void GoalView::Tick() {
    // The view stays registered until it is destroyed, so ticks while the tab is hidden end here.
    if (!GetNode().IsActiveInHierarchy() || !_resetHolder) return;
    const bool hasCard = _goalCards[0] && _goalCards[0]->GetNode().IsActive();
    _resetHolder->SetActive(hasCard);
    if (hasCard && _resetText) _resetText->SetText(TimeUntilReset(_timeManager->GetLocalisedTime()));
}

}  // namespace Purrlane
