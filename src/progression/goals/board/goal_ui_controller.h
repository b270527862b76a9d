#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_menu_controller.h"

namespace Purrlane {

class HubPanelUIBehaviour;
class InputBlockerManager;

/// Shows and hides the hub's panel of news and goals, with the world blocked behind it.
class GoalUIController : public UIMenuController {
public:
    void ShowMenu() override;
    void HideMenu() override;
    /// Activates or deactivates the panel's object.
    void SetGoalsVisible(bool visible);
    void SetReferences(Ref<HubPanelUIBehaviour> hubPanel);
    // TODO(QuillmoorGameShelfController): SetReferences also takes the shelf's controller, shown and hidden with the
    // panel

    Ref<HubPanelUIBehaviour> HubPanel() const { return _hubPanel; }

private:
    Ref<HubPanelUIBehaviour> _hubPanel;
    Inject<InputBlockerManager> _inputBlockerManager;
};

}  // namespace Purrlane
