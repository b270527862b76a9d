#pragma once

#include <array>
#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class CustomerManager;
class InputBlockerManager;
class LocalizationManager;
class LocalizedText;
class TraitUIDisplay;
class VIPPortraitDirectory;
struct VIPCustomerData;
struct VIPCustomerInstance;

/// Opens a VIP's page from the VIP album: its portrait, what the player has found out of its wishes and as much of
/// its story as those have unlocked.
class VIPInfoUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfInfo = "VIPInfoUI";

    void ShowInfoPanel(std::shared_ptr<VIPCustomerInstance> vip, std::shared_ptr<VIPCustomerData> row);

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfInfo;
    std::shared_ptr<VIPCustomerInstance> _vipInstance;
    std::shared_ptr<VIPCustomerData> _vipData;
    Inject<BackButtonManager> _backButtonManager;
};

/// The VIP's page. A tap beside it closes it.
class VIPInfoUIBehaviour : public UIBehaviour {
public:
    static constexpr int Paragraphs = 4;
    static constexpr float BlockerFadeSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    /// Fills the page; the controller calls it once the scene has loaded.
    void PopulatePanel(std::shared_ptr<VIPCustomerInstance> vip, std::shared_ptr<VIPCustomerData> row);
    void InputBlockerHideHandler();
    void CleanUpBeforeHideUI() override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    std::shared_ptr<Purrlane::VIPCustomerInstance> VIPCustomerInstance;
    std::shared_ptr<Purrlane::VIPCustomerData> VIPCustomerData;

private:
    void FillPanel();

    Ref<Text> _nameText;
    Ref<Text> _jobTitleText;
    Ref<Text> _aboutTitleText;
    Ref<Image> _portrait;
    Ref<Node> _doubleBadge;
    std::array<Ref<TraitUIDisplay>, Paragraphs> _traits;
    std::array<Ref<LocalizedText>, Paragraphs> _paragraphs;
    Ref<Node> _unlockPrompt;
    bool _isBlocking = false;

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<CustomerManager> _customerManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<VIPPortraitDirectory> _portraitDirectory;
};

}  // namespace Purrlane
