/*
 * Declares the window content as one component that holds the running game, the nodes it draws
 * with and the state of the chest panel. The controller calls a Setup method and later passes on
 * the win and the hints, while the two Animate routines start the game and tear it down. The
 * panel's mode, price and offer count belong together: ShowExtraUI resets them, and
 * ShowVideoButton and the button's click move them on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_type.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"

namespace Purrlane {

class AudioManager;
class CollectibleManager;
class CurrencyFeedbackManager;
class DataManager;
class InputBlockerManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class MapContextManager;
class MGCompartment;
class MinigameBase;
class MinigameFactories;
class MinigameManager;
class MinigameOpenCompartments;
class ResourceManager;
class VideoPlayer;
class WorldManager;
struct CatInstance;
struct CustomerInstance;
struct MinigameInitiatorInstance;
struct VideoEventArgs;

/// The minigame window's content: it builds the asked-for game into its masked play area, shows the title, the
/// progress circle and the guidance line, plays the win with its tokens, and carries the reward chest's panel.
class MinigameContainer : public UIBehaviour {
public:
    // In seconds. Update reads this constant and not SecondsBeforeGuidance in MinigameBase, so
    // changing only the other one does not move the moment the line appears.
    static constexpr double TimeUntilShowSoftGuidence = 5;
    static constexpr Vec2 CollectibleOffset{0, -0.28f};
    // Seconds for the way in and for the way out alike.
    static constexpr float EntryDuration = 0.5f;
    static constexpr float DimmedRewardAlpha = 0.3f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    // The three Setup methods build only while no game is active; a call during a running game
    // leaves that game and its host alone.
    void SetupCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type);
    void SetupCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type);
    void SetupMinigameWithInitiator(std::shared_ptr<MinigameInitiatorInstance> initiator);
    void SetTitleTextActive(bool active);
    void UpdateSoftGuidanceText(const std::string& key);
    void SuccessEffectAndGiveRewardAndHide();

    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;

    // The reward chest's panel.
    void GiveMinigameAccessToContainer();
    // Skips a compartment that has no RewardInstance or whose UIIndex has no slot in the panel.
    void SetupExtraUIRewards(const std::vector<Ref<MGCompartment>>& compartments);
    void ShowExtraUI();
    void HideVideoMGExtraUI();
    // The cost is in HC and is remembered even when the button offers a video.
    void ShowVideoButton(int cost);
    void ShowCloseButton();
    // A slot outside the panel, a negative one included, is ignored.
    void DimCollectedReward(int slot);
    void VideoButtonClicked();
    void CloseButtonClicked();
    // Raised after a gem payment or a rewarded video, not at the mere press that starts a video.
    Event<> OnVideoButtonPressed;
    Event<> OnCloseButtonPressed;

    // Empty before a Setup call, after a failed build and once AnimateOut has finished.
    Ref<MinigameBase> ActiveMinigame() const { return _activeMinigame; }
    MinigameType CurrentType() const { return _minigameType; }
    bool IsSoftGuidanceShown() const;
    bool IsSuccessPlaying() const { return _isSuccessPlaying; }
    /// The chest panel's state, for the chest and for tests.
    bool IsVideoMode() const { return _videoMode; }
    int CostOfVideoButton() const { return _costOfVideoButton; }
    Ref<Node> WatchVideoButton() const { return _watchVideoButton; }
    Ref<Node> CloseMGButton() const { return _closeMGButton; }
    Ref<Text> VideoButtonText() const { return _videoButtonText; }
    const std::vector<Ref<Image>>& RewardIcons() const { return _rewardIcons; }

private:
    void OnInjected() override;
    void Awake() override;
    void Update() override;
    void FindParts();
    void BuildMinigame(const std::string& game);
    void BuildCustomerMinigame(std::shared_ptr<CustomerInstance> customer, MinigameType type);
    void BuildCatMinigame(std::shared_ptr<CatInstance> cat, MinigameType type);
    void BuildInitiatorMinigame(std::shared_ptr<MinigameInitiatorInstance> initiator);
    Routine PlaySuccess();
    void GiveTokenReward();
    void SetHCOnButton();
    void HandleVideoFinished(const VideoEventArgs& args);

    // Built under _mask; its node is destroyed at the end of AnimateOut.
    Ref<MinigameBase> _activeMinigame;
    // Brush is just a starting value. After a failed build this still holds the type that was
    // asked for.
    MinigameType _minigameType = MinigameType::Brush;
    Inject<MinigameFactories> _games;
    Inject<AudioManager> _soundManager;
    Inject<DataManager> _dataManager;
    Inject<CollectibleManager> _collectibleManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<WorldManager> _worldManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<MinigameManager> _minigameManager;
    Inject<ResourceManager> _resourceManager;
    Inject<ItemManager> _itemManager;
    Inject<VideoPlayer> _videoPlayer;
    Inject<CurrencyFeedbackManager> _currencyFeedbackManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<MapContextManager> _mapContextManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<Camera> _mainCamera;

    Ref<Node> _mask;
    Ref<Image> _floorImage;
    Ref<Node> _titleText;
    Ref<Text> _titleLabel;
    // The node is switched on and off, while the label inside it takes the text key.
    Ref<Node> _softGuidanceText;
    Ref<LocalizedText> _softGuidanceLabel;
    Ref<Node> _successText;
    Ref<LocalizedText> _successLabel;
    Ref<ParticleSystem> _particleEffect1;
    Ref<ParticleSystem> _particleEffect2;
    Ref<Image> _progressCircleFill;
    Ref<Image> _progressCircleFillBacking;
    Ref<Image> _progressCircleFillGlowEdges;
    Ref<Image> _progressCircleFillGlow;
    Ref<Node> _inputBlocker;
    // Never empty after FindParts, which falls back to the root node.
    Ref<Node> _content;
    bool _isSuccessPlaying = false;

    // The chest panel.
    Ref<Node> _videoMinigameExtraUI;
    Ref<Node> _watchVideoButton;
    Ref<LocalizedText> _extraRewardText;
    Ref<Image> _videoButtonIcon;
    Ref<Text> _videoButtonText;
    Color _videoButtonTextColour = Color::White();
    Ref<Node> _closeMGButton;
    // Three lists with one shared index per reward slot. Single entries can be empty references,
    // so each needs a test before use.
    std::vector<Ref<Image>> _rewardIcons;
    std::vector<Ref<Image>> _rewardStars;
    std::vector<Ref<Text>> _rewardAmounts;
    // When true, the next click plays a video; when false, it spends _costOfVideoButton.
    bool _videoMode = true;
    int _costOfVideoButton = 0;
    // Offers made since ShowExtraUI; only at 0 can ShowVideoButton offer a video.
    int _compartmentsOpened = 0;
};

}  // namespace Purrlane
