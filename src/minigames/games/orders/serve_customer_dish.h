#pragma once

#include <vector>

#include "minigames/games/orders/order_drag_behaviour.h"
#include "shell/app/audio_event.h"

namespace Engine {
class Image;
}

namespace Purrlane {

class AudioManager;
class MGOrder;
class ServeCustomerMinigame;

/// What an order game's ingredients are dropped on.
class IServeCustomerDropTarget {
public:
    virtual ~IServeCustomerDropTarget() = default;
    virtual void BeginMinigame() = 0;
    /// True when the ingredient was taken.
    virtual bool AddIngredient(int ingredient) = 0;
    /// Something was let go over the dish: an ingredient, or the card that the dish itself was carried to.
    virtual void ManageCollision(Ref<Collider> other) = 0;
};

/// The dish of an order game, on the table between the ingredients: it takes the ingredients of the order, once
/// each, ticks them off the card and shows them, and once complete is carried to the card to serve the customer.
/// The dishes differ in their sounds and in how they show what they hold.
class ServeCustomerDish : public OrderDragBehaviour, public IServeCustomerDropTarget {
public:
    /// The sibling that stands in for a piece once its ingredient has gone into the dish.
    static constexpr const char* EmptyBowlName = "EmptyBowl";
    static constexpr const char* ToppingsName = "Toppings";

    void BeginMinigame() override;
    bool AddIngredient(int ingredient) override;
    void ManageCollision(Ref<Collider> other) override;

    std::vector<int> contents;
    /// The game's arrow from the dish to the card, hidden until the order is ready.
    Ref<Node> arrow;
    Ref<ServeCustomerMinigame> _manager;

protected:
    void Dropped(const std::vector<Ref<Collider>>& under) override;
    /// The dish is carried over the pieces, and with its table over the card.
    std::vector<Ref<Node>> CarriedLayers() override;

    /// The sound of a taken ingredient.
    virtual AudioEvent AcceptSound(int ingredient) const = 0;
    /// Shows a taken ingredient; `hadContents` tells whether the dish held anything before.
    virtual void ShowIngredient(int ingredient, bool hadContents) = 0;
    /// Whether a taken piece leaves its empty bowl on the table; the cup's jugs stay where they are.
    virtual bool LeavesEmptyBowl() const { return true; }
    /// Runs just before the game hears that the order is complete.
    virtual void OrderCompleted() {}
    /// The four topping pictures below "Toppings", by name, hidden until their ingredient comes.
    std::vector<Ref<Image>> FindToppings(std::initializer_list<const char*> names);

    Inject<AudioManager> _audioManager;
};

}  // namespace Purrlane
