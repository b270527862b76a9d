#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class DataManager;
class InputBlockerManager;
class InventoryManager;
class LocalizationManager;
class LoungeSetFurnitureManager;
class LuckyCatUIController;
class ResourceManager;
class StationInfoDisableableButtonBehaviour;

/// Opens the lounge piece that the lucky cat's draws are counting toward. Built afresh at every show.
class LoungeRewardUIController : public UISceneController {
public:
    static constexpr const char* LoungeRewardSceneName = "LoungeRewardUI";

    /// After the hide the lucky cat's reward icon catches up with the claim.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

private:
    void OnInjected() override;

    std::string _sceneName = LoungeRewardSceneName;
    Inject<BackButtonManager> _backButtonManager;
    Inject<LuckyCatUIController> _luckyCatUIController{IfBound};
};

/// The next lounge piece, the draws made toward it and, once there are enough, the button that claims it.
class LoungeRewardUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    void CleanUpBeforeHideUI() override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void PopulatePanel();
    void OnClaimButtonTapped();
    void InputBlockerHideHandler();

    Ref<Text> TitleText() const { return _titleText; }
    Ref<Text> RewardNameText() const { return _rewardNameText; }
    Ref<Text> RollCountText() const { return _rollCountText; }
    Ref<Node> ClaimButtonNode() const { return _claimButtonNode; }
    bool IsClaimEnabled() const;

private:
    void Awake() override;
    void Start() override;

    Ref<Text> _titleText;
    Ref<Text> _rewardNameText;
    Ref<Image> _rewardImage;
    Ref<Node> _claimButtonNode;
    Ref<StationInfoDisableableButtonBehaviour> _claimButton;
    Ref<Text> _rollCountText;
    Ref<Image> _rollCountIcon;
    Ref<ParticleSystem> _claimParticles;

    Inject<InventoryManager> _inventoryManager;
    Inject<DataManager> _dataManager;
    Inject<LoungeSetFurnitureManager> _loungeSetFurnitureManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<InputBlockerManager> _inputBlockerManager;
};

}  // namespace Purrlane
