#pragma once

#include "engine/rig/rig.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

/// The toy mouse that now and then drives across the lounge floor. It only reports: a tap, and the end of its run.
class AdMouseBehaviour : public InteractableBehaviour {
public:
    /// Makes a mouse from the "AdMouse" template at the start and sends it on its run at once.
    class Factory : public Engine::Factory<AdMouseBehaviour> {
    public:
        using Engine::Factory<AdMouseBehaviour>::Factory;

        Ref<AdMouseBehaviour> Create(Vec2 startPosition, Vec2 endPosition, float travelTime);
    };

    void OnTapEnd(PointerEvent& event) override;
    void TriggerOnReachedDestination();
    /// Stops in place, wheels and all.
    void PauseAnimation();
    void UnPauseAnimation();

    Event<> OnTapped;
    Event<> OnReachedDestination;
    Tween MovementTween;
    Ref<Rig> Skeleton;

private:
    void Awake() override;
    void Start() override;
    /// A moving mouse sorts where it stands.
    void Update() override;
};

}  // namespace Purrlane
