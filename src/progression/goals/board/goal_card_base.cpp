/*
 * Shows a goal on a card and pays out when the player collects. UpdateFields draws the card from
 * its goal instance, and a click travels from GoalCollectButton to GoalCardBase::GiveReward, which
 * goes through the goal manager, pays by way of GoalRewardPayer and draws the card again. The bar,
 * the collect button and the collect check all rely on GoalProgressView::Of, so they agree on when
 * a goal is reached.
 */
#include "progression/goals/board/goal_card_base.h"
#include "foundation/lib/graphics_extensions.h"
#include "progression/tutorial/goal_help_button.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/resources/resource_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/goals/goal_manager.h"
#include "shell/economy/item_manager.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(GoalCardBase);
REGISTER_COMPONENT(GoalCardAssign);
REGISTER_COMPONENT(GoalCollectButton);

namespace {

Ref<Image> ImageAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<Image>() : Ref<Image>();
}

Ref<Text> TextAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    // The label may sit on a child of the named node, even an inactive one; ImageAt looks only at
    // the node itself.
    return node ? node->GetComponentInChildren<Text>(Include::Inactive) : Ref<Text>();
}

using Quillmoor::AlphaExtensions::SetAlpha;

}  // namespace

// Paying

bool GoalRewardPayer::FliesAsCollectible(const ItemInfoInstance& item) {
    using enum ItemType;
    // The types listed here take the collectible route in Pay; all others are handed straight to
    // the item manager.
    return item.ItemType == GenericCurrency || item.ItemType == HC || item.ItemType == SC || item.ItemType == FC;
}

void GoalRewardPayer::Pay(const std::string& rewardType, const Ref<Image>& rewardIcon, ItemManager& items,
                          CollectibleManager& collectibles) {
    const auto parsed = items.CreateGiftItemInstanceList(rewardType);
    // A reward string that yields no list pays nothing and leaves the icon undimmed.
    if (!parsed) return;
    // Collectibles start from the icon, or from the zero position when the card has none.
    const Vec2 from = rewardIcon ? rewardIcon->GetNode().Position() : Vec2{};
    for (ItemInfoInstance item : *parsed) {
        if (FliesAsCollectible(item)) {
            collectibles.CreateCollectible(item.Currency, item.Quantity, from, true);
        } else {
            items.GiveItem(item, true);
        }
    }
    SetAlpha(rewardIcon, CollectedIconAlpha);
}

// Caps the amount at the target: 7 of 5 shows 5 with a full bar and counts as reached, while 3 of
// 5 fills 0.6. A target of zero or less gives an empty bar and is not reached, which also avoids
// dividing by zero.
GoalProgressView GoalProgressView::Of(float current, float target) {
    const float shown = std::min(current, target);
    return {shown, target > 0 ? shown / target : 0, target > 0 && current / target >= 1};
}

// The card

Ref<GoalCardBase> GoalCardBase::Factory::Create(std::shared_ptr<GoalInstance> goal, Ref<Node> parent) {
    const Ref<GoalCardBase> card = CreateUnder(parent);
    card->SetGoal(std::move(goal));
    return card;
}

void GoalCardBase::Awake() {
    GetFields();
}

void GoalCardBase::GetFields() {
    // The exchange returns the old flag and sets it in one step, so the lookup runs once, whether
    // Awake or UpdateFields gets here first.
    if (std::exchange(_hasFields, true)) return;
    Node& card = GetNode();
    _rewardIcon = ImageAt(card, "RewardIcon");
    _rewardNumberText = TextAt(card, "RewardNumberText");
    _descriptionText = TextAt(card, "DescriptionText");
    _collectButtonHolder = card.Find("GoalCollectButtonHolder");
    if (const Ref<Node> button = card.Find("GoalCollectButtonHolder/CollectButton")) {
        _collectButton = button->GetComponent<GoalCollectButton>();
    }
    _barHolder = card.Find("GoalBarHolder");
    _amountCompletedText = TextAt(card, "GoalBarHolder/AmountCompletedText");
    _barFill = ImageAt(card, "GoalBarHolder/BarFill");
    _barFull = ImageAt(card, "GoalBarHolder/BarFull");
    _barGlow = card.Find("GoalBarHolder/BarGlow");
    if (const Ref<Node> help = card.Find("HelpIcon")) _helpIcon = help->GetComponent<GoalHelpButton>();
}

