#pragma once

#include <memory>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class DoubleRewardEventPanel;
class IGEventManager;
class RegularEventUIBehaviour;
struct IGEventData;

/// Opens and closes the event screen, the scene of the running timed event. The scene is loaded each time the screen
/// shows and unloaded once it hides, so every opening builds the panel afresh from the event's row and progress.
class EventUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfEventScreen = "EventUI";

private:
    void OnInjected() override;

    Inject<IGEventManager> _igEventManager;
    Inject<BackButtonManager> _backButtonManager;
};

/// The event screen's content: the regular event's panel, or for the events that double a currency the panel that
/// says so. The screen closes when the event ends.
class EventUISceneBehaviour : public UIBehaviour {
public:
    void SetPanelForEventType();
    void HandleEventFinished(std::shared_ptr<IGEventData> row);
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;

    const Ref<RegularEventUIBehaviour>& RegularPanel() const { return _regularEventPanel; }
    const Ref<DoubleRewardEventPanel>& DoubleRewardPanel() const { return _doubleRewardEventPanel; }
    bool ShowsDoubleRewardPanel() const { return _showsDoubleReward; }

private:
    void OnInjected() override;
    void Awake() override;
    void OnDestroy() override;

    Ref<RegularEventUIBehaviour> _regularEventPanel;
    Ref<DoubleRewardEventPanel> _doubleRewardEventPanel;
    bool _showsDoubleReward = false;

    Inject<IGEventManager> _igEventManager;
};

}  // namespace Purrlane
