#pragma once

#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"
#include "simulation/entities/map_context_switchable.h"

namespace Purrlane {

class BackButtonManager;
class LuckyCatUIBehaviour;
class MapContextSwitchableManager;

/// Opens and closes the lucky cat's screen. The screen loads, hidden, behind the cover of the first switch into the
/// lounge, and stays loaded afterwards; the back key leaves it alone while a draw is being shown.
class LuckyCatUIController : public UISceneController, public IMapContextSwitchable {
public:
    static constexpr const char* LuckyCatSceneName = "LuckyCatUI";

    bool HandleOnBackButton() override;
    void OnMapContextSwitchLoadingScreenShown(MapID) override {}
    void OnMapContextSwitchCompleted(MapID) override {}
    Routine OnMapContextSwitchLoadingScreenShownAsync(MapID targetMapID) override;
    bool ShouldWaitForContextSwitch() const override { return false; }

    /// The screen's root once its scene has loaded.
    Ref<LuckyCatUIBehaviour> Screen() const;

private:
    void OnInjected() override;
    void OnDestroy() override;

    std::string _sceneName = LuckyCatSceneName;
    Inject<BackButtonManager> _backButtonManager;
    Inject<MapContextSwitchableManager> _mapContextSwitchableManager;
};

}  // namespace Purrlane
