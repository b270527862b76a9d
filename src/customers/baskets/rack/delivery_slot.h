#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

class TutorialUIController;
class AudioManager;
class DataManager;
class DeliveryContentsInfo;
class DeliveryManager;
class DeliveryRewardUIController;
class InventoryManager;
class LocalizationManager;
class LocalizedText;
class ModalDialogueManager;
class ResourceManager;
class StatisticsManager;
class VideoPlayer;
struct DeliveryInstance;
struct VideoEventArgs;

/// The four faces of a basket card.
enum class DeliverySlotView { Default, CountingDown, Openable, InstantOpen };

/// One basket on the rack. Its front shows the basket waiting with its duration, counting down with the ways to
/// hurry it, or arrived and shaking to be collected; turned over, it lists what is inside and offers to start it.
class DeliverySlot : public Component {
public:
    class Factory;

    static constexpr const char* HURRY_BASKET_TAG = "HURRY_BASKET_TAG";
    static constexpr const char* VIDEO_ERROR_TITLE_LOCALISATION_KEY = "SHOP_ERROR_TITLE";
    static constexpr const char* VIDEO_HURRY_MINUTES_LOCALISATION_KEY = "TIME_MINUTES_SHORT";
    static constexpr const char* VIDEO_HURRY_WATCH_LOCALISATION_KEY = "AD_WATCH";
    static constexpr const char* VIDEO_HURRY_OPEN_LOCALISATION_KEY = "DELIVERY_HURRY";
    /// The player level from which gems can hurry a basket and the open-early price shows.
    static constexpr float HURRY_LEVEL_REQ = 3.0f;
    static constexpr float HurryConfirmSeconds = 2.5f;
    static constexpr float HurryConfirmFloat = 100;
    static constexpr float HurryConfirmRaise = 0.5f;
    /// The gem hurry goes once this little is left.
    static constexpr int HurryHiddenAtSeconds = 10;
    static constexpr float FlipSeconds = 0.2f;
    static constexpr float ShakeDegrees = 3;
    static constexpr float ShakeStepSeconds = 0.25f;
    static constexpr Vec2 HurryButtonBeside{-60, -13};
    static constexpr Vec2 HurryButtonAlone{0, -13};

    ~DeliverySlot() override;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    /// What the card's buttons do: start it when turned over, else collect, hurry or turn it.
    void HandleInput();
    void StartDeliveryCountdown();
    void CollectDelivery();
    void TryToHurryDelivery();
    void HandleHurryVideoInput();
    void ToggleMoreInfo();
    void RefreshSlotCard();
    void SetView(DeliverySlotView view);
    /// Turns to the front, with the turn when the card is on the screen.
    void ShowFront();
    /// The gem price of the rest of the countdown; at least 1.
    int HurryPrice() const;
    /// The gems the whole countdown would cost, boost or not.
    int OpenEarlyPrice() const;

    bool IsShowingBack() const;
    DeliverySlotView View() const { return _view; }
    bool HurryConfirmPending() const { return hurryConfirm; }

    std::shared_ptr<DeliveryInstance> DeliveryInstance;
    Event<DeliverySlot&> OnCardActivelyFlipped;
    Color TimerColour;
    Color NormalColour;

protected:
    void OnInjected() override;
    void Awake() override;
    void Update() override;

private:
    void FindParts();
    void SetToDefaultView();
    void SetToCountingDownView();
    void SetToOpenableView();
    void SetToInstantOpenView();
    void ShowVideoHurry(bool show);
    void SwapSides(bool back);
    void RunDeliveryTimer();
    void HandleVideoFinished(const VideoEventArgs& args);
    void ShowVideoError(int result);
    Routine FlipCard(bool flipToInfo);
    Routine ShakeBasket();
    Routine WaitToRevertHurryStatus(float duration);
    std::string Tutorial() const;

    bool hurryConfirm = false;
    bool _selectedHurryBasket = false;
    bool _setupComplete = false;
    DeliverySlotView _view = DeliverySlotView::Default;

    Ref<Node> _deliveryTimer;
    Ref<Text> _deliveryTimerText;
    Ref<Image> _basketArrived;
    Ref<ParticleSystem> _basketShakeParticles;
    Ref<Node> _tapToCollect;
    Ref<Node> _arrivesIn;
    Ref<Text> _countingTimer;
    Ref<Node> _tapToConfirm;
    Ref<Node> _root;
    Ref<Node> _deliveryImage;
    Ref<Node> _rope;
    Ref<Node> _front;
    Ref<Node> _back;
    Ref<Text> _rarityText;
    Ref<LocalizedText> _rarityLabel;
    Ref<Image> _basket;
    Ref<Node> _onItsWay;
    Ref<Node> _hurryButton;
    Ref<Text> _hurryCost;
    Ref<Node> _videoHurryButton;
    Ref<Text> _videoHurryTime;
    Ref<Text> _videoHurryWatch;
    Ref<Node> _startButton;
    Ref<Node> _openEarly;
    Ref<Text> _openEarlyCost;
    Ref<DeliveryContentsInfo> _contentsInfo;
    Ref<FloatyTextBehaviour> _hurryConfirmFloatyText;
    RoutineHandle _cardRoutine;

    Inject<DeliveryManager> _deliveryManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<AudioManager> _audioManager;
    /// The goal on the tutorial card, which the slot's marks carry; rooms for developers have none.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<Engine::Factory<DeliveryContentsInfo>> _contentsInfoFactory;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<DeliveryRewardUIController> _deliveryRewardUIController;
};

/// Makes a basket card from the template "DeliverySlot".
class DeliverySlot::Factory : public Engine::Factory<DeliverySlot> {
public:
    using Engine::Factory<DeliverySlot>::Factory;

    Ref<DeliverySlot> Create(NodeRef parent, std::shared_ptr<Purrlane::DeliveryInstance> basket);
};

/// The card of an empty rack slot; the first one can offer a basket for a watched video.
class DeliverySlotPlaceHolder : public Component {
public:
    class Factory;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void SetVideoBonusActive(bool active);
    void SetCallbackRef(std::function<void()> callback) { _watchButtonCallback = std::move(callback); }
    /// The video offer's watch button.
    void OnWatchButton();

    /// 1-based.
    int slot = 0;
    bool VideoBonusActive = false;

protected:
    void Awake() override;

private:
    Ref<Node> _videoBonus;
    std::function<void()> _watchButtonCallback;
};

class DeliverySlotPlaceHolder::Factory : public Engine::Factory<DeliverySlotPlaceHolder> {
public:
    using Engine::Factory<DeliverySlotPlaceHolder>::Factory;

    Ref<DeliverySlotPlaceHolder> Create(NodeRef parent, int slotNumber);
};

}  // namespace Purrlane
