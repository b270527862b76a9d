#pragma once

#include <memory>
#include <string>
#include <vector>

#include "customers/visits/customer_ai.h"
#include "engine/core/date_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/factory.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class BehaviourWidget;
class CustomerBioButton;
class LevelRenderer;
class CustomerBehaviour;
class CustomerNameRenderer;
class CustomerTimer;
class CustomerManager;
class CustomerNameManager;
class DataManager;
class PartLookupManager;
class ResourceManager;
class FurnitureManager;
class HintsManager;
class TapHint;
class ThoughtBubbleBase;
class ThoughtBubbleManager;
class WorldManager;
struct CatInstance;
struct CustomerInstance;

/// Makes a customer's body from the template "Customer" under the customers' root, binds it to its record and gives
/// it a mind.
class CustomerBehaviourFactory : public Engine::Factory<CustomerBehaviour> {
public:
    using Engine::Factory<CustomerBehaviour>::Factory;
    /// `instant` puts the looks on at once instead of over a few frames.
    Ref<CustomerBehaviour> Create(const std::shared_ptr<CustomerInstance>& customer, bool instant);

private:
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<CustomerManager> _customerManager;
    Inject<CustomerAI::Factory> _customerAIFactory;
    Inject<MapContextManager> _mapContextManager;
    Inject<ThoughtBubbleManager> _thoughtBubbleManager;
};

/// The body of one customer: what is drawn, tapped and walked across the café, with the widgets over its head. It
/// decides nothing: taps, drops and the back key go to its mind.
class CustomerBehaviour : public BehaviourBase, public ICatAssignable {
public:
    using Factory = CustomerBehaviourFactory;

    static constexpr const char* TemplateName = "Customer";
    static constexpr const char* RendererName = "CustomerRenderer";
    static constexpr const char* LevelRendererName = "LevelRenderer";
    static constexpr const char* NameRendererName = "NameRenderer";
    static constexpr const char* SpotlightName = "CustomerSpotlight";
    static constexpr const char* InteractionRadiusName = "InteractionRadius";
    static constexpr const char* InteractionTimerName = "InteractionTimer";
    static constexpr const char* InfoIconName = "NameRenderer/InfoIcon";
    static constexpr const char* EffectRigName = "TraitMatchEffect";
    static constexpr Vec2 ThoughtBubbleOffset{0.3f, 2.85f};
    static constexpr Vec2 ThoughtBubbleBoneOffset{0.3f, 1.35f};
    static inline const std::vector<std::string> SkeletonRendererNames{"Base", "L_Arm", "R_Arm", "Back"};

    // ICatAssignable.
    void SetGlowActive(bool active) override;
    void SetSelected(bool selected) override { IsSelected = selected; }
    bool GetSelected() const override { return IsSelected; }
    void SetInteractionColliderEnabled(bool enabled) override;
    void HandleBackButtonPressed() override;
    void DraggingCatEnter(const std::shared_ptr<CatInstance>& cat) override;
    void DraggingCatExit() override;
    void AssignCat(const std::shared_ptr<CatInstance>& cat) override;
    bool CanAssignCat(const std::shared_ptr<CatInstance>& cat) override;

    void OnTapStart(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void SetRenderersActive(bool active) override;
    void SetCollidersActive(bool active) override;

    /// The session has begun.
    void StartInteraction();
    void SetDisplayLevelRenderer(bool show);
    void SetTapHintTextActive(bool active);
    /// Starts the countdown to the session's end.
    void SetInteractionTime(DateTime expiry);
    void RefreshWidgetStatus();
    void SetSkeletonRenderersActive(bool active);
    void RefreshNavigationStatusForCustomer();
    /// Lets go of the cells where the customer stands and where it was heading: the body is going.
    void ReleaseReservedCells();
    void DestroyThoughtBubble();
    Ref<CustomerBehaviour> SetupBehaviourWithInstance(const std::shared_ptr<CustomerInstance>& customer, bool instant);

    std::shared_ptr<CustomerInstance> Customer() const;
    Ref<CustomerAI> CustomerMind() const;
    Ref<IRenderer> Renderer() const { return _renderer; }

    /// Set once the looks are on the skeleton; the spawn waits for it.
    bool PartsAreSetUp = false;
    Ref<Node> Spotlight;
    Ref<Purrlane::LevelRenderer> LevelRenderer;
    Ref<CustomerNameRenderer> NameTag;
    Ref<CustomerBioButton> BioButton;
    Ref<Purrlane::CustomerTimer> CustomerTimer;
    Ref<Node> TraitMatchEffect;
    Ref<CircleCollider> InteractionCollider;
    Ref<ThoughtBubbleBase> ThoughtBubble;

private:
    friend class CustomerBehaviourFactory;

    void Awake() override;
    void OnDestroy() override;

    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<CustomerManager> _customerManager;
    Inject<CustomerAI::Factory> _customerAIFactory;
    Inject<MapContextManager> _mapContextManager;
    Inject<HintsManager> _hintsManager{IfBound};

    /// The shared tap hint while it hangs under this body.
    Ref<TapHint> HeldTapHint() const;

    Ref<IRenderer> _renderer;
    std::vector<Ref<Engine::Renderer>> _skeletonRenderers;
};

}  // namespace Purrlane
