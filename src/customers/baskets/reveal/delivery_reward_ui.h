#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "customers/baskets/delivery_event_args.h"
#include "customers/baskets/delivery_reward_base.h"
#include "engine/input/pointer_event.h"
#include "engine/render/particle_system.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_type.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class TutorialUIController;
class AudioManager;
class CatManager;
class DataManager;
class DeliveryManager;
class DeliveryRewardUIController;
class DeviceManager;
class IGEventManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class ModalDialogueManager;
class ResourceManager;
class StatisticsManager;
class VideoPlayer;
class WorldManager;
struct CatInstance;
struct UpgradeItemData;
struct VideoEventArgs;

/// One small card of the reveal's closing row: a cat, an upgrade item or a currency, with its count and, once the
/// row is shown, the badge of the modifier it was granted with.
class DeliveryRewardCard : public Component {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Setup();
    /// The modifier badge: "+50%" below double, "x2" from there.
    void ShowMultiple(float multiple);
    Routine AnimateMultiplier();
    static std::string MultipleText(float multiple);

    float MultiplierAnimateInTime = 0.5f;
    Purrlane::ItemType ItemType = Purrlane::ItemType::Cats;
    int Amount() const { return _amount; }

private:
    friend class Factory;
    void Awake() override;
    void FindParts();
    void DisplayCat();
    void DisplayItem();
    void DisplayCurrency();
    void SetFrame(Color colour);

    std::shared_ptr<CatInstance> _catInstance;
    int _amount = 0;
    Currency _currency = Currency::SC;
    std::shared_ptr<UpgradeItemData> _item;

    Ref<Image> _rewardIcon;
    Ref<Text> _numberOfRewardsText;
    Ref<Image> _amountInner;
    Ref<Node> _levelHolder;
    Ref<Text> _levelText;
    Ref<Node> _traitHolder;
    Ref<Image> _traitImage;
    Ref<Image> _border;
    Ref<LocalizedText> _name;
    Ref<Node> _multiplierText;
    Ref<Text> _multiplierLabel;

    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    /// Names the running event's currency.
    Inject<IGEventManager> _igEventManager{IfBound};
};

/// Makes a summary card from the template "DeliveryRewardCard".
class DeliveryRewardCard::Factory : public Engine::Factory<DeliveryRewardCard> {
public:
    using Engine::Factory<DeliveryRewardCard>::Factory;

    Ref<DeliveryRewardCard> Create(NodeRef parent, std::shared_ptr<CatInstance> cat, int amount);
    Ref<DeliveryRewardCard> Create(NodeRef parent, Currency currency, int amount);
    Ref<DeliveryRewardCard> Create(NodeRef parent, std::shared_ptr<UpgradeItemData> item, int amount);
};

/// The reveal of an opened basket, played as a small ceremony: the basket comes up dark and lights up, the player
/// swipes it open, each reward rises on a big card and counts up into what the player holds, new and rare items get
/// a banner, and a row of small cards sums it all up. A free basket can be had again for a video. What it shows is
/// what the basket service granted before the screen opened; only the doubling grants anything here.
class DeliveryRewardUIBehaviour : public UIBehaviour {
public:
    static constexpr const char* VIDEO_TAG = "DELIVERY_REWARD";
    static constexpr const char* VIDEO_ERROR_TITLE_LOCALISATION_KEY = "SHOP_ERROR_TITLE";
    static constexpr float MULTIPLIER_PAYOUT_DELAY = 0.5f;
    /// How far up, in pixels, a swipe must go to open the basket; a shorter one stretches it.
    static constexpr float SwipeToOpen = 200;
    static constexpr float SwipeStretch = 0.25f;
    static constexpr float HintDelaySeconds = 2;

    ~DeliveryRewardUIBehaviour() override;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    /// A drag of the catcher: how far the finger has gone down since the press, in pixels (negative going up), or
    /// 0 at the release.
    void HandleDrag(float distance);
    /// A tap of the catcher: skips the count of the card on show and the wait after it. It never closes the screen.
    void FastForward();
    /// The multiply button: plays a video that grants the basket `multiplier` times in all.
    void ShowVideoWithRewardMultiplier(int multiplier);
    void MultiplyRewards(int multiple);

    /// The modifier each summary card's kind shows, as the reveal noted them.
    const std::map<ItemType, float>& RewardItemsToMultipliers() const { return _rewardItemsToMultipliers; }
    const std::vector<Ref<DeliveryRewardCard>>& SummaryCards() const { return _deliveryRewardCards; }
    /// The count under the card on show.
    float InitialItemAmount() const { return _initialItemAmount; }
    bool IsOpened() const { return _dragged; }

