/*
 * Lets an ingredient piece be picked up once its game has begun, and offers it to a dish lying
 * under the spot where it is let go. The piece hands over its own collider, through which the dish
 * reads `myIngredient` and decides whether to take it.
 */
#include "minigames/games/orders/serve_customer_mg_draggable.h"

#include "engine/physics/collider.h"
#include "minigames/games/orders/serve_customer_dish.h"
#include "minigames/games/orders/serve_customer_minigame.h"

namespace Purrlane {

REGISTER_COMPONENT(ServeCustomerMGDraggable);

void ServeCustomerMGDraggable::Fields(Archive& archive) {
    archive("myIngredient", myIngredient);
}

void ServeCustomerMGDraggable::BeginMinigame() {
    _minigameHasBegun = true;
    manager = GetNode().GetComponentInParent<ServeCustomerMinigame>();
    if (!manager) {
        SetEnabled(false);
        return;
    }
    TakeRestingPlace();
}

void ServeCustomerMGDraggable::Dropped(const std::vector<Ref<Collider>>& under) {
    const Ref<BoxCollider> own = OwnCollider();
    for (const Ref<Collider>& collider : under) {
        if (!collider) continue;
        if (const Ref<ServeCustomerDish> dish = collider->GetNode().GetComponent<ServeCustomerDish>())
            dish->ManageCollision(own);
    }
}

std::vector<Ref<Node>> ServeCustomerMGDraggable::CarriedLayers() {
    const Ref<Node> slot = GetNode().Parent();
    // The parent counts as a slot only if it holds an empty bowl; otherwise the piece is raised
    // alone.
    return {slot && slot->Find(ServeCustomerDish::EmptyBowlName) ? slot : Ref<Node>(GetNode())};
}

}  // namespace Purrlane
