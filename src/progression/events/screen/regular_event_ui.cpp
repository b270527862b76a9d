/*
 * Fills and runs the panel of the active event. Awake resolves the child nodes once, and
 * RefreshPanel then rebuilds the description, rows and tiles from the event's row on the first
 * show, after an event-currency change and after a claim. A click on a row comes back through
 * HandleClaimButtonClicked, which asks the event manager again before the item manager gives the
 * reward. Every way of closing only raises OnRequestClosePanel. The input-blocking layer made on
 * the first show stays until CleanUpBeforeCloseUI is called, so the code that closes the panel has
 * to call it.
 */
#include "progression/events/screen/regular_event_ui.h"

#include <algorithm>

#include "customers/baskets/delivery_manager.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "progression/events/screen/event_panels.h"
#include "progression/events/screen/event_progress_bar.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/offers/shop_pack_type.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

using Quillmoor::SceneObjectExtension::ComponentAt;

REGISTER_COMPONENT(RegularEventUIBehaviour);

namespace {

// The null check lets SetColors run through its whole list even when the layout lacks some of the
// images.
void Paint(const Ref<Image>& image, Color colour) {
    if (image) image->SetColor(colour);
}

void Paint(const Ref<Text>& text, Color colour) {
    if (text) text->SetColor(colour);
}

// A case-sensitive substring test: the word may stand anywhere in the id, not only at its start.
bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

// Walks the tiers upward and collects each match, then drops the surplus from the front, so the
// prizes furthest up the ladder are the ones that stay. The claimed tiers are zero-based indexes
// into the rewards.
std::vector<RegularEventUIBehaviour::HighlightedRewardInfo> RegularEventUIBehaviour::HighlightsFor(
    const std::vector<std::string>& rewards, const std::vector<int>& claimedTiers, int completions) {
    std::vector<HighlightedRewardInfo> infos;
    for (int tier = 0; tier < static_cast<int>(rewards.size()); ++tier) {
        const std::string& id = rewards[static_cast<std::size_t>(tier)];
        const bool claimed = std::ranges::find(claimedTiers, tier) != claimedTiers.end();
        for (const std::string& word : _rewardTypesToHighlight) {
            // One completed ladder is enough to show a tile as earned, even if its tier has not
            // been claimed in the present run.
            if (Contains(id, word)) infos.push_back({id, claimed || completions > 0});
        }
    }
    // With five matches and a limit of three, first is 2 and entries 2, 3 and 4 remain. The
    // comparison comes before the subtraction because sizes are unsigned: two matches minus three
    // would wrap round to a huge offset.
    const auto first = infos.size() > _maxHighlightedRewards ? infos.size() - _maxHighlightedRewards : 0;
    return {infos.begin() + static_cast<std::ptrdiff_t>(first), infos.end()};
}

// Only an id whose part before the first underscore is exactly CAT takes the portrait route; every
// other id goes to the furniture lookup.
SpritePtr RegularEventUIBehaviour::RewardPicture(const ResourceManager& resources, const DataManager& data,
                                                 const std::string& id) {
    // Without an underscore, find returns npos and substr then takes the whole id, so a bare CAT
    // still counts as a cat.
    const auto underscore = id.find('_');
    const std::string kind = id.substr(0, underscore);
    if (kind == "CAT") {
        // A cat's portrait is named by the cat's look.
        if (const auto cat = data.CatsDB.GetByID(id)) return resources.GetSpriteFromCatPortrait(cat->ResourceTag);
        // With no row in the cat table, the rest of the id names the portrait: CAT_TABBY asks for
        // TABBY, and an id without an underscore is used whole.
        return resources.GetSpriteFromCatPortrait(underscore == std::string::npos ? id : id.substr(underscore + 1));
    }
    return resources.GetPreviewOrDefaultSpriteFromFurnitureID(id);
}

// These references come from the panel's saved data. Awake looks up a different set by node path,
// so a new member belongs in one place or the other.
void RegularEventUIBehaviour::Fields(Archive& archive) {
    archive("OffScreenScale", OffScreenScale);
    archive("BGFill", _BGFill);
    archive("BGBorderBottom", _BGBorderBottom);
    archive("BGBorderTop", _BGBorderTop);
    archive("FakeCloseButtonImage", _FakeCloseButton);
    archive("FakeCloseButtonBorder", _FakeCloseButtonBorder);
    archive("BoostOfferBacking", _BoostOfferBacking);
    archive("BoostOfferMainLabel", _BoostOfferMainLabel);
    archive("BonusExplanationLabel", _BonusExplanationLabel);
    archive("BoostShopButtonFront", _BoostShopButtonFront);
    archive("BoostShopButtonMiddle", _BoostShopButtonMiddle);
    archive("ShopButtonText", _ShopButtonText);
    archive("TopMargin", _TopMargin);
}

void RegularEventUIBehaviour::Actions(ActionList& actions) {
    actions("CloseEventPanel", this, &RegularEventUIBehaviour::HandleOnCloseEventPanel);
    actions("BoosterShopButton", this, &RegularEventUIBehaviour::BoosterShopButton);
}

void RegularEventUIBehaviour::OnInjected() {
    // A currency change while the panel is inactive, or while no event runs, does nothing, because
    // RefreshPanel returns at its first line.
    _igEventManager->OnEventCurrencyModified.Subscribe(this, &RegularEventUIBehaviour::RefreshPanel);
}

void RegularEventUIBehaviour::OnDestroy() {
    // Without this the manager would keep a subscription that points at a destroyed panel.
    _igEventManager->OnEventCurrencyModified.Unsubscribe(this);
}

// The paths are a contract with the panel's layout. The methods that use these members test them
// for null, so a renamed node makes its piece stop updating rather than raise an error.
void RegularEventUIBehaviour::Awake() {
    const Ref<Node> content = GetNode().Find("Content");
    _eventTitle = ComponentAt<Text>(content, "Title");
    _eventSubtitle = ComponentAt<Text>(content, "Subtitle");
    _descriptionRoot = content ? content->Find("DescriptionRoot") : Ref<Node>();
    _descriptionSample = _descriptionRoot ? _descriptionRoot->Find("DescriptionText") : Ref<Node>();
    // The sample serves only as the template that RefreshDescription clones, so its own text must
    // stay out of sight.
    if (_descriptionSample) _descriptionSample->SetActive(false);
    _highlightedRewardsRoot = content ? content->Find("HighlightedRewards") : Ref<Node>();
    _scoreSection = content ? content->Find("ScoreSection") : Ref<Node>();
    _rewardsLabel = ComponentAt<Text>(_scoreSection, "Rewards/RewardsTitle");
    _timeLeftLabel = ComponentAt<Text>(_scoreSection, "Rewards/TimeLeftLabel/TimeLeftValue");
    _timeLeftNumber = ComponentAt<Text>(_scoreSection, "Rewards/TimeLeft/TimeLeftValue");
    _timerIcon = ComponentAt<Image>(_scoreSection, "Rewards/TimeLeft/TimerIcon");
    _totalLabel = ComponentAt<Text>(_scoreSection, "CurrencyCounter/TotalText");
    _currencyCounterValue = ComponentAt<Text>(_scoreSection, "CurrencyCounter/CurrencyValue");
    _currencyIcon = ComponentAt<Image>(_scoreSection, "CurrencyCounter/CurrencyIcon");
    _nextLabel = ComponentAt<Text>(_scoreSection, "GoalProgress/GoalText");
    _goalValue = ComponentAt<Text>(_scoreSection, "GoalProgress/CurrencyValue");
    _rewardsSection = content ? content->Find("RewardsSection") : Ref<Node>();
    _rewardListRoot = _rewardsSection ? _rewardsSection->Find("RewardList") : Ref<Node>();
    _progressBar = ComponentAt<EventProgressBar>(_rewardsSection, "ProgressBar");
    _eventBoosterPanel = ComponentAt<EventBoosterPanel>(content, "EventBooster");
    _fakeCloseButton = GetNode().FindInDepth("FakeCloseButton");
    _eventRewardsTooltip = ComponentAt<EventRewardsTooltip>(content, "EventRewardsTooltip");
    // The tooltip stays hidden until a milestone on the bar is clicked.
    if (_eventRewardsTooltip) _eventRewardsTooltip->GetNode().SetActive(false);
    if (_progressBar) {
        _progressBar->OnChildMilestoneClicked.Subscribe(this,
                                                        &RegularEventUIBehaviour::HandleProgressBarMilestoneClicked);
    }
}

void RegularEventUIBehaviour::Start() {
    FirstShow();
}

// The first frame; the way in may come first, and then does it.
void RegularEventUIBehaviour::FirstShow() {
    // Start and AnimateIn both call this, in either order. The flag is set before the work and is
    // not reset, so one panel instance creates its blocking layer once.
    if (_hasShown) return;
    _hasShown = true;
    RefreshPanel();
    SetColors();
    // The callback turns the hiding of the blocker into a close request. The flag set afterwards
    // records that there is a layer for CleanUpBeforeCloseUI to remove.
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, [this] { InputBlockerHideHandler(); }}, true);
    _isBlocking = true;
    // This has to follow RefreshPanel, which sets the scale to 1; in the other order AnimateIn
    // would have nothing to grow from.
    GetNode().SetScale(OffScreenScale);
}

