#include "minigames/games/orders/order_drag_behaviour.h"

#include "engine/physics/collider.h"

namespace Purrlane {

void OrderDragBehaviour::TakeRestingPlace() {
    StartPos = GetNode().Position();
    lastPos = StartPos;
}

void OrderDragBehaviour::OnTapStart(PointerEvent& event) {
    if (!TakesTouches()) return;
    // A piece caught on its way home, or still bouncing, is picked up from where it rests, so that it does not jump.
    Tween::KillAll(GetNode(), true);
    GetNode().SetPosition(StartPos);
    selected = true;
    lastPos = StartPos;
    mousePos = event.WorldPosition();
    // Carried over everything else, and put back in its place among its siblings once let go.
    RestoreLayers();
    for (const Ref<Node>& layer : CarriedLayers()) {
        if (!layer) continue;
        _raised.emplace_back(layer, layer->SiblingIndex());
        layer->SetAsLastSibling();
    }
}

void OrderDragBehaviour::OnDrag(PointerEvent& event) {
    if (!TakesTouches() || !selected) return;
    const Vec2 pointer = event.WorldPosition();
    const Vec2 step = pointer - mousePos;
    if (glm::dot(step, step) < 1e-10f) return;
    lastPos += step;
    GetNode().SetPosition(lastPos);
    mousePos = event.WorldPosition();
}

void OrderDragBehaviour::OnTapEnd(PointerEvent& event) {
    if (!TakesTouches()) return;
    if (selected) {
        // The drop lands where the finger let go, also when the finger never moved far enough to start a drag.
        OnDrag(event);
        Dropped(Physics::OverlapBox(GetNode().Position(), Vec2(DropBoxSize), 0));
    }
    ReturnToStart();
}

Ref<BoxCollider> OrderDragBehaviour::OwnCollider() const {
    return GetNode().GetComponent<BoxCollider>();
}

void OrderDragBehaviour::ReturnToStart() {
    selected = false;
    Tween::Move(GetNode(), StartPos, ReturnSeconds).Ease(Ease::OutBack);
    RestoreLayers();
}

void OrderDragBehaviour::RestoreLayers() {
    // Outermost first, the reverse of the raising.
    for (auto layer = _raised.rbegin(); layer != _raised.rend(); ++layer) {
        if (layer->first) layer->first->SetSiblingIndex(layer->second);
    }
    _raised.clear();
}

void OrderDragBehaviour::OnApplicationPause(bool isPaused) {
    if (isPaused || !_minigameHasBegun) return;
    ReturnToStart();
}

}  // namespace Purrlane
