#pragma once

#include "engine/core/event.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;

/// The curtain that closes over the café before an advert, and opens again behind it.
class InterstitialUIBehaviour : public UIBehaviour {
public:
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

private:
    Inject<AudioManager> _audioManager;
};

/// Shows the curtain, and says when it has been closed long enough for the advert to follow.
class InterstitialUIController : public UISceneController {
public:
    /// How long the closed curtain waits before the advert.
    static constexpr float WaitBeforeAdvertSeconds = 1.5f;

    /// The curtain waits for its advert: the back key has nothing to close.
    bool HandleOnBackButton() override { return IsShowing; }

    Event<> OnReadyToShowInterstitial;

protected:
    Routine LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) override;

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