// FirstShow runs before the tween so that the content and the starting scale are in place. With
// the default values the first showing grows from 0.85 to 1 in 0.3 seconds.
Routine RegularEventUIBehaviour::AnimateIn() {
    FirstShow();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    co_await Tween::Scale(GetNode(), OnScreenScale, TweenSeconds).Ease(Ease::OutQuad);
}

// Only plays the sound and shrinks the panel. Removing the blocking layer and hiding the tooltips
// is left to CleanUpBeforeCloseUI.
Routine RegularEventUIBehaviour::AnimateOut() {
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    co_await Tween::Scale(GetNode(), OffScreenScale, TweenSeconds).Ease(Ease::InQuad);
}

// The countdown is written every frame, apart from RefreshPanel, so it keeps moving when no
// currency changes. Once the event is over, the last text stays.
void RegularEventUIBehaviour::Update() {
    if (_timeLeftNumber && HasCurrentEvent()) {
        _timeLeftNumber->SetText(
            TimeManager::GetFriendlyTimeString(_igEventManager->GetTimeLeftForCurrentEvent(), true));
    }
}

// Callers dereference ActiveIGEvent straight after this test, so the pointer is checked as well as
// the flag.
bool RegularEventUIBehaviour::HasCurrentEvent() const {
    return _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent != nullptr;
}

