#pragma once

#include "engine/core/event.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

/// A bubble that only says it was tapped, for whoever listens.
class SimpleClickableThoughtBubble : public InteractableBehaviour {
public:
    void OnTapEnd(PointerEvent& event) override { OnTapped.Raise(event); }

    Event<PointerEvent&> OnTapped;
};

}  // namespace Purrlane
