/*
 * Registers the bubble as a component; its tap handling is inline.
 */
#include "simulation/sessions/simple_clickable_thought_bubble.h"

namespace Purrlane {

REGISTER_COMPONENT(SimpleClickableThoughtBubble);

}  // namespace Purrlane
