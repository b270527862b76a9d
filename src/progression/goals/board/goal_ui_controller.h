#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_menu_controller.h"

namespace Purrlane {

class HubPanelUIBehaviour;
class InputBlockerManager;
class QuillmoorGameShelfController;

/// Shows and hides the hub's panel of news and goals, with the world blocked behind it, and the shelf of our other
/// games beside it.
class GoalUIController : public UIMenuController {
public:
    void ShowMenu() override;
    void HideMenu() override;
    /// Activates or deactivates the panel's object.
    void SetGoalsVisible(bool visible);
    /// The shelf is shown and hidden with the panel.
    void SetReferences(Ref<HubPanelUIBehaviour> hubPanel, Ref<QuillmoorGameShelfController> shelfController);

    Ref<HubPanelUIBehaviour> HubPanel() const { return _hubPanel; }

private:
    Ref<HubPanelUIBehaviour> _hubPanel;
    Ref<QuillmoorGameShelfController> _shelfController;
    Inject<InputBlockerManager> _inputBlockerManager;
};

}  // namespace Purrlane
