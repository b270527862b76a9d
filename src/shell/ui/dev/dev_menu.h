#pragma once

#include <string_view>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class DebugCommands;
class GlobalSettings;

/// One developer area of the settings window. On its first frame it shows itself only in a developer build with the
/// menu switched on, and then gives each of its buttons the command of the same name, exactly as written.
class DevMenu : public UIBehaviour {
public:
    /// The command of a button's name; empty for a name that has none.
    static std::string_view CommandFor(std::string_view buttonName);

private:
    void Start() override;
    void BindButtons();

    Inject<GlobalSettings> _globalSettings;
    Inject<DebugCommands> _debugCommands;
};

}  // namespace Purrlane
