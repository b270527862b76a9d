#pragma once

#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class IRewardedVideoService;
class TestVideoService;

/// The desktop's test advert: a full-screen test card that says plainly it stands in for an advert. Its cross or the
/// back key closes it.
class TestInterstitialUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void Close() { TriggerOnRequestCloseUI(); }

private:
    Inject<AudioManager> _audioManager;
};

/// Shows the test advert whenever the desktop's test video service shows an interstitial; idle behind any other ad
/// service.
class TestInterstitialUIController : public UISceneController {
public:
    /// The advert covers everything, dialogues too.
    static constexpr int AdvertBackPriority = 500;

    bool HandleOnBackButton() override;
    void HandleOnRequestCloseUI() override;

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
    Inject<IRewardedVideoService> _service;
    TestVideoService* _testService = nullptr;
};

}  // namespace Purrlane
