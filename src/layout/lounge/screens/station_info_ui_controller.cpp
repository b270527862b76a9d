/*
 * Opens the details panel for one station and closes it again. The station is stored before ShowUI
 * because the panel is filled from that field in the callback; closing clears the tooltips and
 * redraws the cards before the base class takes over.
 */
#include "layout/lounge/screens/station_info_ui_controller.h"

#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_info_ui.h"
#include "layout/lounge/screens/station_inventory_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/tooltips/tooltip_controller.h"

namespace Purrlane {

void StationInfoUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void StationInfoUIController::ShowInfoPanel(std::shared_ptr<CatStationInstance> station) {
    // Leaving before the assignment keeps _stationInstance matching the station the open panel was
    // asked to show.
    if (IsShowing || IsAnimating()) return;
    _stationInstance = std::move(station);
    ShowUI({this, [this] {
                if (const auto panel = UIBehaviour.As<StationInfoUIBehaviour>()) panel->PopulatePanel(_stationInstance);
            }});
}

void StationInfoUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    _tooltipController->HideAllTooltips();
    _stationInventoryUIController->RefreshCards();
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

}  // namespace Purrlane
