/*
 * Declares a cat whose behaviour hangs on one running routine and one held flag. Dragging is
 * public in part, because a card that turns into a cat calls OnBeginDrag and OnDrag itself.
 */
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A cat of the engine's showcase. It strolls and rests, and can be stroked and carried.
class ShowcaseCat : public Component,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    void Fields(Archive& archive) override;
    void SetCoat(const std::string& coat) { _rig->SetSkin(coat); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void Start() override;
    void LateUpdate() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void Do(Routine activity);
    Routine Live();
    Routine Perform(std::string animation);

    Ref<Rig> _rig;
    Ref<Node> _shadow;
    Ref<ParticleSystem> _hearts;
    // The one activity under way; Do replaces it and a drag stops it.
    RoutineHandle _activity;
    // True from OnBeginDrag to OnEndDrag. Start and LateUpdate read it.
    bool _isHeld = false;
};

}  // namespace Purrlane
