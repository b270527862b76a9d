/*
 * Registers the empty marker components, which add no behaviour of their own.
 */
#include "simulation/entities/entity_groups.h"

namespace Purrlane {

REGISTER_COMPONENT(CatsRoot);
REGISTER_COMPONENT(CustomersRoot);
REGISTER_COMPONENT(EffectsRoot);
REGISTER_COMPONENT(HintsRoot);
REGISTER_COMPONENT(MiscInteractiblesRoot);

}  // namespace Purrlane
