/*
 * Wraps the loading of the snapshot screen: the HUD goes before the scene loads and returns after
 * it has unloaded. In between, the controller passes on the capture events of the screen's
 * content, so listeners can subscribe here while no screen is loaded.
 */
#include "minigames/snapshots/snapshot_mode_ui_controller.h"

#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void SnapshotModeUIController::OnInjected() {
    SceneName = SceneNameOfSnapshotMode;
    _backButtonManager->AddBackButtonAction(BackActionTag, this, [this] { return HandleBackButton(); }, BackPriority);
}

bool SnapshotModeUIController::HandleBackButton() {
    if (!IsShowing) return false;
    // A capture has hidden the café's overlays, and only its end brings them back: the key waits for it.
    if (const Ref<SnapshotUIBehaviour> content = Content(); content && content->IsCapturing()) return true;
    HideUI();
    return true;
}

Ref<SnapshotUIBehaviour> SnapshotModeUIController::Content() const {
    // Looked up anew on each call, so callers have to expect null whenever the screen isn't there.
    return UIBehaviour ? UIBehaviour->GetNode().GetComponent<SnapshotUIBehaviour>() : nullptr;
}

Routine SnapshotModeUIController::LoadUISceneAsync(Callback<> onFinishedLoadingCallback) {
    if (_hudUIController) _hudUIController->SetHUDVisible(false);
    co_await UISceneController::LoadUISceneAsync(std::move(onFinishedLoadingCallback));
    // The content can be found only once the base class has finished loading the scene.
    if (const Ref<SnapshotUIBehaviour> content = Content()) {
        content->OnSnapshotReady.Subscribe(this, &SnapshotModeUIController::HandleUIOnSnapshotReady);
        content->OnSnapshotComplete.Subscribe(this, &SnapshotModeUIController::HandleUIOnSnapshotComplete);
        // Kept so that unloading unsubscribes from this very object, without having to find it
        // again.
        _subscribedContent = content;
    }
}

Routine SnapshotModeUIController::UnloadUISceneAsync(Callback<> onFinishedUnloadingCallback) {
    // Done before the base class unloads the scene, while the content is still there to
    // unsubscribe from.
    if (_subscribedContent) {
        _subscribedContent->OnSnapshotReady.Unsubscribe(this);
        _subscribedContent->OnSnapshotComplete.Unsubscribe(this);
    }
    _subscribedContent = nullptr;
    co_await UISceneController::UnloadUISceneAsync(std::move(onFinishedUnloadingCallback));
    // Waits for the unloading to end, so the HUD doesn't come back over a screen that is still
    // there.
    if (_hudUIController) _hudUIController->SetHUDVisible(true);
}

void SnapshotModeUIController::HandleUIOnSnapshotReady() {
    if (OnSnapshotReady.HasSubscribers()) OnSnapshotReady.Raise();
}

void SnapshotModeUIController::HandleUIOnSnapshotComplete(bool fullCafe) {
    if (OnSnapshotComplete.HasSubscribers()) OnSnapshotComplete.Raise(fullCafe);
}

}  // namespace Purrlane
