/*
 * Shows or hides the hint through its widget base, then sets its own node's renderer to match.
 */
#include "progression/hints/hint_base.h"

#include "engine/render/renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(HintBase);

void HintBase::SetDisplayWidget(bool active) {
    BehaviourWidget::SetDisplayWidget(active);
    if (const Ref<Renderer> own = GetNode().GetComponent<Renderer>()) own->SetEnabled(active);
}

}  // namespace Purrlane
