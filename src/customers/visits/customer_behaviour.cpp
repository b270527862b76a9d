/*
 * Builds the body of a customer and joins it to its record, its mind and the widgets over its
 * head. The factory creates the node, binds the record, adds the thought bubble and starts the
 * mind; Awake finds the child nodes by path, and a child that is missing leaves an empty handle
 * that later methods test for. Taps, drops and the back key are passed on through CustomerMind,
 * while the mind and the managers steer the widgets through the setters here. The tap hint is
 * shared by all bodies, and its parent node alone tells which body holds it.
 */
#include "customers/visits/customer_behaviour.h"

#include "customers/bio/customer_bio_button.h"
#include "customers/body/customer_animator.h"
#include "customers/looks/customer_name_manager.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/widgets/customer_name_renderer.h"
#include "customers/widgets/customer_timer.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "progression/hints/hints_manager.h"
#include "progression/hints/tap_hint.h"
#include "shell/app/world_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/thought_bubble_animator.h"
#include "simulation/sessions/thought_bubble_manager.h"
#include "simulation/sessions/vip_thought_bubble.h"
#include "simulation/widgets/behaviour_widget.h"
#include "simulation/widgets/cat_name_renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerBehaviour);

// The record is bound first, then the bubble is attached, the looks are put on and the mind is set
// up last, so the mind starts with a body that already has its record, its bubble and its
// renderer. `_renderer` is filled in by Awake, so Awake must have run by the time the looks are
// applied.
Ref<CustomerBehaviour> CustomerBehaviourFactory::Create(const std::shared_ptr<CustomerInstance>& customer,
                                                        bool instant) {
    const Ref<CustomerBehaviour> body = Engine::Factory<CustomerBehaviour>::Create();
    customer->SetBehaviour(*body, false);
    Ref<ThoughtBubbleBase> bubble;
    // The manager decides how a VIP is presented: one whose first session is not done yet, or who
    // has no unlocked trait, gets the same empty bubble as an ordinary customer.
    if (_customerManager->VIPCustomerShouldAppearAsVIP(*customer)) {
        bubble = _thoughtBubbleManager->CreateVIPThoughtBubble(body);
    } else {
        bubble = _thoughtBubbleManager->CreateEmptyThoughtBubble(body);
    }
    bubble->BubbleOffset = CustomerBehaviour::ThoughtBubbleOffset;
    bubble->BoneOffset = CustomerBehaviour::ThoughtBubbleBoneOffset;
    bubble->SetFocus(false);
    body->ThoughtBubble = bubble;
    if (const Ref<CustomerAnimator> animator = body->_renderer.As<CustomerAnimator>()) {
        animator->SetupAnimator();
        animator->ApplyCustomerInstanceToAnimator(customer, instant);
    }
    body->AI = _customerAIFactory->Create();
    // CustomerMind is used here without a null test, so the AI factory must hand out something
    // that casts to CustomerAI.
    body->CustomerMind()->Setup(body, body->_renderer);
    // The furniture manager is injected only if bound, so a body can also be made where there is
    // none. The handler tests the bubble again because it runs whenever the mode changes, long
    // after this method has returned.
    if (_furnitureManager) {
        _furnitureManager->OnFurnitureModeSet.Subscribe(&*bubble, [bubble](bool active) {
            if (bubble) bubble->HandleFurnitureModeSet(active);
        });
    }
    if (const Ref<Node> effect = body->TraitMatchEffect) {
        if (const auto animator = effect->GetComponent<Purrlane::TraitMatchEffect>()) animator->SetupAnimator();
    }
    if (body->BioButton) body->BioButton->SetCustomerInstance(customer);
    return body;
}

void CustomerBehaviour::Awake() {
    BehaviourBase::Awake();
    Node& node = GetNode();
    // Looks up a child and one component on it, and gives an empty handle when the child is
    // missing. The type cannot be deduced from the path, so callers have to name it through
    // `operator()`.
    const auto widget = [&node]<class T>(const char* path) {
        const Ref<Node> child = node.Find(path);
        return child ? child->template GetComponent<T>() : Ref<T>();
    };
    // The namespace is spelled out because the member of the same name hides the type inside this
    // class; the timer and the navigation agent need it for the same reason.
    LevelRenderer = widget.operator()<Purrlane::LevelRenderer>(LevelRendererName);
    NameTag = widget.operator()<CustomerNameRenderer>(NameRendererName);
    CustomerTimer = widget.operator()<Purrlane::CustomerTimer>(InteractionTimerName);
    Spotlight = node.Find(SpotlightName);
    BioButton = widget.operator()<CustomerBioButton>(InfoIconName);
    TraitMatchEffect = node.Find(EffectRigName);
    if (const Ref<Node> radius = node.Find(InteractionRadiusName))
        InteractionCollider = radius->GetComponent<CircleCollider>();
    if (const Ref<Node> renderer = node.Find(RendererName)) {
        _renderer = renderer->GetComponent<CustomerAnimator>();
        // Parts that are missing or have no renderer are left out, so the list may be shorter than
        // the list of names, and its positions do not match the names.
        for (const std::string& name : SkeletonRendererNames) {
            if (const Ref<Node> part = renderer->Find(name)) {
                if (const auto drawn = part->GetComponent<Engine::Renderer>()) _skeletonRenderers.push_back(drawn);
            }
        }
    }
    NavigationAgent = node.GetComponent<Purrlane::NavigationAgent>();
    GenerateShadow();
    UpdateRenderersAndColliders();
}