// Goals that track these two events show the station help in place of the help for their own type.
GoalType GoalCardBase::HelpTypeOf(const GoalInstance& goal) {
    if (goal.EventType == TrackedEvent::CatReenergize || goal.EventType == TrackedEvent::EarnCatHeart) {
        return GoalType::AssignToStation;
    }
    return goal.Type;
}

bool GoalCardBase::IsCollectable() const {
    return _goalInstance && !_goalInstance->RewardGiven &&
           GoalProgressView::Of(_goalInstance->currentAmount, _goalInstance->Amount).Reached;
}

void GoalCardBase::UpdateFields() {
    GetFields();
    // Solo goals live on the tutorial card.
    GetNode().SetActive(_goalInstance && !_goalInstance->SoloGoal);
    // Without a goal the card has just been hidden, and FillFields would dereference a null
    // pointer.
    if (!_goalInstance) return;
    FillFields();
}

void GoalCardBase::FillFields() {
    const GoalInstance& goal = *_goalInstance;
    if (_helpIcon) _helpIcon->SetGoalType(HelpTypeOf(goal));
    if (_descriptionText) _descriptionText->SetText(goal.Description);
    const GoalProgressView progress = GoalProgressView::Of(goal.currentAmount, goal.Amount);
    if (_amountCompletedText) _amountCompletedText->SetText(Format("{0}/{1}", progress.Shown, goal.Amount));
    if (_barFill) _barFill->SetFillAmount(progress.Fill);
    if (_barFull) _barFull->GetNode().SetActive(progress.Reached);
    if (_barGlow) _barGlow->SetActive(progress.Reached);

    // Only the first item of the reward is pictured, though Pay goes through the whole list.
    if (const auto reward = _itemManager->CreateGiftItemInstanceList(goal.RewardType); reward && !reward->empty()) {
        const ItemInfoInstance& first = reward->front();
        // A single item shows no number.
        if (_rewardNumberText) _rewardNumberText->SetText(first.Quantity == 1 ? "" : Format("{0}", first.Quantity));
        // Pay dims the icon, so a card that is drawn again for an uncollected goal has to restore
        // it.
        if (!goal.RewardGiven) SetAlpha(_rewardIcon, 1);
        if (_rewardIcon) _resourceManager->GetSpriteForGiftItemInstanceIntoImage(first, _rewardIcon);
    }

    if (progress.Reached && !goal.RewardGiven) {
        if (_collectButtonHolder) _collectButtonHolder->SetActive(true);
    } else if (progress.Reached) {
        // The goal is reached and already paid: the button goes away, and the glow that was
        // switched on above is turned off again.
        if (_collectButtonHolder) _collectButtonHolder->SetActive(false);
        if (_barGlow) _barGlow->SetActive(false);
        SetAlpha(_rewardIcon, GoalRewardPayer::CollectedIconAlpha);
    } else {
        if (_barHolder) _barHolder->SetActive(true);
        if (_collectButtonHolder) _collectButtonHolder->SetActive(false);
    }
}

void GoalCardBase::GiveReward() {
    if (!IsCollectable()) return;
    // The card's own pointer is about to be replaced by the manager's answer. This copy keeps the
    // collected goal at hand, so its RewardGiven flag can be read afterwards.
    const auto given = _goalInstance;
    _goalInstance = _goalManager->GiveReward(given);
    if (given->RewardGiven && _goalInstance) {
        GoalRewardPayer::Pay(_goalInstance->RewardType, _rewardIcon, *_itemManager, *_collectibleManager);
    }
    // Runs whether or not anything was paid; if the manager returned no goal, this hides the card.
    UpdateFields();
}

// The collect button

void GoalCollectButton::Actions(ActionList& actions) {
    actions("CollectReward", this, &GoalCollectButton::CollectReward);
}

void GoalCollectButton::Awake() {
    // The card is looked up among the button's parents, so the button may sit at any depth below
    // it.
    _goalCardBase = GetNode().GetComponentInParent<GoalCardBase>();
}

void GoalCollectButton::CollectReward() {
    // The button checks nothing itself; GiveReward ignores a click on a goal that cannot be
    // collected.
    if (_goalCardBase) _goalCardBase->GiveReward();
}

}  // namespace Purrlane