// Rebuilds instead of patching: the old rows, tiles and description are destroyed and new ones
// made, so a reference to one of them must not be kept across a refresh.
void RegularEventUIBehaviour::RefreshPanel() {
    if (!GetNode().IsActiveInHierarchy() || !HasCurrentEvent()) return;
    const IGEventData& row = *_igEventManager->ActiveIGEvent;
    GetNode().SetScale(1.0f);

    if (_eventBoosterPanel) {
        const bool shown = _igEventManager->ShouldShowEventBoosterPanel();
        _eventBoosterPanel->GetNode().SetActive(shown);
        if (shown) {
            const auto tracker = _worldManager->GetIGEventStatus();
            // The tracker can be null; the strip then falls back to its available mode.
            if (tracker && tracker->EventBoosterActive) {
                _eventBoosterPanel->SetToActiveMode();
            } else {
                _eventBoosterPanel->SetToAvailableMode();
            }
        }
    }

    const int tier = _igEventManager->GetCurrentRewardTier();
    const int quantity = _igEventManager->CurrentEventCurrencyQuantity();
    const int goal = _igEventManager->SumOfTargets(tier, _igEventManager->NumCompletions());
    const std::vector<std::string> rewards = row.TierRewards();

    // The order matters. RefreshRewardItems marks the rows that RefreshRows has just created, and
    // would otherwise work on rows about to be destroyed.
    RefreshDescription(row);
    RefreshRows(rewards);
    RefreshHighlights(rewards);
    RefreshRewardItems();

    if (_eventTitle) _eventTitle->SetText(_localizationManager->GetString(row.EventTitle));
    if (_eventSubtitle) _eventSubtitle->SetText(_localizationManager->GetString(row.EventSubtitle));
    if (_goalValue) _goalValue->SetText(std::to_string(goal));
    if (_currencyCounterValue) _currencyCounterValue->SetText(std::to_string(quantity));
    if (_currencyIcon) _currencyIcon->SetSprite(_resourceManager->GetSpriteFromCurrency(Currency::EventCurrency));
    if (_progressBar) _progressBar->Refresh(rewards);
    // Comes last because the new description, tiles and rows have not yet been given the event's
    // colours.
    SetColors();
}

// Destroys the earlier copy before making a new one, so repeated refreshes do not stack texts
// under the root.
void RegularEventUIBehaviour::RefreshDescription(const IGEventData& row) {
    for (const Ref<Node>& text : _descriptions) {
        if (text) Destroy(text);
    }
    _descriptions.clear();
    if (!_descriptionSample) return;
    const Ref<Node> copy = _descriptionSample->Clone(_descriptionRoot);
    // The sample is kept inactive, so its copy is switched on explicitly.
    copy->SetActive(true);
    // Its own label picks the language's font when it has a special one.
    if (const Ref<LocalizedText> label = copy->GetComponent<LocalizedText>()) {
        // This label takes the key and resolves it itself, while the plain text below needs the
        // finished string.
        label->SetKeyAndUpdate(row.EventDescription);
    } else if (const Ref<Text> text = copy->GetComponent<Text>()) {
        text->SetText(_localizationManager->GetString(row.EventDescription));
    }
    if (const Ref<Text> text = copy->GetComponent<Text>()) text->SetEnabled(true);
    _descriptions.push_back(copy);
}

