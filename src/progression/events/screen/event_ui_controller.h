#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;

/// Opens and closes the event screen, the scene of the running timed event. The scene is loaded each time the screen
/// shows and unloaded once it hides, so every opening builds the panel afresh from the event's row and progress.
class EventUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfEventScreen = "EventUI";

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
