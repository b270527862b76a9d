#include "shell/app/routine_host.h"

namespace Purrlane {

REGISTER_COMPONENT(RoutineHost);
REGISTER_COMPONENT(RoutineRunner);

}  // namespace Purrlane