// Empty when no record is bound yet or when the bound item is not a customer, so callers have to
// test it.
std::shared_ptr<CustomerInstance> CustomerBehaviour::Customer() const {
    return std::dynamic_pointer_cast<CustomerInstance>(ItemInstance);
}

// Empty until a mind has been assigned. The input handlers below test for that and drop the event.
Ref<CustomerAI> CustomerBehaviour::CustomerMind() const {
    return AI.As<CustomerAI>();
}

void CustomerBehaviour::SetGlowActive(bool active) {
    if (Spotlight) Spotlight->SetActive(active);
}

void CustomerBehaviour::SetInteractionColliderEnabled(bool enabled) {
    if (InteractionCollider) InteractionCollider->SetEnabled(enabled);
}

void CustomerBehaviour::HandleBackButtonPressed() {
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->HandleBackButton();
}

void CustomerBehaviour::DraggingCatEnter(const std::shared_ptr<CatInstance>& cat) {
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->DraggingCatOverlappedCustomer(cat);
}

void CustomerBehaviour::DraggingCatExit() {
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->DraggingCatLeftCustomer();
}

void CustomerBehaviour::AssignCat(const std::shared_ptr<CatInstance>& cat) {
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->StartCatInteraction(cat);
}

// A body without a mind refuses every cat.
bool CustomerBehaviour::CanAssignCat(const std::shared_ptr<CatInstance>& cat) {
    const Ref<CustomerAI> mind = CustomerMind();
    return mind && mind->CanStartCatInteraction(cat);
}

void CustomerBehaviour::OnTapStart(PointerEvent&) {
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->HandleBehaviourTap();
}

void CustomerBehaviour::OnDrag(PointerEvent& event) {
    SwitchInputToCameraPanner(event);
}

void CustomerBehaviour::SetRenderersActive(bool active) {
    for (const auto& renderer : _skeletonRenderers) {
        if (renderer) renderer->SetEnabled(active);
    }
    // The shadow is not among the skeleton renderers, so it has to be switched along with them.
    SetShadowVisible(active);
    // The hint hides with the customer and comes back with it, if it is still wanted.
    if (const Ref<TapHint> hint = HeldTapHint()) hint->HandleFurnitureModeSet(!active);
}

void CustomerBehaviour::SetCollidersActive(bool active) {
    BehaviourBase::SetCollidersActive(active);
    // The drop area belongs to the picker: it is open only while the picker serves this customer.
    SetInteractionColliderEnabled(active && IsSelected);
}

void CustomerBehaviour::StartInteraction() {
    if (LevelRenderer) LevelRenderer->Hide();
}

void CustomerBehaviour::SetDisplayLevelRenderer(bool show) {
    if (!LevelRenderer) return;
    if (show) {
        LevelRenderer->TryShow();
    } else {
        LevelRenderer->Hide();
    }
}

// One hint serves every waiting customer, so it stays with the first that asks until that one lets it go: a customer
// that does not hold it neither takes it nor sends it home.
void CustomerBehaviour::SetTapHintTextActive(bool active) {
    const Ref<TapHint> hint = _hintsManager ? _hintsManager->TapHint.ToRef() : Ref<TapHint>();
    if (!hint) return;
    // Read before the parent is changed below, since the answer depends on the parent.
    const bool isHeld = static_cast<bool>(HeldTapHint());
    if (active) {
        // While customer A holds the hint and it still wants to show, a request from customer B
        // ends here. Once the hint no longer wants to show, B may take it over.
        if (!isHeld && hint->WantsToShow) return;
        if (!isHeld) {
            hint->GetNode().SetParent(GetNode());
            hint->GetNode().SetLocalPosition(TapHint::OffsetUnderCustomer);
        }
        hint->TryShow();
    } else if (isHeld) {
        // Only the holder gets this far, so a customer that leaves cannot hide a hint that is
        // hanging under another one.
        hint->ResetParent();
        hint->Hide();
    }
}

