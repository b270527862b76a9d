/*
 * Moves bodies and reports trigger contacts in each physics phase. `Move` turns the enabled bodies
 * and solid colliders into Box2D bodies, runs one step and writes positions, turns and velocities
 * back. `Trigger` then asks which colliders overlap where the nodes now stand, and compares the
 * pairs with those of the step before. Nothing of Box2D survives between steps: the nodes, the
 * velocities on each body and the pairs in `_touching` carry over.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace Engine {

/// The scene tree is the only state: each step builds a small Box2D world from it, and writes the result back.
class PhysicsSystem : public Object {
public:
    PhysicsSystem() {
        Runtime::On(Phase::Physics).Subscribe(this, [this] {
            if (!Bodies.empty()) Move();
            // When the last body goes while pairs still touch, one more round sends their exits
            // and leaves `_touching` empty.
            if (!Bodies.empty() || !_touching.empty()) Trigger();
        });
    }

    std::vector<Ref<Rigidbody>> Bodies;

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    static Ref<Rigidbody> BodyOf(const Collider& collider) {
        const auto body = collider.GetNode().GetComponentInParent<Rigidbody>();
        return body && body->IsActiveAndEnabled() ? body : nullptr;
    }

    // A null owner collects the solid colliders without an enabled body, which form the ground.
    static void AddShapes(b2Body& body, const Ref<Rigidbody>& owner) {
        const Affine toBody{.Origin = -Vec2(body.GetPosition().x, body.GetPosition().y)};
        for (const Ref<Collider>& collider : Physics::Colliders()) {
            if (!collider->IsSolid || BodyOf(*collider) != owner) continue;
            // The body starts unturned at its node's position, so only that position is taken off,
            // and the shape itself carries the node's rotation and scale.
            const auto shape = collider->ShapeIn(toBody * collider->GetNode().LocalToWorld());
            if (!shape) continue;
            // `Box` leaves the radius at 0 for overlap questions; the solver gets Box2D's usual
            // skin back.
            if (shape->GetType() == b2Shape::e_polygon) shape->m_radius = b2_polygonRadius;
            body.CreateFixture(shape.get(), 1)->SetRestitution(owner ? owner->Bounciness : 0);
        }
    }

    static b2Body& AddBody(b2World& world, Rigidbody& source) {
        // Taking the force empties it, so it acts for one step.
        const Vec2 position = source.GetNode().Position(), force = std::exchange(source._force, {});
        b2BodyDef definition;
        definition.type = source.IsKinematic ? b2_kinematicBody : b2_dynamicBody;
        definition.position = {position.x, position.y};
        definition.linearVelocity = {source.Velocity.x, source.Velocity.y};
        definition.angularVelocity = source.AngularVelocity * Math::DegreesToRadians;
        definition.linearDamping = source.Drag;
        definition.gravityScale = source.GravityScale;
        definition.fixedRotation = source.FreezesRotation;
        b2Body& body = *world.CreateBody(&definition);
        AddShapes(body, source);
        // The fixtures have density 1, so their inertia is scaled to the wanted mass: shapes of
        // mass 4 and inertia 2 with `Mass` 10 give 2 / 4 * 10 = 5. Without shapes there is no mass
        // to divide by.
        const float inertia = body.GetMass() > 0 ? body.GetInertia() / body.GetMass() * source.Mass : 0;
        const b2MassData mass{source.Mass, {0, 0}, inertia};
        body.SetMassData(&mass);
        // Adding fixtures and setting the mass move the centre of mass, and Box2D then adjusts the
        // velocity of a turning body, so the wanted one is set again.
        body.SetLinearVelocity(definition.linearVelocity);
        body.ApplyForceToCenter({force.x, force.y}, true);
        return body;
    }

    void Move() {
        const auto world = std::make_unique<b2World>(b2Vec2(0, -Rigidbody::Gravity));
        const b2BodyDef ground;
        AddShapes(*world->CreateBody(&ground), nullptr);
        std::vector<b2Body*> bodies;
        bodies.reserve(Bodies.size());
        for (const Ref<Rigidbody>& source : Bodies) bodies.push_back(&AddBody(*world, *source));
        world->Step(Time::FixedDelta, VelocityIterations, PositionIterations);

        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const b2Body& body = *bodies[i];
            Node& node = Bodies[i]->GetNode();
            const Vec2 position(body.GetPosition().x, body.GetPosition().y);
            if (position != node.Position()) node.SetPosition(position);
            // The Box2D body began at angle 0, so its angle is this step's turn alone: a node at
            // 30 degrees whose body ends at 2 goes to 32.
            node.SetRotation(node.Rotation() + body.GetAngle() * Math::RadiansToDegrees);
            Bodies[i]->Velocity = {body.GetLinearVelocity().x, body.GetLinearVelocity().y};
            Bodies[i]->AngularVelocity = body.GetAngularVelocity() * Math::RadiansToDegrees;
        }
    }

    static void Tell(const Pair& pair, void (ITriggerHandler::*method)(Ref<Collider>)) {
        // Both sides hear of the pair. One that is gone or inactive is passed over, while its
        // partner is still told.
        for (const auto& [self, other] : {pair, Pair{pair.second, pair.first}}) {
            if (!self || !self->GetNode().IsActiveInHierarchy()) continue;
            for (const auto& handler : self->GetNode().GetComponents<ITriggerHandler>()) {
                Guard([&] { ((*handler).*method)(other); });
            }
        }
    }

    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::count(pairs, pair) + std::ranges::count(pairs, Pair{pair.second, pair.first}) > 0;
    }

    void Trigger() {
        std::vector<Pair> now;
        for (const Ref<Collider>& mover : Physics::Colliders()) {
            if (!BodyOf(*mover)) continue;
            for (const Ref<Collider>& other : Physics::Overlap(*mover)) {
                const bool counts = (mover->IsTrigger || other->IsTrigger) && BodyOf(*other) != BodyOf(*mover);
                // Two colliders that both have bodies are found from either side; `Holds` checks
                // both orders, so they make one entry.
                if (counts && !Holds(now, {mover, other})) now.emplace_back(mover, other);
            }
        }
        // `_touching` is replaced before a handler runs, and the loops below walk local lists, so
        // a handler that enables or disables colliders does not disturb them.
        const std::vector<Pair> before = std::exchange(_touching, now);
        for (const Pair& pair : before) {
            if (!Holds(now, pair)) Tell(pair, &ITriggerHandler::OnTriggerExit);
        }
        for (const Pair& pair : now) {
            Tell(pair, Holds(before, pair) ? &ITriggerHandler::OnTriggerStay : &ITriggerHandler::OnTriggerEnter);
        }
    }

    std::vector<Pair> _touching;
};

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Fields(Archive& archive) {
    archive("mass", Mass);
    archive("gravityScale", GravityScale);
    archive("drag", Drag);
    archive("bounciness", Bounciness);
    archive("freezeRotation", FreezesRotation);
    archive("kinematic", IsKinematic);
}

void Rigidbody::OnEnable() {
    Runtime::Get<PhysicsSystem>().Bodies.emplace_back(this);
}

void Rigidbody::OnDisable() {
    std::erase(Runtime::Get<PhysicsSystem>().Bodies, Ref(this));
    // A force still waiting is dropped, so it does not act once the body is enabled again; the
    // velocities stay.
    _force = {};
}

}  // namespace Engine
