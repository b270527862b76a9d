/*
 * Keeps a price tag trailing its target frame by frame, with a curved string between them.
 * SetTarget puts the tag at its resting spot and starts the Swing routine, which turns the gap to
 * that spot into velocity, moves and tilts the tag, then has the string redrawn. Awake finds the
 * child components that the other methods use unchecked, so it must run first.
 */
#include "simulation/widgets/price_tag.h"

#include "engine/core/runtime.h"

namespace Purrlane {

REGISTER_COMPONENT(StringRenderer);
REGISTER_COMPONENT(PriceTagRenderer);
REGISTER_COMPONENT(PriceTag);

namespace {

constexpr float FarthestPlace = 1000;

template <class T>
Ref<T> Child(Node& node, std::string_view path) {
    const Ref<Node> found = node.Find(path);
    return found ? found->GetComponent<T>() : Ref<T>();
}

// Each pass blends neighbouring points and leaves one fewer, overwriting its own copy of the list,
// which must not be empty. Heights 0, 0.2, 0 at t = 0.5 become 0.1, 0.1, then 0.1.
Vec2 CurveAt(std::vector<Vec2> points, float t) {
    for (std::size_t count = points.size(); count > 1; --count) {
        for (std::size_t i = 0; i + 1 < count; ++i) points[i] = Math::LerpUnclamped(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace

std::vector<Vec2> StringRenderer::MakeSmoothCurve(const std::vector<Vec2>& points, float smoothness) {
    if (points.empty()) return {};
    const int perPoint = Math::RoundToInt(std::max(smoothness, 1.0f));
    const int count = static_cast<int>(points.size()) * perPoint;
    std::vector<Vec2> samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A single sample would otherwise divide zero by zero.
        samples.push_back(CurveAt(points, count == 1 ? 0 : static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    return samples;
}

void StringRenderer::Awake() {
    _stringLineRenderer = Child<LineRenderer>(GetNode(), "Line");
}

void StringRenderer::UpdateString(Vec2 start, Vec2 end) {
    const Vec2 middle = (start + end) / 2.0f + Vec2(0, _arcShift);
    _stringLineRenderer->Points = MakeSmoothCurve({start, middle, end}, Smoothness);
}

void PriceTagRenderer::Awake() {
    _priceText = Child<Text>(GetNode(), "Canvas/PriceText");
}

void PriceTag::Awake() {
    _stringRenderer = Child<StringRenderer>(GetNode(), "TagStringRenderer");
    _priceTagRenderer = Child<PriceTagRenderer>(GetNode(), "PriceTagRenderer");
}

void PriceTag::SetText(const std::string& text) {
    _priceTagRenderer->SetText(text);
}

void PriceTag::SetTarget(Ref<Node> target, Vec2 offset, float length) {
    if (!target) return _swing.Stop();
    _targetTransform = target;
    _targetAnchorOffset = offset;
    _priceTagOffset = {offset.x - length, offset.y};
    GetNode().SetPosition(target->Position() + _priceTagOffset);
    _lastPosition = GetNode().Position();
    // The old routine has to end first, or two would move the same tag. The velocity carries over
    // to the new target.
    _swing.Stop();
    _swing = StartRoutine(Swing());
}

Routine PriceTag::Swing() {
    while (_targetTransform) {
        Node& tag = GetNode();
        const Vec2 anchor = _targetTransform->Position() + _priceTagOffset;
        const Vec2 delta = anchor - _lastPosition;
        const float distance = glm::length(delta);
        // The pull grows faster than the gap: a gap of 0.5 gives 0.75, a gap of 1 gives 2.
        Vec2 force = delta * (1 + distance);
        if (distance > _distanceMax) {
            // A jump is followed most of the way at once, rather than flung after.
            tag.SetPosition(Math::MoveTowards(tag.Position(), anchor, distance - distance / _distanceMax));
            force = delta;
        }
        _velocity = (_velocity + force * Time::Delta()) * _damping;
        tag.SetPosition(glm::clamp(tag.Position() + _velocity * _speed, Vec2(-FarthestPlace), Vec2(FarthestPlace)));
        // The string ends at the target's own anchor, not at the tag's resting spot beside it.
        _stringRenderer->UpdateString(tag.Position(), _targetTransform->Position() + _targetAnchorOffset);
        // The tilt uses the gap measured before this frame's move: 0.1 vertically gives 25 + 30 ×
        // 0.1 = 28.
        tag.SetRotation(_baseRotation + _rotationMultiplier * delta.y);
        _lastPosition = tag.Position();
        co_await NextFrame();
    }
}

}  // namespace Purrlane
