/*
 * Runs one screen's scene through load, way in, way out and unload as routines started on a task
 * runner, with plain flags deciding which request may start. ShowUI and HideUI set those flags
 * before the first routine runs, so a second request in the same frame is already turned away. A
 * new show goes straight to the way in when the scene is loaded, loads it first when it isn't, and
 * waits when it is busy. The way out ends by clearing the flags, and an unload then resets the
 * rest.
 */
#include "shell/ui/screens/ui_scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

bool UISceneController::HandleOnBackButton() {
    // While the screen is still animating, HideUI drops the request, yet the key counts as used.
    if (!UIBehaviour || !IsShowing) return false;
    HideUI();
    return true;
}

void UISceneController::ShowUI(Callback<> onFinishedLoadingCallback) {
    // The waiting flag turns away a repeat during the wait too, when the end of a preload may
    // already have set IsShowing back to false.
    if (IsShowing || IsAnimatingIn || IsAnimatingOut || _isWaitingToShow) return;
    IsShowing = true;
    if (_backButtons) _backButtons->BringToFront(SceneName);
    IsAnimatingIn = true;
    // This test must come before IsLoaded, which is already true while the scene is still loading
    // and stays true until an unload ends.
    if (IsSceneBusy()) {
        TaskRunner::Run(this, ShowAfterTheSceneHasSettled(std::move(onFinishedLoadingCallback)));
    } else if (!IsLoaded) {
        TaskRunner::Run(this, LoadSceneAsyncAndAnimateIn(std::move(onFinishedLoadingCallback)));
    } else {
        onFinishedLoadingCallback();
        TaskRunner::Run(this, AnimateIn());
    }
}

Routine UISceneController::ShowAfterTheSceneHasSettled(Callback<> onFinishedLoadingCallback) {
    _isWaitingToShow = true;
    co_await Until([this] { return !IsSceneBusy(); });
    _isWaitingToShow = false;
    // A preload that ended meanwhile has hidden its root and cleared the flags.
    IsShowing = true;
    IsAnimatingIn = true;
    // After an unload the scene has to be loaded again; after a preload it is there and only the
    // way in is left.
    if (!IsLoaded) {
        co_await LoadSceneAsyncAndAnimateIn(std::move(onFinishedLoadingCallback));
    } else {
        onFinishedLoadingCallback();
        co_await AnimateIn();
    }
}

void UISceneController::HideUI(Callback<> onFinishedUnloadingCallback) {
    // A hide asked for during the load or the way in is dropped, and its callback runs although
    // the scene is still there.
    if (!IsShowing || IsAnimatingIn || IsAnimatingOut) return onFinishedUnloadingCallback();
    IsAnimatingOut = true;
    if (!ShouldKeepUILoadedWhenHiding || ForceUIUnloadOnNextHide) {
        TaskRunner::Run(this, AnimateOutAndUnloadSceneAsync(std::move(onFinishedUnloadingCallback)));
    } else {
        TaskRunner::Run(this, AnimateOut());
    }
}

void UISceneController::HandleOnRequestCloseUI() {
    HideUI();
}

Routine UISceneController::LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) {
    co_await LoadUISceneAsync(std::move(onFinishedLoadingCallback));
    co_await AnimateIn();
}

// A preload goes through the ordinary way out, so CleanUpBeforeHideUI runs and OnHidden is raised
// for a screen that was never shown.
Routine UISceneController::LoadSceneAsyncAndAnimateOut(Callback<> onFinishedLoadingCallback) {
    co_await LoadUISceneAsync(std::move(onFinishedLoadingCallback));
    co_await AnimateOut();
}

Routine UISceneController::AnimateIn() {
    // Without a root the flag is still cleared and OnShown raised, so the controller does not stay
    // stuck in its way in.
    if (UIBehaviour) co_await UIBehaviour->AnimateIn({});
    IsAnimatingIn = false;
    OnShown.Raise(*this);
}

Routine UISceneController::AnimateOut() {
    if (UIBehaviour) {
        UIBehaviour->CleanUpBeforeHideUI();
        co_await UIBehaviour->AnimateOut({});
    }
    // The flags are cleared before the event, so a listener may call ShowUI from it.
    IsAnimatingOut = false;
    IsShowing = false;
    OnHidden.Raise(*this);
}

Routine UISceneController::AnimateOutAndUnloadSceneAsync(Callback<> onFinishedUnloadingCallback) {
    // The root is doomed from here: a show asked for once it has hidden waits for the scene to go.
    _isUnloading = true;
    co_await AnimateOut();
    co_await UnloadUISceneAsync(std::move(onFinishedUnloadingCallback));
}

Routine UISceneController::LoadUISceneAsync(Callback<> onFinishedLoadingCallback) {
    // Set before the load starts, so that a second preload is refused; _hasArrived tells when the
    // scene is really there.
    IsLoaded = true;
    _hasArrived = false;
    co_await Scenes::Load(SceneName, LoadMode::Additive);
    _hasArrived = true;
    UIBehaviour = FindUIBehaviourInScene(SceneName);
    if (UIBehaviour) UIBehaviour->OnRequestCloseUI.Subscribe(this, &UISceneController::HandleOnRequestCloseUI);
    onFinishedLoadingCallback();
}

Routine UISceneController::UnloadUISceneAsync(Callback<> onFinishedUnloadingCallback) {
    _isUnloading = true;
    if (Scenes::Find(SceneName)) co_await Scenes::Unload(SceneName);
    // All of this is reset before the callback, so a show asked for from it starts a fresh load.
    _isUnloading = false;
    IsLoaded = false;
    _hasArrived = false;
    UIBehaviour = nullptr;
    onFinishedUnloadingCallback();
    ForceUIUnloadOnNextHide = false;
}

void UISceneController::LoadUIWithoutShowing(Callback<> onFinishedLoadingCallback) {
    if (IsLoaded) return;
    // Holding the runner keeps IsSceneBusy true through the preload's way out as well as its load.
    _preload = TaskRunner(this, LoadSceneAsyncAndAnimateOut(std::move(onFinishedLoadingCallback)));
}

void UISceneController::ForceUIReload() {
    if (IsShowing) {
        ForceUIUnloadOnNextHide = true;
    } else if (IsLoaded && !IsSceneBusy()) {
        TaskRunner::Run(this, UnloadUISceneAsync({}));
    }
}

Ref<UIBehaviour> UISceneController::FindUIBehaviourInScene(const std::string& sceneName) {
    if (const Ref<Scene> scene = Scenes::Find(sceneName)) {
        for (const Ref<Node>& root : scene->Roots()) {
            if (const auto found = root->GetComponentInChildren<Purrlane::UIBehaviour>(Include::Active)) return found;
        }
    }
    Log::Warning("Could not find UIBehaviour in scene {0}", sceneName);
    return {};
}

void UISceneController::InitialiseBackButton(BackButtonManager& backButtonManager, int priority) {
    // Without its name the screen could never be asked first, and would share its tag with every other nameless one.
    if (SceneName.empty()) Log::Error("A screen's back key is registered before its scene's name");
    _backButtons = backButtonManager;
    backButtonManager.AddBackButtonAction(SceneName, this, [this] { return HandleOnBackButton(); }, priority);
}

}  // namespace Purrlane
