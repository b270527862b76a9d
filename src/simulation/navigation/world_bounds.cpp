/*
 * Answers questions about a rectangle read afresh from its node, so the results follow the node
 * when it moves or is resized. Points can be pulled inside, drawn at random or spread in a row,
 * and the rows take their heights from one shared scatter helper.
 */
#include "simulation/navigation/world_bounds.h"

#include "engine/core/random.h"

namespace Purrlane {

REGISTER_COMPONENT(WorldBounds);
REGISTER_COMPONENT(WaitingAreaBounds);
REGISTER_COMPONENT(NavigationEntitiesRoot);
REGISTER_COMPONENT(WorldBoundaryRenderer);

namespace {

/// One point's height, scattered.
float ScatteredY(float centreY, float yScatter) {
    return centreY + Random::Range(-yScatter, yScatter);
}

}  // namespace

Rect WorldBounds::Bounds() const {
    return Rect::FromCenter(GetNode().Position(), GetNode().Size());
}

Vec2 WorldBounds::GetClosestInBoundsPoint(Vec2 target, Vec2 objectSize) const {
    const Vec2 centre = GetNode().Position();
    // The object's full size comes off each side. In an area 10 wide centred on 0, an object 2
    // wide may reach 3 from the centre, so a target at 4.5 becomes 3; one 6 wide gives -1 and is
    // put at the centre.
    const Vec2 reach = GetNode().Size() / 2.0f - objectSize;
    const auto clamp = [](float value, float centre, float reach) {
        return reach < 0 ? centre : Math::Clamp(value, centre - reach, centre + reach);
    };
    return {clamp(target.x, centre.x, reach.x), clamp(target.y, centre.y, reach.y)};
}

Vec2 WorldBounds::GetRandomPointInBounds() const {
    const Vec2 half = GetNode().Size() / 2.0f;
    const float x = Random::Range(-half.x, half.x);
    const float y = Random::Range(-half.y, half.y);
    return GetNode().Position() + Vec2(x, y);
}

bool WorldBounds::DoBoundsOverlap(const Rect& box) const {
    const Rect area = Bounds();
    return area.Min.x <= box.Max.x && box.Min.x <= area.Max.x && area.Min.y <= box.Max.y && box.Min.y <= area.Max.y;
}

std::vector<Vec2> WorldBounds::GetHorizontalDistributedPoints(int count, float yScatter) const {
    const Rect area = Bounds();
    // One more gap than there are points keeps them off the edges: 3 points over a width of 12
    // stand 3, 6 and 9 from the left.
    const float spacing = area.Width() / static_cast<float>(count + 1);
    std::vector<Vec2> points;
    for (int i = 1; i <= count; ++i) {
        points.emplace_back(area.Min.x + spacing * static_cast<float>(i), ScatteredY(area.Center().y, yScatter));
    }
    return points;
}

std::vector<Vec2> WorldBounds::GetLeftHorizontalDistributedPoints(int count, float yScatter, float xBump) const {
    const Rect area = Bounds();
    std::vector<Vec2> points;
    for (int i = 1; i <= count; ++i) {
        // The step does not depend on the count. With a width of 8 and a bump of 0.5, the first
        // three points stand 2.5, 4.5 and 6.5 from the left edge.
        points.emplace_back(area.Min.x + area.Width() * 0.25f * static_cast<float>(i) + xBump,
                            ScatteredY(area.Center().y, yScatter));
    }
    return points;
}

}  // namespace Purrlane
