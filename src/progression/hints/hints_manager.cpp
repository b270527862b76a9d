/*
 * Passes requests on to the drag hint and the soft guidance, either of which may be unbound, so
 * each call checks first; the guiding calls also ignore a null target.
 */
#include "progression/hints/hints_manager.h"

#include "progression/hints/drag_hint.h"
#include "progression/hints/soft_guidance.h"

namespace Purrlane {

void HintsManager::TryShowDragHint() {
    if (DragHint) DragHint->TryShow();
}

void HintsManager::ForceShowDragHint() {
    if (DragHint) DragHint->ForceShow();
}

void HintsManager::HideDragHint() {
    if (DragHint) DragHint->Hide();
}

void HintsManager::GuideTowards(NodeRef target) {
    if (SoftGuidance && target) SoftGuidance->SetTargetToGuideTowards(target);
}

void HintsManager::StopGuidingTowards(NodeRef target) {
    if (SoftGuidance && target) SoftGuidance->RemoveTargetToGuideTowards(target);
}

}  // namespace Purrlane