    bool FastForwardCard = false;
    Vec2 StartingAnimationCardPosition{0, -60};
    Vec2 TargetAnimationCardPosition{0, 330};
    Vec2 TargetAnimationCardPositionIPhoneX{0, 380};
    float MultiplierAnimationDelayBetweenCards = 0.1f;

private:
    void Awake() override;
    void Setup();
    Routine FullRewardAnimationRun();
    Routine AnimateBasketToScreen();
    Routine WaitForSwipe();
    Routine WaitForTap();
    void MakeSummaryCards(const std::vector<DeliveryRewardBase>& rewards);
    void MakeNewRewardCard(Ref<DeliveryRewardCard> card);
    void DestroyCards();
    Routine StartRewardAnimationFromCatInstance(std::shared_ptr<CatInstance> cat);
    Routine StartRewardAnimationFromItemAndAmount(std::shared_ptr<UpgradeItemData> item, int amount, float modifier);
    Routine StartRewardAnimationFromCurrencyAndAmount(Currency currency, int amount, float modifier);
    Routine PerformRewardAnimation(int finalCount, int reward, bool showHolder, float multiplier);
    Routine AnimateRewardCardUpToMiddle();
    Routine AnimateInRevealCardMultiplier();
    Routine AnimateRewardCardShrinkAndDissapear();
    Routine CheckSpecialEffects(std::shared_ptr<UpgradeItemData> item);
    Routine RunFadeIn();
    Routine ShowMultiplier(std::map<ItemType, float> multipliers);
    Routine ShowMultiplier(float factor);
    void ShowTapToClose();
    void ShowApplicableCats(const UpgradeItemData& item);
    void SetCardFrame(Color colour);
    void AddValue(float value);
    void RecordMultiplier(ItemType type, float modifier);
    void HandleVideoFinished(const VideoEventArgs& args);

    std::shared_ptr<DeliveryEventArgs> _currentDelivery;
    float _initialItemAmount = 0;
    std::vector<Ref<DeliveryRewardCard>> _deliveryRewardCards;
    bool _setupComplete = false;
    bool _dragged = false;
    bool readyForDrag = false;
    int _rewardMultiplier = 2;
    std::map<ItemType, float> _rewardItemsToMultipliers;
    std::string _eventCurrencyName;

    Ref<Node> _rewardsRoot;
    Ref<Node> _light;
    Ref<Node> _basket;
    Ref<Image> _basketFront;
    Ref<Node> _basketLid;
    Ref<Image> _basketFull;
    Ref<Node> _card;
    Ref<Image> _cardImage;
    Ref<Node> _traitHolder;
    Ref<Image> _traitImage;
    Ref<Node> _levelHolder;
    Ref<Image> _levelImage;
    Ref<Node> _amountOfCards;
    Ref<Image> _amountRarity;
    Ref<Text> _amountOfCardsText;
    Ref<Image> _border;
    Ref<LocalizedText> _description;
    Ref<LocalizedText> _cardName;
    Ref<Node> _currencyHolder;
    Ref<Text> _currencyText;
    Ref<Image> _currencyImage;
    Ref<Node> _applicableCats;
    Ref<Node> _plusText;
    std::vector<Ref<Image>> _applicableCatImages;
    Ref<Node> _multiplierText;
    Ref<Text> _multiplierLabel;
    Ref<Node> _close;
    Ref<Node> _tapToContinue;
    Ref<Node> _swipeUpToOpen;
    Ref<Image> _fade;
    Color _fadeColour;
    Ref<Node> _specialEffect;
    Ref<Node> _specialTextNode;
    Ref<LocalizedText> _specialText;
    Ref<ParticleSystem> _newParticles;
    Ref<ParticleSystem> _epicParticles;
    Ref<ParticleSystem> _legendaryParticles;
    Ref<Node> _multiplierButtons;
    Ref<Text> _multiplyRewardsText;
    Ref<Node> _content;

    Inject<DeliveryRewardCard::Factory> _deliveryRewardCardFactory;
    Inject<DeliveryRewardUIController> _deliveryRewardUIController;
    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<ResourceManager> _resourceManager;
    Inject<AudioManager> _audioManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<ItemManager> _itemManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<CatManager> _catManager;
    Inject<DeviceManager> _deviceManager;
    Inject<StatisticsManager> _statisticsManager;
    /// An event's currency is named and counted only while the event runs.
    Inject<IGEventManager> _igEventManager{IfBound};
    bool EventIsRunning() const;
    /// The reveal's marks carry the id of the goal on the tutorial card; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
};

/// The whole screen's catcher: a tap hurries the reveal on, and a swipe up opens the basket.
class DeliveryRewardFastForwardButtron : public Component,
                                         public IPointerDownHandler,
                                         public IPointerUpHandler,
                                         public IPointerClickHandler,
                                         public IBeginDragHandler,
                                         public IDragHandler,
                                         public IEndDragHandler {
public:
    void SetDeliveryRewardUIBehaviour(Ref<DeliveryRewardUIBehaviour> screen) { _deliveryRewardUIBehvaiour = screen; }
    void FastForwardRewardCard();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    Ref<DeliveryRewardUIBehaviour> _deliveryRewardUIBehvaiour;
    Vec2 _startPosition;
    bool _dragging = false;
};

}  // namespace Purrlane
