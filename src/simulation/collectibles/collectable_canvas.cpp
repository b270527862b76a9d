#include "simulation/collectibles/collectable_canvas.h"

namespace Purrlane {

REGISTER_COMPONENT(CollectableCanvas);

}  // namespace Purrlane
