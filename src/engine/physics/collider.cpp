/*
 * Answers which enabled colliders lie at a point or overlap a shape, building Box2D shapes afresh
 * for each question. A collider keeps no shape: `ShapeIn` makes one from its fields and a
 * transform, and `WorldShape` passes the node's present transform, so answers hold for where the
 * nodes are now. These shapes already lie in world coordinates, so they are tested with an unmoved
 * Box2D transform. Enabling and disabling keep the runtime's shared list up to date, and the
 * `Physics` queries copy that list and strike out what does not match.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include "engine/core/runtime.h"
#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(Collider);

namespace {

// Box2D refuses polygons whose corners all but touch.
constexpr float SmallestSide = 0.01f;
const b2Transform Unmoved({0, 0}, b2Rot(0));

struct EnabledColliders : Object {
    std::vector<Ref<Collider>> List;
};

std::unique_ptr<b2Shape> Box(const Rect& rect, const Affine& toSpace) {
    const float width = glm::length(toSpace.X) * rect.Width(), height = glm::length(toSpace.Y) * rect.Height();
    const float area = std::abs(toSpace.Determinant()) * rect.Width() * rect.Height();
    // Long sides can still enclose next to nothing when the transform is skewed, hence the area
    // test beside the two lengths. Written as a negation, the test also turns NaN away.
    if (!(width > SmallestSide && height > SmallestSide && area > SmallestSide * SmallestSide)) return nullptr;
    std::vector<b2Vec2> corners;
    // The corners go through the whole transform, so turned and mirrored nodes work; Box2D builds
    // the hull itself, whichever way round they come.
    for (const Vec2& fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 corner = toSpace.Point(rect.PointAt(fraction));
        corners.emplace_back(corner.x, corner.y);
    }
    auto box = std::make_unique<b2PolygonShape>();
    box->Set(corners.data(), 4);
    box->m_radius = 0;  // Or boxes that only lie side by side would overlap.
    return box;
}

std::unique_ptr<b2Shape> Circle(Vec2 center, float radius) {
    if (!(radius > 0)) return nullptr;
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = {center.x, center.y};
    circle->m_radius = radius;
    return circle;
}

std::unique_ptr<b2Shape> WorldShape(const Collider& collider) {
    return collider.ShapeIn(collider.GetNode().LocalToWorld());
}

bool Overlap(const b2Shape* a, const b2Shape* b) {
    return a && b && b2TestOverlap(a, 0, b, 0, Unmoved, Unmoved);
}

std::vector<Ref<Collider>> Overlapping(const std::unique_ptr<b2Shape>& shape) {
    auto found = Physics::Colliders();
    // A null shape overlaps nothing, so a box or circle without size finds no colliders.
    std::erase_if(found, [&](const Ref<Collider>& other) { return !Overlap(shape.get(), WorldShape(*other).get()); });
    return found;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

void Collider::Fields(Archive& archive) {
    Sorted::Fields(archive);
    archive("offset", Offset);
    archive("trigger", IsTrigger);
    archive("solid", IsSolid);
    archive("touch", CatchesTouches);
}

void Collider::OnEnable() {
    Runtime::Get<EnabledColliders>().List.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Runtime::Get<EnabledColliders>().List, Ref(this));
}

void Collider::EnterStage(Stage& stage) {
    if (CatchesTouches) stage.AddCollider(*this, *this);
}

bool Collider::IsAt(Vec2 worldPoint) const {
    const auto shape = WorldShape(*this);
    return shape && shape->TestPoint(Unmoved, {worldPoint.x, worldPoint.y});
}

Rect Collider::Bounds() const {
    const auto shape = WorldShape(*this);
    // Without a shape, the bounds shrink to a point at the offset's place in the world.
    if (!shape) return Rect::FromCenter(GetNode().ToWorld(Offset), {});
    b2AABB box;
    shape->ComputeAABB(&box, Unmoved, 0);
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider::Overlaps(const Collider& other) const {
    return Overlap(WorldShape(*this).get(), WorldShape(other).get());
}

void BoxCollider::Fields(Archive& archive) {
    Collider::Fields(archive);
    archive("size", Size);
    archive("fillsRect", FillsRect);
}

std::unique_ptr<b2Shape> BoxCollider::ShapeIn(const Affine& toSpace) const {
    return Box(FillsRect ? GetNode().LocalRect() : Rect::FromCenter(Offset, Size), toSpace);
}

void CircleCollider::Fields(Archive& archive) {
    Collider::Fields(archive);
    archive("radius", Radius);
}

std::unique_ptr<b2Shape> CircleCollider::ShapeIn(const Affine& toSpace) const {
    // A circle stays round under uneven scale and takes the larger one: radius 0.5 on a node
    // scaled 2 by 3 becomes 1.5.
    return Circle(toSpace.Point(Offset), Radius * std::max(glm::length(toSpace.X), glm::length(toSpace.Y)));
}

const std::vector<Ref<Collider>>& Physics::Colliders() {
    return Runtime::Get<EnabledColliders>().List;
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point) {
    // `auto` makes a copy, so the erasing leaves the shared list alone.
    auto found = Colliders();
    std::erase_if(found, [&](const Ref<Collider>& collider) { return !collider->IsAt(point); });
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec2 center, Vec2 size, float degrees) {
    return Overlapping(Box(Rect::FromCenter({}, size), Affine::From(center, degrees, Vec2(1))));
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius) {
    return Overlapping(Circle(center, radius));
}

std::vector<Ref<Collider>> Physics::Overlap(const Collider& collider) {
    auto found = Overlapping(WorldShape(collider));
    // A collider with a shape overlaps itself, so it is taken out by its id.
    std::erase_if(found, [&](const Ref<Collider>& other) { return other.Id() == collider.Id(); });
    return found;
}

}  // namespace Engine
