/*
 * Turns drags, wheel notches and direct requests into a new local position for the content, with
 * MoveTo letting only the enabled axes through. While a drag lasts, OnDrag sets the position and
 * LateUpdate merely measures the speed. Afterwards LateUpdate coasts at that speed and pulls the
 * content back inside Limits. It then updates the bar and reports the frame's net change.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float SpringPerSecond = 14;
constexpr float RestingSpeed = 4;
constexpr float StretchShare = 0.35f;
constexpr float UnitsPerNotch = 110;

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Fields(Archive& archive) {
    archive("content", Content);
    archive("horizontal", IsHorizontal);
    archive("vertical", IsVertical);
    archive("barHandle", _barHandle);
}

void ScrollRect::Awake() {
    if (const auto graphic = GetNode().GetComponent<Graphic>()) graphic->CatchesTouches = true;
    _lastPosition = Content->LocalPosition();
}

void ScrollRect::OnDisable() {
    _isDragging = false;
    StopMovement();
}

// Positions run backwards: the further the content is scrolled, the lower its position. With a
// view of 0 to 100 and a content of 0 to 300, highest is 0 and the lowest is -200. A content that
// fits has one and the same position for both ends.
Rect ScrollRect::Limits() const {
    const Rect view = Viewport().LocalRect(), content = Content->LocalRect();
    // A content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f), pivot = Content->Pivot();
    const Vec2 highest = view.Min - content.Min + spare * pivot;
    return {highest - glm::max(content.Size() - view.Size(), 0.0f), highest};
}

void ScrollRect::MoveTo(Vec2 position) {
    Content->SetLocalPosition(glm::mix(Content->LocalPosition(), position, Axes()));
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 position = Content->LocalPosition();
    return {Math::InverseLerp(limits.Max.x, limits.Min.x, position.x),
            Math::InverseLerp(limits.Max.y, limits.Min.y, position.y)};
}

void ScrollRect::SetNormalized(int axis, float fraction) {
    Layout::Rebuild(this);
    Vec2 position = Content->LocalPosition();
    position[axis] = Math::Lerp(Limits().Max[axis], Limits().Min[axis], fraction);
    MoveTo(position);
    StopMovement();
}

void ScrollRect::Reveal(NodeRef item) {
    Layout::Rebuild(this);
    const Rect view = Viewport().LocalRect();
    const Rect shown = (Viewport().LocalToWorld().Inverse() * item->LocalToWorld()).Bounds(item->LocalRect());
    MoveTo(Limited(Content->LocalPosition() + glm::max(view.Min - shown.Min, 0.0f) +
                   glm::min(view.Max - shown.Max, 0.0f)));
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    _isDragging = true;
    _grip = Content->LocalPosition() - Viewport().ToLocal(event.WorldPosition());
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!_isDragging) OnBeginDrag(event);  // Handed over.
    const Vec2 wanted = Viewport().ToLocal(event.WorldPosition()) + _grip;
    // Past an end the content follows at 35%: a pointer 100 units too far pulls it 35 beyond.
    MoveTo(Math::Lerp(Limited(wanted), wanted, StretchShare));
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    _isDragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    const Vec2 notches = IsVertical ? -event.Scroll : Vec2(event.Scroll.y - event.Scroll.x, 0);
    MoveTo(Limited(Content->LocalPosition() + notches * UnitsPerNotch));
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Keeps the speed below from being divided by zero. _lastPosition stays as it was, so a move
    // made meanwhile is reported in a later frame.
    if (seconds <= 0) return;
    Vec2 position = Content->LocalPosition();
    if (_isDragging) {
        Velocity = Math::Lerp(Velocity, (position - _lastPosition) / seconds, 0.6f);
    } else {
        position += Velocity * seconds;
        const Vec2 beyond = (position - Limited(position)) * Axes();
        const float springLeft = std::exp(-SpringPerSecond * seconds);
        // Powers of the elapsed time make the slowing independent of the frame rate: two frames of
        // half a second keep about 0.316 each, together 0.1. Beyond an end the speed dies off much
        // faster, so that the spring wins.
        Velocity *= beyond == Vec2() ? std::pow(SpeedLeftAfterASecond, seconds) : springLeft * springLeft;
        if (glm::length(Velocity) < RestingSpeed) StopMovement();
        // The last half unit is taken in one step, since the exponential pull alone would only
        // creep towards the end.
        const Vec2 next = position - beyond * (glm::length(beyond) < 0.5f ? 1 : 1 - springLeft);
        if (glm::distance(next, Content->LocalPosition()) > 1e-3f) MoveTo(next);
    }
    ShowBar();
    position = Content->LocalPosition();
    if (std::exchange(_lastPosition, position) != position) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::ShowBar() {
    if (!_barHandle) return;
    const int axis = IsVertical ? 1 : 0;
    const float share = Math::Clamp(Viewport().Size()[axis] / Content->Size()[axis], 0.1f, 1.0f);
    Vec2 min(0), max(1);
    // With a share of 0.25 and the content halfway, the handle spans 0.375 to 0.625.
    min[axis] = NormalizedPosition()[axis] * (1 - share);
    max[axis] = min[axis] + share;
    _barHandle->SetAnchors(min, max);
    _barHandle->Parent()->SetActive(share < 1);
}

}  // namespace Engine
