#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// Moves its node by gravity and forces, once a physics step, in world units also inside a canvas. The game may put the
/// node elsewhere at any time.
class Rigidbody : public Component {
public:
    static constexpr float Gravity = 9.81f;

    void Fields(Archive& archive) override;
    /// Acts during the next step.
    void AddForce(Vec2 force) { _force += force; }
    void AddImpulse(Vec2 impulse) { Velocity += impulse / Mass; }

    Vec2 Velocity;
    /// Degrees a second.
    float AngularVelocity = 0;
    float Mass = 1;
    float GravityScale = 1;
    float Drag = 0;
    float Bounciness = 0;
    bool FreezesRotation = true;
    /// Moved by its velocity alone.
    bool IsKinematic = false;

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _force;
};

}  // namespace Engine
