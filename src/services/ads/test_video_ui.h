#pragma once

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class IRewardedVideoService;
class InputBlockerManager;
class LocalizationManager;
class TestVideoService;

/// The card of a test video: a little film of the café that fills its bar in five seconds, over a dimmed game. It
/// says plainly that it is a test, and its cross or the back key closes it before the reward.
class TestVideoUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;

    /// Plays from the start; `onDone` hears true at the end, false when the player closed it.
    void Play(Callback<bool> onDone);
    void Close();

private:
    Routine PlayFilm();
    void Done(bool watched);
    void ShowSecondsLeft(float seconds);

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<LocalizationManager> _localizationManager;
    Callback<bool> _onDone;
    RoutineHandle _film;
    bool _hasBlocker = false;
};

/// Shows the card whenever the desktop's test video service plays a video; idle behind any other ad service.
class TestVideoUIController : public UISceneController {
public:
    bool HandleOnBackButton() override;

private:
    void OnInjected() override;
    void Play(const std::string& placement);
    void HandleDone(bool watched);
    Routine HideOnceArrived();
    Routine PlayOnceHidden();

    Inject<BackButtonManager> _backButtonManager;
    Inject<IRewardedVideoService> _service;
    TestVideoService* _testService = nullptr;
};

}  // namespace Purrlane
