#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class HUDUIController;
class SnapshotUIBehaviour;

/// Opens and closes snapshot mode, the screen that lays a movable camera frame over the café. The HUD is hidden for as
/// long as the screen is loaded. The rest of the game listens here: `IsShowing`, `OnShown` and `OnHidden` for the mode
/// itself, and `OnSnapshotReady` and `OnSnapshotComplete` around each capture, while which every overlay hides.
class SnapshotModeUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfSnapshotMode = "SnapshotModeUI";
    static constexpr const char* BackActionTag = "Camera";
    static constexpr int BackPriority = 150;

    /// Hides a showing screen and answers true, but during a capture only answers true; otherwise the key passes on.
    bool HandleBackButton();
    bool HandleOnBackButton() override { return HandleBackButton(); }

    /// The screen's content while it is loaded, else none.
    Ref<SnapshotUIBehaviour> Content() const;

    /// Raised as a capture starts: overlays hide.
    Event<> OnSnapshotReady;
    /// Raised once the picture is written (or its writing failed): overlays come back. True for a panorama.
    Event<bool> OnSnapshotComplete;

protected:
    Routine LoadUISceneAsync(Callback<> onFinishedLoadingCallback) override;
    Routine UnloadUISceneAsync(Callback<> onFinishedUnloadingCallback) override;

private:
    void OnInjected() override;
    void HandleUIOnSnapshotReady();
    void HandleUIOnSnapshotComplete(bool fullCafe);

    Ref<SnapshotUIBehaviour> _subscribedContent;
    Inject<BackButtonManager> _backButtonManager;
    /// Rooms for developers show no HUD.
    Inject<HUDUIController> _hudUIController{IfBound};
};

}  // namespace Purrlane
