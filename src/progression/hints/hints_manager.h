#pragma once

#include "engine/core/container.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DragHint;
class FurnitureManager;
class ModalDialogueManager;
class SoftGuidance;
class TapHint;

/// Where the game finds the hints of the world: the tap hint under a waiting customer, the drag hint over a strip's
/// first card, and the soft guidance at the screen's edges.
class HintsManager : public Object {
public:
    /// The drag hint's wishes, for the strips and the cats; nothing where the scene has no hints.
    void TryShowDragHint();
    void ForceShowDragHint();
    void HideDragHint();
    /// The edge arrows' targets.
    void GuideTowards(Ref<Node> target);
    void StopGuidingTowards(Ref<Node> target);

    // Rooms for developers may go without them.
    Inject<Purrlane::TapHint> TapHint{IfBound};
    Inject<Purrlane::DragHint> DragHint{IfBound};
    Inject<Purrlane::SoftGuidance> SoftGuidance{IfBound};

private:
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<ModalDialogueManager> _modalDialogueManager{IfBound};
};

}  // namespace Purrlane
