#pragma once

#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class StationInfoUIController;

/// Opens and closes the list of lounge stations, the menu bar's screen in the lounge. Its cards are made once, so the
/// scene stays loaded while the list is away.
class StationInventoryUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfList = "StationInventoryUI";

    /// Closes a station's details first, when they show.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// Fills the cards again while the list shows; nothing while it is away.
    void RefreshCards();

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfList;
    Inject<StationInfoUIController> _stationInfoUIController;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
