#include "progression/events/screen/event_ui_controller.h"

#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

void EventUIController::OnInjected() {
    SceneName = SceneNameOfEventScreen;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

}  // namespace Purrlane
