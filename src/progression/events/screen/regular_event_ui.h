/*
 * Declares the event panel, with static helpers that need no instance and the constants for its
 * animation, tiles and tooltip. Its state falls into references found in the layout, lists that
 * each refresh rebuilds, and two flags that guard the first show and the blocking layer. The
 * shared colours are static, so there is one set for the whole program: rows and tiles can read it
 * without knowing their panel, and two panels could not show different colours at once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "progression/events/screen/event_colours.h"
#include "progression/events/screen/reward_item.h"

namespace Purrlane {

// Forward declarations are enough for these types. The header of RewardItem is included in full
// because its nested Factory is named below, and a nested type needs the complete outer class.
class AudioManager;
class DataManager;
class DeliveryManager;
class EventBoosterPanel;
class EventProgressBar;
class EventRewardsTooltip;
class IGEventManager;
class InputBlockerManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class MenuManager;
class Milestone;
class ResourceManager;
class TooltipController;
class WorldManager;
struct IGEventData;

/// The panel of a regular event: its texts, its big prizes, the currency collected and the next goal, the time left,
/// the ladder's bar and rows with their claim buttons, and the booster strip. Everything in it wears the colours of
/// the event's row, which every refresh copies into the shared colours that its pieces read.
class RegularEventUIBehaviour : public Component {
public:
    // Ties a reward id to the state of its tile, so that the choice of tiles can be worked out
    // without creating any nodes.
    struct HighlightedRewardInfo {
        std::string Reward;
        bool ShowEarned = false;
    };

    static constexpr float OnScreenScale = 1.0f;
    static constexpr float TweenSeconds = 0.3f;
    static constexpr float BlockerFadeSeconds = 0.2f;
    // Must not be negative: HighlightsFor compares it with an unsigned size, where a negative
    // number would turn into a huge one.
    static constexpr int _maxHighlightedRewards = 3;
    // Applies to the last row of the ladder only.
    static constexpr float LastRowMinimumHeight = 115;
    static constexpr const char* TooltipLayer = "UIFrontEffects";
    static constexpr int TooltipOrder = 1200;
    // Added to the milestone's position: a milestone at (2, 1) puts the tooltip at (0.48, 1.5).
    static inline const Vec2 _tooltipOffset{-1.52f, 0.5f};
    // Words searched for anywhere in a reward id. A new word also needs a picture from
    // RewardPicture, which sends everything but cats to the furniture lookup.
    static inline const std::vector<std::string> _rewardTypesToHighlight{"FURN", "CAT"};

    /// The running event's colours, for every piece of the panel.
    static inline EventColours SharedColours;

    /// The tiles that the ladder's rewards earn, at most the last three furniture or cat rewards, in tier order.
    static std::vector<HighlightedRewardInfo> HighlightsFor(const std::vector<std::string>& rewards,
                                                            const std::vector<int>& claimedTiers, int completions);
    /// The picture of a furniture or cat reward.
    static SpritePtr RewardPicture(const ResourceManager& resources, const DataManager& data, const std::string& id);

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    // Does nothing while the panel is inactive in the hierarchy or no event is running.
    void RefreshPanel();
    // Without a current event the colours painted before stay as they are.
    void SetColors();
    void RefreshRewardItems();
    Routine AnimateIn();
    Routine AnimateOut();
    void CleanUpBeforeCloseUI();
    // Raises OnRequestClosePanel and changes nothing else.
    void RequestCloseUI();
    void HandleOnCloseEventPanel();
    void HandleEventFinished(std::shared_ptr<IGEventData> row);
    void InputBlockerHideHandler();
    void BoosterShopButton();
    void HandleClaimButtonClicked(RewardItem& row, bool successivePlaythrough);
    void HandleProgressBarMilestoneClicked(Milestone& milestone);

    // The starting value; the panel's saved data can replace it through Fields.
    float OffScreenScale = 0.85f;
    // Whoever shows the panel subscribes here and does the actual closing.
    Event<> OnRequestClosePanel;

    // For the screen's tests and tools.
    const std::vector<Ref<RewardItem>>& RewardItems() const { return _rewardItems; }
    const std::vector<Ref<HighlightedReward>>& HighlightedRewards() const { return _highlightedRewards; }
    const Ref<EventProgressBar>& ProgressBar() const { return _progressBar; }
    const Ref<EventBoosterPanel>& BoosterPanel() const { return _eventBoosterPanel; }
    const Ref<EventRewardsTooltip>& RewardsTooltip() const { return _eventRewardsTooltip; }
    const Ref<Text>& GoalValue() const { return _goalValue; }
    const Ref<Text>& CurrencyCounterValue() const { return _currencyCounterValue; }

private:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void FirstShow();
    void RefreshDescription(const IGEventData& row);
    void RefreshHighlights(const std::vector<std::string>& rewards);
    void RefreshRows(const std::vector<std::string>& rewards);
    bool HasCurrentEvent() const;

    // From here to the tooltip, the references are filled by Awake from node paths and may be
    // null.
    Ref<Text> _eventTitle;
    Ref<Text> _eventSubtitle;
    Ref<Node> _descriptionRoot;
    Ref<Node> _descriptionSample;
    Ref<Node> _highlightedRewardsRoot;
    Ref<Node> _scoreSection;
    Ref<Text> _rewardsLabel;
    Ref<Text> _timeLeftLabel;
    Ref<Text> _timeLeftNumber;
    Ref<Image> _timerIcon;
    Ref<Text> _totalLabel;
    Ref<Text> _currencyCounterValue;
    Ref<Image> _currencyIcon;
    Ref<Text> _nextLabel;
    Ref<Text> _goalValue;
    Ref<Node> _rewardsSection;
    Ref<Node> _rewardListRoot;
    Ref<EventProgressBar> _progressBar;
    Ref<EventBoosterPanel> _eventBoosterPanel;
    Ref<Node> _fakeCloseButton;
    Ref<EventRewardsTooltip> _eventRewardsTooltip;
    // From here on the references are filled through Fields. _FakeCloseButton is the image to
    // paint, while _fakeCloseButton above, which differs only in case, is the node.
    Ref<Image> _BGFill, _BGBorderBottom, _BGBorderTop, _FakeCloseButton, _FakeCloseButtonBorder, _BoostOfferBacking;
    Ref<Text> _BoostOfferMainLabel, _BonusExplanationLabel;
    Ref<Image> _BoostShopButtonFront, _BoostShopButtonMiddle;
    Ref<Text> _ShopButtonText;
    Ref<Image> _TopMargin;

    // Holds at most one copy of the description sample, which the next refresh destroys.
    std::vector<Ref<Node>> _descriptions;
    std::vector<Ref<HighlightedReward>> _highlightedRewards;
    // Kept in tier order, so a row's position in this list equals its RewardIndex.
    std::vector<Ref<RewardItem>> _rewardItems;
    bool _hasShown = false;
    // True from the first show until CleanUpBeforeCloseUI removes the layer.
    bool _isBlocking = false;

    Inject<IGEventManager> _igEventManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<TooltipController> _tooltipController;
    Inject<RewardItem::Factory> _rewardItemFactory;
    Inject<HighlightedReward::Factory> _highlightedRewardFactory;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<WorldManager> _worldManager;
    Inject<ItemManager> _itemManager;
    Inject<MenuManager> _menuManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
