#pragma once

#include <memory>
#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class CatSelectionUIController;
struct CatStationInstance;

/// Opens and closes the little panel of the cats waiting at a station, shown when a station is tapped or given a cat.
/// The station stays picked out in the lounge while it shows. The scene is loaded afresh for every showing.
class StationQueueUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPanel = "StationQueueUI";

    void ShowQueueUI(std::shared_ptr<CatStationInstance> station);
    /// Fills the panel again after a cat joined the queue; nothing while it is away.
    void RefreshQueueDisplay();
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// Also puts the cat picker away.
    void HandleOnRequestCloseUI() override;

    const std::shared_ptr<CatStationInstance>& ShownStation() const { return _stationInstance; }

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfPanel;
    std::shared_ptr<CatStationInstance> _stationInstance;
    Inject<BackButtonManager> _backButtonManager;
    Inject<CatSelectionUIController> _catSelectionUIController{IfBound};
};

}  // namespace Purrlane
