/*
 * Declares the controller that ties a menu's behaviour to its shown state, its events and the back
 * button. SetUIBehaviour has to come before the first ShowMenu.
 */
#pragma once

#include <string>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class BackButtonManager;

/// Shows and hides a menu that lives inside a scene that is already loaded.
class UIMenuController : public Object {
public:
    // True when it has called HideMenu, false when the menu was not showing.
    virtual bool HandleOnBackButton();
    virtual void HideMenu();
    virtual void ShowMenu();
    virtual void Hide() {}

    void SetUIBehaviour(Ref<UIBehaviour> uiBehaviour) { UIBehaviour = uiBehaviour; }
    void InitialiseBackButton(BackButtonManager& backButtonManager, const std::string& menuName, int priority);

    Ref<UIBehaviour> UIBehaviour;
    bool IsShowing = false;
    Event<UIMenuController&> OnShown;
    Event<UIMenuController&> OnHidden;

protected:
    Ref<BackButtonManager> _backButtonManager;

private:
    // Kept so that every ShowMenu can bring the same back action to the front.
    std::string _backTag;
};

}  // namespace Purrlane
