#pragma once

#include "engine/render/renderer.h"

class b2Shape;

namespace Engine {

class Collider;

/// Hears of the colliders that overlap those of its node, once a physics step. Only pairs count of which one has a
/// `Rigidbody` and one `IsTrigger`.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Ref<Collider> other) {}
    virtual void OnTriggerStay(Ref<Collider> other) {}
    /// `other` may have been destroyed.
    virtual void OnTriggerExit(Ref<Collider> other) {}
};

/// A shape, in its node's units, that can be touched and asked about. It is always where its node is now. Unless it
/// has a sort of its own, it is touched in the place of the first picture on or below its node.
class Collider : public Sorted, public Touchable {
public:
    void Fields(Archive& archive) override;

    bool IsAt(Vec2 worldPoint) const override;
    Rect TouchBounds() const override { return Bounds(); }
    /// The upright rectangle around it, in the world.
    Rect Bounds() const;
    bool Overlaps(const Collider& other) const;
    /// For the engine: the shape as `toSpace` puts it; null when it has no area.
    virtual std::unique_ptr<b2Shape> ShapeIn(const Affine& toSpace) const = 0;

    Vec2 Offset;
    bool IsTrigger = false;
    /// Bodies with a solid collider bump into other solid colliders.
    bool IsSolid = false;
    bool CatchesTouches = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void EnterStage(Stage& stage) override;
};

class BoxCollider : public Collider {
public:
    void Fields(Archive& archive) override;
    std::unique_ptr<b2Shape> ShapeIn(const Affine& toSpace) const override;

    Vec2 Size{1.0f};
    /// The node's rectangle takes the place of `Size` and `Offset`.
    bool FillsRect = false;
};

class CircleCollider : public Collider {
public:
    void Fields(Archive& archive) override;
    std::unique_ptr<b2Shape> ShapeIn(const Affine& toSpace) const override;

    float Radius = 0.5f;
};

/// Questions about the enabled colliders, in world units. Answers come in the order in which those were enabled.
namespace Physics {

const std::vector<Ref<Collider>>& Colliders();
std::vector<Ref<Collider>> OverlapPoint(Vec2 point);
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, float degrees = 0);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius);
/// The others that it overlaps.
std::vector<Ref<Collider>> Overlap(const Collider& collider);

}  // namespace Physics
}  // namespace Engine
