/*
 * Throws a runtime_error from its Trip action, on a button that is active only while the developer
 * menu is enabled.
 */
#include "shell/ui/dev/dev_trip_button.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

REGISTER_COMPONENT(DevTripButton);

void DevTripButton::Actions(ActionList& actions) {
    actions("Trip", this, [] { throw std::runtime_error(TripMessage); });
}

void DevTripButton::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

}  // namespace Purrlane
