/*
 * Creates toys and swaps their two appearances as they are carried. The factory picks an animator
 * by item ID, initialises the piece and then sets the animator up. From then on the pointer
 * handlers let the base class act first and afterwards switch between the still sprite and the
 * skeleton, ending a cat's visit when a drag lifts the piece.
 */
#include "layout/furniture/interactive_furniture_behaviour.h"

#include <functional>
#include <string_view>

#include "engine/physics/collider.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/interactive_box.h"
#include "layout/furniture/interactive_toys.h"

namespace Purrlane {

REGISTER_COMPONENT(InteractiveFurnitureBehaviour);

namespace {

// Wraps AddComponent so that each kind yields the same function signature, which lets the table
// below hold them as plain pointers.
template <class T>
Ref<InteractiveFurnitureAnimatorBase> Add(Node& node) {
    return node.AddComponent<T>();
}

struct ToyKind {
    std::string_view FurnitureID;
    Ref<InteractiveFurnitureAnimatorBase> (*AddTo)(Node&);
};

// Pairs an item ID with the animator that plays it. A new kind of toy needs a row here, or it
// falls back to the base animator and stands still.
const ToyKind ToyKinds[] = {
    {"FURN_219", Add<InteractiveVinylPlayer>}, {"FURN_124", Add<InteractiveButterfly>},
    {"FURN_122", Add<InteractiveTV>},          {"FURN_123", Add<InteractiveBox>},
    {"FURN_198", Add<InteractiveToyBox>},      {"FURN_220", Add<InteractiveFrogFountain>},
    {"FURN_161", Add<InteractiveBee>},         {"FURN_173", Add<InteractiveKittyFireplace>},
    {"FURN_185", Add<InteractiveFishbowl>},    {"FURN_186", Add<InteractiveHeater>},
};

}  // namespace

Ref<InteractiveFurnitureBehaviour> InteractiveFurnitureBehaviour::Factory::Create(
    const std::shared_ptr<FurnitureInstance>& instance) {
    const Ref<InteractiveFurnitureBehaviour> piece = Engine::Factory<InteractiveFurnitureBehaviour>::Create();
    const Ref<InteractiveFurnitureAnimatorBase> animator = AddAnimatorFor(piece->GetNode(), instance->ItemID);
    // The animator is already on the node here but is published in the member only after Setup.
    // Until then SetDraggingSpriteEnabled returns early, so it never touches a half-built
    // animator.
    piece->InitializeWithInstance(instance);
    animator->Setup(instance, _resourceManager, _furnitureManager);
    piece->InteractiveFurnitureAnimator = animator;
    return piece;
}

Ref<InteractiveFurnitureAnimatorBase> InteractiveFurnitureBehaviour::AddAnimatorFor(Node& node,
                                                                                    const std::string& furnitureID) {
    for (const ToyKind& kind : ToyKinds) {
        // IDs must match exactly: "FURN_122" reaches the third row and gets InteractiveTV, while
        // an ID with no row runs through the loop to the base animator.
        if (kind.FurnitureID == furnitureID) return kind.AddTo(node);
    }
    return node.AddComponent<InteractiveFurnitureAnimatorBase>();
}

void InteractiveFurnitureBehaviour::Awake() {
    FurnitureBehaviour::Awake();
    // The child is optional; without it PlayerInputCollider stays empty.
    if (const Ref<Node> box = GetNode().Find("PlayerInteractCollider"))
        PlayerInputCollider = box->GetComponent<BoxCollider>();
}

void InteractiveFurnitureBehaviour::Start() {
    FurnitureBehaviour::Start();
    // A toy stands on its own skeleton's feet.
    SetShadowVisible(false);
}

void InteractiveFurnitureBehaviour::LoadResource() {
    Animator()->SetFurnitureSprite(*Data());
    GenerateHitbox();
    ResizeSelectionBox();
    // A carried piece has no settled place, so navigation is left alone. PickUp calls this method
    // after the base has handled the pick-up.
    if (!PickedUp) RefreshFurnitureNavigation(true);
}

void InteractiveFurnitureBehaviour::SetDraggingSpriteEnabled(bool enabled) {
    if (!InteractiveFurnitureAnimator) return;
    const Ref<FurnitureAnimator> still = InteractiveFurnitureAnimator->BasicFurnitureAnimator;
    // The still front and the skeleton are switched in opposite directions, so one replaces the
    // other. Turning off the skeleton's node also takes along the parts that a box hangs beneath
    // it.
    if (still && still->ForegroundRenderer()) still->ForegroundRenderer()->SetEnabled(enabled);
    if (const Ref<Rig> skeleton = InteractiveFurnitureAnimator->SkeletonView) skeleton->GetNode().SetActive(!enabled);
}

void InteractiveFurnitureBehaviour::PickUp(PointerEvent& event, Ref<ScrollRectCard> card) {
    FurnitureBehaviour::PickUp(event, card);
    SetDraggingSpriteEnabled(true);
    LoadResource();
}

void InteractiveFurnitureBehaviour::OnBeginDrag(PointerEvent& event) {
    FurnitureBehaviour::OnBeginDrag(event);
    // The base decides whether the drag lifts the piece; if it did not, the skeleton and any visit
    // carry on.
    if (!PickedUp) return;
    SetDraggingSpriteEnabled(true);
    // The cat can't go on playing with a toy that is being carried off.
    if (InteractiveFurnitureAnimator) InteractiveFurnitureAnimator->StopCatInteraction();
}

void InteractiveFurnitureBehaviour::OnEndDrag(PointerEvent& event) {
    FurnitureBehaviour::OnEndDrag(event);
    // Done without checking PickedUp: after a drag that lifted nothing, the skeleton is already
    // showing and this changes nothing.
    SetDraggingSpriteEnabled(false);
}

}  // namespace Purrlane
