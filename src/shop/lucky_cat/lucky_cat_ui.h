#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_rarity.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class CustomButton;
class DataManager;
class HUDUIController;
class IGEventManager;
class InputBlockerManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class LoungeRewardUIController;
class LoungeSetFurnitureManager;
class LuckyCatBoostCard;
class MapContextManager;
class ModalDialogueController;
class ResourceManager;
class StationManager;
class StatisticsManager;
class WorldManager;
struct UpgradeItemData;

/// One of the five counters of station items along the lucky cat's wall.
class LuckyCatItemCountObject : public Component {
public:
    void Fields(Archive& archive) override;
    static constexpr float FlashSeconds = 0.25f;
    static constexpr float CountSeconds = 0.3f;

    void InitaliseElements(ItemRarity rarity, std::string itemID, ResourceManager& resourceManager,
                           InventoryManager& inventoryManager);
    /// The backing flashes the rarity's colour while the count runs up or down to what is owned.
    void RefreshElements();

    std::int64_t DisplayedCount() const { return _itemCounter; }

    Ref<Image> ItemIcon;
    Ref<Image> CurrencyBacking;
    Ref<Text> ItemQuanity;

private:
    void ShowCount(std::int64_t count, bool separators);

    ItemRarity _rarity = ItemRarity::Common;
    std::string _itemID;
    Inject<ResourceManager> _resourceManager;
    Inject<InventoryManager> _inventoryManager;
    std::int64_t _itemCounter = 0;
    Color _restingColour;
    Sequence _flash;
    Tween _count;
};

/// The lucky cat's screen: a tap on the statue's belly pays cat hearts for a station item, which a flash of light
/// presents on a card; below, the item counters, the four boost cards behind their curtains until the boosts open,
/// and the count of draws toward the next lounge piece.
class LuckyCatUIBehaviour : public UIBehaviour {
public:
    static constexpr std::array<const char*, 5> LIST_OF_STATION_ITEMIDS{"I_ST_C1", "I_ST_U1", "I_ST_R1", "I_ST_E1",
                                                                        "I_ST_L1"};
    static constexpr std::array<const char*, 4> LIST_OF_BOOST_ID{"BOOST_001", "BOOST_002", "BOOST_003", "BOOST_004"};
    static constexpr float TIME_BEFORE_TAP_BELLY_HINT = 5.0f;
    static constexpr float TIME_BEFORE_TAP_TAP_TO_CONTINUE = 2.0f;
    static constexpr float DEFAULT_CARD_PANEL_WIDTH = 592.0f;
    /// How long a blocker that the screen put up takes to fade.
    static constexpr float BlockerReleaseSeconds = 0.2f;
    static constexpr float DEFAULT_CARD_PANEL_HEIGHT = 319.0f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void CleanUpBeforeHideUI() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void RefreshUI();
    void HandleClosePanel();
    void RequestCloseUI();
    void InputBlockerHideHandler();
    void onFortuneCatButtonPressed();
    void onFortuneCatButtonReleased();
    void onFortuneCatButtonTapped();
    void BlackScreenTapped();
    void OnLoungeRewardIconTapped();
    bool CanBuyItem() const;
    void UnflipBoostCards();
    void RefreshUpgradeItemCountWithRarity(ItemRarity rarity);
    void SetupLoungeRewardIcon();

    bool WaitingForSequenceToComplete() const { return _waitingForPlayerToCollectCard || _doingItemSequence; }
    bool IsDoingItemSequence() const { return _doingItemSequence; }
    bool IsWaitingForPlayerToCollectCard() const { return _waitingForPlayerToCollectCard; }
    bool IsTapHintShown() const { return _tapHintShown; }
    bool IsTapToContinueShown() const { return _tapToContinueShown; }
    bool AreCurtainsShown() const;
    const std::shared_ptr<UpgradeItemData>& CurrentRewardItemData() const { return _CurrentRewardItemData; }
    Ref<LuckyCatItemCountObject> CounterFor(ItemRarity rarity) const;
    Ref<Text> LoungeRewardIconText() const { return _loungeRewardIconText; }
    Ref<Node> LoungeRewardIcon() const { return _loungeRewardIcon; }