Ref<TapHint> CustomerBehaviour::HeldTapHint() const {
    const Ref<TapHint> hint = _hintsManager ? _hintsManager->TapHint.ToRef() : Ref<TapHint>();
    // There is no separate owner field: holding the hint means being its parent. Code that moves
    // the hint to another node therefore also changes who holds it.
    return hint && hint->GetNode().Parent() == Ref<Node>(GetNode()) ? hint : Ref<TapHint>();
}

// Takes the moment at which the time runs out, not a duration. The timer is enabled here, so
// callers need not do it first.
void CustomerBehaviour::SetInteractionTime(DateTime expiry) {
    if (!CustomerTimer) return;
    CustomerTimer->SetEnabled(true);
    CustomerTimer->SetInteractionTime(expiry);
}

void CustomerBehaviour::RefreshWidgetStatus() {
    const auto customer = Customer();
    // Without a finished identity there is no name or level to show, and the widgets stay as they
    // are.
    if (!customer || !customer->HasRandomInstanceGenerated) return;
    if (LevelRenderer) LevelRenderer->SetLevel(customer->DesiredLevel);
    // The level is still set for a VIP, but the widget is disabled, so a later request to show the
    // level does not have to know about VIPs.
    if (LevelRenderer && customer->IsVIPInstance()) LevelRenderer->SetWidgetDisabled(true);
    if (NameTag) {
        NameTag->SetToVIPTag(_customerManager->VIPCustomerShouldAppearAsVIP(*customer));
        NameTag->SetText(_customerManager->GetCustomerName(*customer));
        // Filled in but hidden: this method prepares the widgets, and showing them is left to
        // others.
        NameTag->Hide();
    }
    if (LevelRenderer) LevelRenderer->Hide();
    // A customer that spawns while the furniture screen is open, or is still closing, starts out
    // hidden.
    SetRenderersActive(!(_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()));
    SetInteractionColliderEnabled(false);
}

// Touches the skeleton parts only. Unlike SetRenderersActive, it leaves the shadow and the tap
// hint alone.
void CustomerBehaviour::SetSkeletonRenderersActive(bool active) {
    for (const auto& renderer : _skeletonRenderers) {
        if (renderer) renderer->SetEnabled(active);
    }
}

void CustomerBehaviour::RefreshNavigationStatusForCustomer() {
    if (NavigationAgent) NavigationAgent->ReserveCurrentPosition();
}

// The destination and the cell underfoot are released separately, because a customer on its way
// somewhere can hold both.
void CustomerBehaviour::ReleaseReservedCells() {
    if (!NavigationAgent) return;
    NavigationAgent->UnreserveLastDestination();
    NavigationAgent->SetLocationReserved(GetNode().Position(), false);
}

void CustomerBehaviour::DestroyThoughtBubble() {
    if (ThoughtBubble) ThoughtBubble->Kill();
}

// Binds a body that already exists to a record and gives it a new mind. It makes no bubble and
// does not call SetupAnimator, both of which the factory does. The position comes straight from
// the record, so the record must hold a valid one.
Ref<CustomerBehaviour> CustomerBehaviour::SetupBehaviourWithInstance(const std::shared_ptr<CustomerInstance>& customer,
                                                                     bool instant) {
    customer->SetBehaviour(*this, false);
    if (const Ref<CustomerAnimator> animator = _renderer.As<CustomerAnimator>()) {
        animator->ApplyCustomerInstanceToAnimator(customer, instant);
    }
    AI = _customerAIFactory->Create();
    CustomerMind()->Setup(Ref<CustomerBehaviour>(this), _renderer);
    GetNode().SetPosition({customer->PositionX, customer->PositionY});
    RefreshWidgetStatus();
    return Ref<CustomerBehaviour>(this);
}

void CustomerBehaviour::OnDestroy() {
    // Goes first, while the node is still the hint's parent. The hint is shared, so it has to be
    // sent home before the body it hangs under is gone.
    SetTapHintTextActive(false);
    BehaviourBase::OnDestroy();
    if (const Ref<CustomerAnimator> animator = _renderer.As<CustomerAnimator>()) animator->Cleanup();
    // The mind is told to drop its subscriptions, so that events no longer reach it once the body
    // is gone.
    if (const Ref<CustomerAI> mind = CustomerMind()) mind->Unsubscribe();
    // A customer's skin draws from the shared parts atlas, so nothing of its own is left to release.
}

}  // namespace Purrlane
