#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Engine {
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Purrlane {

/// Something on an order game's table that the finger carries: an ingredient or the dish. It follows the finger from
/// where it was picked up, asks what lies under it when let go, and springs back to its place on the table.
class OrderDragBehaviour : public InteractableBehaviour {
public:
    /// The side of the square, in world units, that is asked about at a drop.
    static constexpr float DropBoxSize = 0.75f;
    static constexpr float ReturnSeconds = 0.2f;

    void OnTapStart(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnTapEnd(PointerEvent& event) override;

    /// Where it rests on the table, in the world; taken when the game begins.
    Vec2 StartPos{};
    /// A finger went down on it and has not been lifted.
    bool selected = false;
    Vec2 lastPos{};
    Vec2 mousePos{};
    bool _minigameHasBegun = false;

protected:
    /// Notes the resting place. The subclass's begin calls it.
    void TakeRestingPlace();
    /// Let go over these colliders, the frontmost last.
    virtual void Dropped(const std::vector<Ref<Collider>>& under) = 0;
    /// Whether a finger may pick it up now.
    virtual bool TakesTouches() const { return _minigameHasBegun; }
    /// What is raised to the front of its siblings while carried, innermost first.
    virtual std::vector<Ref<Node>> CarriedLayers() { return {GetNode()}; }
    Ref<BoxCollider> OwnCollider() const;
    void ReturnToStart();
    void RestoreLayers();
    void OnApplicationPause(bool isPaused) override;

private:
    /// The layers raised while carried, with the places they came from.
    std::vector<std::pair<Ref<Node>, int>> _raised;
};

}  // namespace Purrlane
