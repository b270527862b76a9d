#pragma once

#include "minigames/games/orders/order_drag_behaviour.h"

namespace Purrlane {

class ServeCustomerMinigame;

/// One ingredient on an order game's table, in its bowl or jug. Dropped on the dish, it offers the dish its
/// ingredient; wherever it lands, it springs back to its place.
class ServeCustomerMGDraggable : public OrderDragBehaviour {
public:
    void Fields(Archive& archive) override;
    /// Called by the game once its window has come in: from now on the piece can be picked up.
    void BeginMinigame();

    /// The value, in the game's own `Ingredient` enumeration, of what this piece adds.
    int myIngredient = 0;
    Ref<ServeCustomerMinigame> manager;

protected:
    void Dropped(const std::vector<Ref<Collider>>& under) override;
    /// A piece stands in a slot of the table beside its empty bowl; the slot rises with it.
    std::vector<Ref<Node>> CarriedLayers() override;
};

}  // namespace Purrlane
