#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class InputBlockerManager;

/// Puts a darkening blocker in front of everything, or takes it away again.
class ToggleInputBlockerButton : public Component {
public:
    void Actions(ActionList& actions) override;
    void OpenInputBlocker();

private:
    Inject<InputBlockerManager> _inputBlockerManager;
};

/// The help button of the login screen: before login the help desk can only be reached in the browser.
class StandaloneHelpButton : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void OpenFAQ();
    /// Shows the button when `hidden` is true; its callers are written for that.
    void SetHidden(bool hidden);

private:
    /// The help desk's public page of frequent questions; one that starts with "/" is on the game's server.
    std::string _faqUrl;
    Inject<std::string> _serverUrl{"ServerURL"};
};

}  // namespace Purrlane
