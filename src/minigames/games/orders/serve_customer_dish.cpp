/*
 * Collects the ingredients dropped on an order game's dish in `contents` and, once the order is
 * full, marks the card as served. Both kinds of drop end in ManageCollision: an ingredient piece
 * calls it with its own collider, and the dish reaches it through Dropped with the card's.
 * AddIngredient checks each ingredient against the manager's needed list and reports the outcome
 * back to the manager. BeginMinigame has to run first, since it finds that manager.
 */
#include "minigames/games/orders/serve_customer_dish.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "minigames/games/orders/mg_order.h"
#include "minigames/games/orders/serve_customer_mg_draggable.h"
#include "minigames/games/orders/serve_customer_minigame.h"
#include "shell/app/audio_manager.h"

namespace Purrlane {
namespace {

/// How far the dish bounces when something lands in it.
constexpr float AcceptPunch = 0.12f;
constexpr float AcceptPunchSeconds = 0.3f;

}  // namespace

// A name that is not found still takes its place in the result, as a null entry, so that positions
// keep matching those in `names`.
std::vector<Ref<Image>> ServeCustomerDish::FindToppings(std::initializer_list<const char*> names) {
    std::vector<Ref<Image>> toppings;
    const Ref<Node> root = GetNode().Find(ToppingsName);
    for (const char* name : names) {
        const Ref<Node> node = root ? root->Find(name) : Ref<Node>();
        if (!node) Log::Warning("The dish {0} has no topping {1}", GetNode().Name, name);
        toppings.push_back(node ? node->GetComponent<Image>() : Ref<Image>());
        if (node) node->SetActive(false);
    }
    return toppings;
}

void ServeCustomerDish::BeginMinigame() {
    _minigameHasBegun = true;
    _manager = GetNode().GetComponentInParent<ServeCustomerMinigame>();
    if (!_manager) {
        SetEnabled(false);
        return;
    }
    TakeRestingPlace();
    // The arrow belongs to the window, the dish's grandparent, and is named after the game.
    const Ref<Node> table = GetNode().Parent();
    const Ref<Node> window = table ? table->Parent() : Ref<Node>();
    arrow = window ? window->Find(_manager->Setup().ArrowName) : Ref<Node>();
    if (arrow) arrow->SetActive(false);
}

// Only a card of this same game is passed on, so a dish let go over an ingredient piece does not
// take it in.
void ServeCustomerDish::Dropped(const std::vector<Ref<Collider>>& under) {
    if (!_manager) return;
    for (const Ref<Collider>& collider : under) {
        if (!collider) continue;
        const Ref<MGOrder> card = collider->GetNode().GetComponent<MGOrder>();
        if (card && card->Game() == _manager) ManageCollision(collider->GetNode().GetComponent<BoxCollider>());
    }
}

std::vector<Ref<Node>> ServeCustomerDish::CarriedLayers() {
    return {GetNode(), GetNode().Parent()};
}

void ServeCustomerDish::ManageCollision(Ref<Collider> other) {
    // Only a drop counts: a finger that passes over the dish on its way elsewhere adds nothing.
    if (!Input::WentUp() || !other || !_manager) return;
    Node& node = other->GetNode();
    if (const Ref<ServeCustomerMGDraggable> piece = node.GetComponent<ServeCustomerMGDraggable>()) {
        // A refused piece stays as it is and can be tried again; the swap for the empty bowl
        // follows only an accepted one.
        if (!AddIngredient(piece->myIngredient) || !LeavesEmptyBowl()) return;
        const Ref<Node> slot = node.Parent();
        if (const Ref<Node> emptyBowl = slot ? slot->Find(EmptyBowlName) : Ref<Node>()) {
            node.SetActive(false);
            emptyBowl->SetActive(true);
        }
        return;
    }
    const Ref<MGOrder> card = node.GetComponent<MGOrder>();
    // Comparing sizes is enough, because AddIngredient lets in only needed ingredients and each of
    // them once.
    if (card && card->Game() == _manager && !card->served && contents.size() == _manager->NeededIngredients().size()) {
        card->served = true;
        contents.clear();
    }
}

// Needs the manager. With 0 and 2 needed and 0 already in the dish, 1 is refused as not needed, 0
// as a repeat, and 2 completes the order.
bool ServeCustomerDish::AddIngredient(int ingredient) {
    const std::vector<int> needed = _manager->NeededIngredients();
    if (std::ranges::count(needed, ingredient) == 0 || std::ranges::count(contents, ingredient) > 0) {
        _audioManager->PlaySFX(AudioEvent::MinigameIncorrectAction);
        _manager->FireIncorrectIngredientFeedback();
        _manager->ProgressUpdated(static_cast<int>(contents.size()));
        return false;
    }
    // Read before the ingredient is added; afterwards it would be true even for the first one.
    const bool hadContents = !contents.empty();
    contents.push_back(ingredient);
    if (_manager->CustomerOrderCard) _manager->CustomerOrderCard->CheckOffNeeds(ingredient);
    _audioManager->PlaySFX(AcceptSound(ingredient));
    ShowIngredient(ingredient, hadContents);
    Tween::PunchScale(GetNode(), Vec2(AcceptPunch), AcceptPunchSeconds, 6, 0.5f);
    if (contents.size() == needed.size()) {
        OrderCompleted();
        _manager->OrderReadyToDeliver();
    }
    _manager->ProgressUpdated(static_cast<int>(contents.size()));
    return true;
}

}  // namespace Purrlane
