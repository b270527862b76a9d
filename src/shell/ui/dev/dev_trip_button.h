#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;

/// A developer's button in the café, there only with `--dev`: a tap throws, as a fault of the game would, so that the
/// alert, the crash report and the fresh start that follow can be seen.
class DevTripButton : public Component {
public:
    static constexpr const char* TripMessage = "The café tripped over a sleeping tail, as a developer asked";

    void Actions(ActionList& actions) override;

private:
    void Start() override;

    Inject<GlobalSettings> _globalSettings;
};

}  // namespace Purrlane
