#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillmoor {

/// Lets an animation's events start and stop particle effects.
class AnimationParticleBridge : public Component {
public:
    void Fields(Archive& archive) override;
    void PlaySystem(int index);
    void StopSystem(int index);

    std::vector<Ref<ParticleSystem>> ParticleSystems;
};

/// Lets an animation's event call what the scene has bound.
class AnimationCallbackBridge : public Component {
public:
    void Fields(Archive& archive) override { archive("firedEvent", FiredEvent); }
    void FireEvent() { FiredEvent.Raise(); }

    SceneEvent FiredEvent;
};

}  // namespace Quillmoor