    float OnScreenPosition = 45;
    float OffScreenPosition = -1500;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void GetReferences();
    void ReleaseWorldBlocker();
    bool BoostsUnlocked() const;
    bool BoostsIntroduced() const;
    void RefreshBuyButtonState();
    void UpdateBoostCards();
    void UpdateFortuneCatScale();
    void InitialiseCounters();
    void ShowWall();
    void PrepareForItemSequence();
    void FillResultCard();
    void playGetItemSequence();
    void EndItemSequence();
    void CollectCard();
    void EndCollection();
    void CheckCurtains();
    void OpenCurtains();
    void EvaluateTapHint();
    void EvaluateTapToContinue();
    void SetHintShown(Ref<Text> text, Tween& loop, bool& shown, bool show);
    void PlayStatue(const std::string& animation);
    void SetCardAlpha(float alpha);

    Ref<Rig> _fortuneCatSkeletonGraphic;
    Ref<Image> _flashRays;
    Ref<Image> _flashGlow;
    Ref<Image> _FlashAmbient;
    Ref<Node> _luckyCatHolder;
    Ref<CustomButton> _bellyButton;
    Ref<Node> _costHolder;
    Ref<Node> _catCostImageHolder;
    Ref<Image> _catHeartImage;
    Ref<Image> _catHeartImageMask;
    Ref<Text> _currentCatHeartText;
    Ref<Text> _catHeartCostText;
    Ref<Node> _cardHolder;
    Ref<Node> _AnimationCardHolder;
    Ref<Image> _cardBackground;
    Ref<Image> _cardBorder;
    Ref<Image> _cardNameBacking;
    Ref<Text> _cardNameText;
    Ref<Image> _cardItemIcon;
    Ref<Image> _cardAmountBacking;
    Ref<Image> _cardAmountRarityImage;
    Ref<Text> _cardAmountText;
    Ref<Image> _cardTotalBacking;
    Ref<Image> _cardTotalOutline;
    Ref<Image> _cardTotalIcon;
    Ref<Text> _cardTotalText;
    Ref<Text> _cardDescriptionText;
    Ref<Text> _cardMultiplierText;
    Ref<Node> _luckyCatBoostCardPanel;
    std::array<Ref<LuckyCatBoostCard>, 4> _luckyCatBoostCards;
    Ref<Image> _blackScreen;
    Ref<CustomButton> _blackScreenButton;
    Ref<Image> _wallBG;
    Ref<Node> BoostCurtainsHolder;
    Ref<Node> BoostCurtainLeft;
    Ref<Node> BoostCurtainRight;
    /// The curtains' sign: which station, raised to which level, opens the boosts.
    Ref<LocalizedText> _boostsLockedText;
    Ref<Text> TapHintText;
    Ref<Text> TapToContinueText;
    Ref<Node> _loungeRewardIcon;
    Ref<Image> _loungeRewardIconImage;
    Ref<Text> _loungeRewardIconText;
    std::array<Ref<LuckyCatItemCountObject>, 5> _counters;

    std::shared_ptr<UpgradeItemData> _CurrentRewardItemData;
    std::map<ItemRarity, Ref<LuckyCatItemCountObject>> _itemCounterObjects;
    std::int64_t _animationVarForCurrentCatHearts = 0;
    Vec2 _initalCatHeartPosition{};
    Vec2 _initalCardPosition{};
    float _initalCardScale = 1;
    Sequence _giveItemSequence;
    bool _hasGiveItemSequence = false;
    bool _doingItemSequence = false;
    bool _waitingForPlayerToCollectCard = false;
    double _lastButtonPressSinceUIUp = 0;
    double _cardAppearTimestamp = 0;
    float _timeSinceLastTextUpdate = 0;
    Tween tapHintSequence;
    Tween tapToContinueSequence;
    bool _holdsWorldBlocker = false;
    bool _tapHintShown = false;
    bool _tapToContinueShown = false;
    Tween _balanceCount;
    Tween _costShake;
    Sequence _curtainSequence;
    Tween _rewardIconSpin;
    Tween _rewardIconPunch;

    Inject<AudioManager> _audioManager;
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ItemManager> _itemManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<WorldManager> _worldManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<DataManager> _dataManager;
    Inject<StationManager> _stationManager{IfBound};
    Inject<MapContextManager> _mapContextManager;
    Inject<ModalDialogueController> _modalDialogueController;
    Inject<LoungeRewardUIController> _loungeRewardUIController{IfBound};
    Inject<LoungeSetFurnitureManager> _loungeSetFurnitureManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
};

}  // namespace Purrlane