void RegularEventUIBehaviour::RefreshRows(const std::vector<std::string>& rewards) {
    for (const Ref<RewardItem>& row : _rewardItems) {
        if (!row) continue;
        // Unsubscribing first means that a row on its way out can no longer call back into the
        // panel.
        row->OnClaimButtonClicked.Unsubscribe(this);
        Destroy(row->GetNode());
    }
    _rewardItems.clear();
    if (!_rewardListRoot) return;
    for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
        const Ref<RewardItem> row = _rewardItemFactory->Create(_rewardListRoot);
        // The index is the zero-based tier that the claim code uses, while the node's name counts
        // from one: index 0 belongs to RewardItem1.
        row->RewardIndex = i;
        row->GetNode().Name = "RewardItem" + std::to_string(i + 1);
        row->GetNode().SetActive(true);
        row->SetupWithReward(_deliveryManager->GetInstantBasket(rewards[static_cast<std::size_t>(i)], false));
        // Each row starts without a claim button; RefreshRewardItems then decides which rows get
        // one.
        row->MarkUnclaimable();
        // With five rewards this is the row at index 4. The other rows keep the template's height.
        if (i == static_cast<int>(rewards.size()) - 1) row->SetMinimumHeight(LastRowMinimumHeight);
        row->OnClaimButtonClicked.Subscribe(this, &RegularEventUIBehaviour::HandleClaimButtonClicked);
        _rewardItems.push_back(row);
    }
}

void RegularEventUIBehaviour::RefreshHighlights(const std::vector<std::string>& rewards) {
    for (const Ref<HighlightedReward>& tile : _highlightedRewards) {
        if (tile) Destroy(tile->GetNode());
    }
    _highlightedRewards.clear();
    if (!_highlightedRewardsRoot) return;
    const auto tracker = _worldManager->GetIGEventStatus();
    // Without a tracker no tier counts as claimed, so a tile shows as earned only if a ladder has
    // been completed before.
    const std::vector<int> claimed = tracker ? tracker->RewardsClaimedIndexes : std::vector<int>{};
    for (const HighlightedRewardInfo& info : HighlightsFor(rewards, claimed, _igEventManager->NumCompletions())) {
        const Ref<HighlightedReward> tile = _highlightedRewardFactory->Create(_highlightedRewardsRoot);
        tile->SetPicture(RewardPicture(*_resourceManager, *_dataManager, info.Reward));
        tile->SetRewardEarned(info.ShowEarned);
        tile->GetNode().SetActive(true);
        _highlightedRewards.push_back(tile);
    }
}

// Marks the existing rows again without creating or destroying any.
void RegularEventUIBehaviour::RefreshRewardItems() {
    for (const Ref<RewardItem>& row : _rewardItems) {
        if (!row) continue;
        // The event test comes first, so the manager is not asked about tiers when there is no
        // event. Being out of reach is decided before being claimed: if tiers 0 and 1 are reached
        // and 0 is claimed, rows 0, 1 and 2 become claimed, claimable and unclaimable.
        if (!HasCurrentEvent() || !_igEventManager->CanPlayerReceiveReward(row->RewardIndex)) {
            row->MarkUnclaimable();
        } else if (_igEventManager->HasPlayerClaimedReward(row->RewardIndex)) {
            row->MarkClaimed();
        } else {
            row->MarkClaimable();
        }
    }
}

