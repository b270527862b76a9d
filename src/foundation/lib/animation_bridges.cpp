/*
 * Registers both bridges as components and plays or stops the particle system at a given index; an
 * index outside the list throws std::out_of_range.
 */
#include "foundation/lib/animation_bridges.h"

#include "engine/render/particle_system.h"

namespace Quillmoor {

REGISTER_COMPONENT(AnimationParticleBridge);
REGISTER_COMPONENT(AnimationCallbackBridge);

void AnimationParticleBridge::Fields(Archive& archive) {
    archive("particleSystems", ParticleSystems);
}

void AnimationParticleBridge::PlaySystem(int index) {
    ParticleSystems.at(index)->Play();
}

void AnimationParticleBridge::StopSystem(int index) {
    ParticleSystems.at(index)->Stop();
}

}  // namespace Quillmoor
