#pragma once

#include <memory>
#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class StationInventoryUIController;
class TooltipController;
struct CatStationInstance;

/// Opens and closes one lounge station's details: its level, its queue places and what the next level costs and
/// brings. The scene is loaded afresh for every showing.
class StationInfoUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "StationInfoUI";

    /// Shows the station; dropped while the screen already shows or moves.
    void ShowInfoPanel(std::shared_ptr<CatStationInstance> station);
    /// Closes the tooltips and refreshes the station list behind.
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;

    const std::shared_ptr<CatStationInstance>& ShownStation() const { return _stationInstance; }

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfPanel;
    std::shared_ptr<CatStationInstance> _stationInstance;
    Inject<StationInventoryUIController> _stationInventoryUIController;
    Inject<TooltipController> _tooltipController;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