void RegularEventUIBehaviour::SetColors() {
    if (!HasCurrentEvent()) return;
    // The copy must come before the UpdateColor and UpdateColors calls below, since rows and tiles
    // take no argument and read SharedColours.
    SharedColours = EventColours::FromRow(*_igEventManager->ActiveIGEvent);
    const EventColours& colours = SharedColours;
    Paint(_BGFill, colours.FillColor);
    Paint(_FakeCloseButton, colours.FillColor);
    Paint(_BGBorderBottom, colours.OuterBorderColor);
    Paint(_BGBorderTop, colours.InnerBorderColor);
    Paint(_FakeCloseButtonBorder, colours.InnerBorderColor);
    Paint(_BoostOfferBacking, colours.BoostOfferBackingColor);
    Paint(_BoostOfferMainLabel, colours.BoostOfferTextColor);
    Paint(_BonusExplanationLabel, colours.BoostOfferTextColor);
    Paint(_TopMargin, colours.ProgressRewardDividerColor);
    Paint(_eventTitle, colours.TitleTextColor);
    Paint(_eventSubtitle, colours.DescTextColor);
    Paint(_rewardsLabel, colours.DescTextColor);
    for (const Ref<Text>& text :
         {_totalLabel, _nextLabel, _timeLeftLabel, _timeLeftNumber, _currencyCounterValue, _goalValue}) {
        Paint(text, colours.TimeLeftPointsColor);
    }
    Paint(_timerIcon, colours.TimeLeftPointsColor);
    Paint(_BoostShopButtonMiddle, colours.ButtonFillColor);
    Paint(_BoostShopButtonFront, colours.ButtonLineColor);
    Paint(_ShopButtonText, colours.ButtonTextColor);
    // Paints the labels found under the root, which includes the copy that RefreshDescription has
    // just made.
    if (_descriptionRoot) {
        for (const Ref<Text>& text : _descriptionRoot->GetComponentsInChildren<Text>()) {
            Paint(text, colours.DescTextColor);
        }
    }
    for (const Ref<HighlightedReward>& tile : _highlightedRewards) {
        if (tile) tile->UpdateColor();
    }
    for (const Ref<RewardItem>& row : _rewardItems) {
        if (row) row->UpdateColors();
    }
    if (_progressBar) _progressBar->UpdateColors();
    if (_eventRewardsTooltip) _eventRewardsTooltip->SetColors();
}

void RegularEventUIBehaviour::CleanUpBeforeCloseUI() {
    // A reward's tooltip closes with the screen, and its backdrop with it.
    _tooltipController->HideAllTooltips();
    // A second call stops here, so the one layer is removed once.
    if (!_isBlocking) return;
    // Cleared before the removal, so a call that came back here during it would find nothing left
    // to remove.
    _isBlocking = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

// Does not hide or destroy the panel; that is up to the subscribers. Several routes lead here, so
// one closing may raise the event more than once.
void RegularEventUIBehaviour::RequestCloseUI() {
    OnRequestClosePanel.Raise();
}

void RegularEventUIBehaviour::HandleOnCloseEventPanel() {
    RequestCloseUI();
}

// The rows go dead at once: the screen still shows for its way out, but there is no ladder left to claim from.
void RegularEventUIBehaviour::HandleEventFinished(std::shared_ptr<IGEventData>) {
    for (const Ref<RewardItem>& row : _rewardItems) {
        if (row) row->MarkUnclaimable();
    }
    RequestCloseUI();
}

void RegularEventUIBehaviour::InputBlockerHideHandler() {
    RequestCloseUI();
}

// The close request goes out first, so its subscribers hear of it before the shop opens.
void RegularEventUIBehaviour::BoosterShopButton() {
    RequestCloseUI();
    _menuManager->OpenShop(ShopPackType::Delivery);
}

void RegularEventUIBehaviour::HandleClaimButtonClicked(RewardItem& row, bool successivePlaythrough) {
    // Tier questions need a current row: after the event has ended nothing is claimable.
    if (!HasCurrentEvent()) return;
    const int tier = row.RewardIndex;
    // The button shows the state of the last refresh, which may be out of date by the time of the
    // click. Asking again keeps a tier from being given twice or too early.
    if (!_igEventManager->CanPlayerReceiveReward(tier) || _igEventManager->HasPlayerClaimedReward(tier)) return;
    _itemManager->GiveEventReward(tier, successivePlaythrough, true);
    // This destroys the clicked row and builds another in its place, so row must not be used after
    // the call.
    RefreshPanel();
}

void RegularEventUIBehaviour::HandleProgressBarMilestoneClicked(Milestone& milestone) {
    if (!_eventRewardsTooltip) return;
    const std::string& id = milestone.RewardString;
    // Furniture and cats are tested before baskets, so an id that held both FURN and BASK would
    // open the item view.
    if (Contains(id, "FURN") || Contains(id, "CAT")) {
        _eventRewardsTooltip->SetToItemView(id);
    } else if (Contains(id, "BASK")) {
        _eventRewardsTooltip->SetToBasketView(id);
    }
    _tooltipController->ShowMenu(_eventRewardsTooltip, milestone.GetNode().Position() + _tooltipOffset, TooltipLayer,
                                 TooltipOrder);
}

}  // namespace Purrlane
