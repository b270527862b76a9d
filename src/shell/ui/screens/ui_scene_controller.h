#pragma once

#include <string>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/task_runner.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class BackButtonManager;
class UIManager;

/// Opens and closes one screen, which is a scene of its own: it loads the scene the first time the screen is shown,
/// plays the screen's way in and out in order, and unloads it again unless the screen stays loaded. It lives for the
/// whole café scene. A request that comes while the screen is animating is dropped; one that comes while the scene is
/// still unloading, or still being preloaded, waits for that and then goes ahead.
class UISceneController : public Object {
public:
    static constexpr int ScreenBackPriority = 100;

    /// Closes a screen that is showing; true when the key was the screen's.
    virtual bool HandleOnBackButton();
    /// The callback runs once the root exists and before the way in starts.
    virtual void ShowUI(Callback<> onFinishedLoadingCallback = {});
    /// The callback runs after the scene has been unloaded, or at once when there is nothing to hide. A screen that
    /// stays loaded never runs it.
    virtual void HideUI(Callback<> onFinishedUnloadingCallback = {});
    virtual void HandleOnRequestCloseUI();

    /// Loads the scene and then lets the root hide itself, so that the first show needs no load.
    void LoadUIWithoutShowing(Callback<> onFinishedLoadingCallback = {});
    /// The next show loads the scene afresh.
    void ForceUIReload();
    /// The first screen root on one of the scene's top nodes or their active descendants.
    static Ref<UIBehaviour> FindUIBehaviourInScene(const std::string& sceneName);
    /// Registers `HandleOnBackButton` under `SceneName`, which must be set first. Each show then asks this screen
    /// first among the screens of its priority.
    void InitialiseBackButton(BackButtonManager& backButtonManager, int priority);

    bool IsAnimating() const { return IsAnimatingIn || IsAnimatingOut; }

    std::string SceneName;
    Ref<UIBehaviour> UIBehaviour;
    bool IsLoaded = false;
    bool IsShowing = false;
    bool IsAnimatingIn = false;
    bool IsAnimatingOut = false;
    bool ShouldKeepUILoadedWhenHiding = false;
    bool ForceUIUnloadOnNextHide = false;
    Event<UISceneController&> OnShown;
    Event<UISceneController&> OnHidden;

protected:
    virtual Routine LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback);
    virtual Routine LoadSceneAsyncAndAnimateOut(Callback<> onFinishedLoadingCallback);
    virtual Routine AnimateOut();
    virtual Routine LoadUISceneAsync(Callback<> onFinishedLoadingCallback);
    virtual Routine UnloadUISceneAsync(Callback<> onFinishedUnloadingCallback);
    Routine AnimateIn();
    Routine AnimateOutAndUnloadSceneAsync(Callback<> onFinishedUnloadingCallback);

    Inject<UIManager> _uiManager;

private:
    /// Waits for an unload or a preload that is under way, and then shows the screen.
    Routine ShowAfterTheSceneHasSettled(Callback<> onFinishedLoadingCallback);
    bool IsSceneBusy() const { return _isUnloading || _preload.IsRunning() || (IsLoaded && !_hasArrived); }

    TaskRunner _preload;
    /// Where the screen's back key is, once it has one.
    Ref<BackButtonManager> _backButtons;
    bool _hasArrived = false;
    bool _isUnloading = false;
    bool _isWaitingToShow = false;
};

}  // namespace Purrlane
