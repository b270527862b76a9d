#pragma once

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
    Inject<Purrlane::TapHint> TapHint;
    Inject<Purrlane::DragHint> DragHint;
    Inject<Purrlane::SoftGuidance> SoftGuidance;

private:
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<ModalDialogueManager> _modalDialogueManager{IfBound};
};

}  // namespace Purrlane
