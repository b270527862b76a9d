/*
 * Moves the strip's content with the finger and lets it run on after release. GetPress stops any
 * running movement and sets the reference points, OnDrag adds the change since the last point and
 * remembers it as inertia, and OnEndDrag starts CheckBounds, which coasts first and then watches
 * the ends. The range runs from MaxScrollWidth, set by the container's layout, up to 0.
 */
#include "shell/ui/strips/scroll_rect_contents.h"

#include "engine/core/runtime.h"
#include "shell/ui/strips/scroll_rect_container.h"

namespace Purrlane {
namespace {

constexpr float CanvasUnitsPerWorldUnit = 127.5f;
constexpr float CoastStepFactor = 1.4f;
/// Of the inertia, a second.
constexpr float CoastDecay = 0.5f * 5;
constexpr float RestingInertia = 0.5f;
/// Where the spring from the left end lets go.
constexpr float LeftSpringRest = 40;

}  // namespace

REGISTER_COMPONENT(ScrollRectContents);

Vec2 CanvasPointOf(const PointerEvent& event) {
    return event.WorldPosition() * CanvasUnitsPerWorldUnit;
}

void ScrollRectContents::Fields(Archive& archive) {
    archive("elasticSpeed", _elasticSpeed);
}

void ScrollRectContents::GetPress(const PointerEvent& event) {
    StopAllRoutines();
    // startPos stays at the press for measuring the pull on a card, while currentPos follows the
    // finger.
    startPos = currentPos = CanvasPointOf(event);
}

void ScrollRectContents::OnDrag(PointerEvent& event) {
    if (ParentScrollRect && ParentScrollRect->NavigatingToSection) return;
    OnDragEvent.Raise();
    IsMovingOrDragging = true;
    const Vec2 point = CanvasPointOf(event);
    // currentPos is left alone here, so tiny moves add up until they count, and a still finger
    // does not overwrite the inertia with zero.
    if (Math::SquaredLength(point - currentPos) < 1e-10f) return;
    const float step = point.x - currentPos.x;
    const float x = X() + step;
    if (MaxScrollWidth < x && x < 0) {
        SetX(x);
        _inertia = step;
    } else {
        // With a limit of -150, a step of -30 from -140 stops at -150. When the cards fit, the
        // limit is 0 and each drag ends here at 0.
        SetX(Math::Clamp(x, MaxScrollWidth, 0.0f));
    }
    currentPos = point;
}

void ScrollRectContents::OnEndDrag(PointerEvent& event) {
    StartRoutine(CheckBounds());
}

Routine ScrollRectContents::CheckBounds() {
    const float limit = MaxScrollWidth;
    co_await UseInertia();
    while (true) {
        // The default speed at 60 frames a second makes this about 42 units a frame.
        const float speed = _elasticSpeed * Time::Delta();
        if (X() > 0) {
            SetX(X() - speed);
            if (X() < LeftSpringRest) {
                GetNode().SetLocalPosition({LeftSpringRest, RestingY});
                co_return;
            }
        } else if (X() < limit) {
            SetX(X() + speed);
            if (X() > MaxScrollWidth) {
                GetNode().SetLocalPosition({MaxScrollWidth, RestingY});
                co_return;
            }
        }
        co_await NextFrame();
    }
}

Routine ScrollRectContents::UseInertia() {
    while (std::abs(_inertia) >= RestingInertia) {
        const float step = _inertia;
        const float x = X() + step * CoastStepFactor;
        if (MaxScrollWidth < x && x < 0) {
            SetX(x);
            currentPos.x += step;
            // At 60 frames a second about 4% is lost each frame: an inertia of 10 moves the
            // content 14 units and falls to about 9.6.
            _inertia += _inertia * -CoastDecay * Time::Delta();
            // A frame longer than 0.4 seconds would turn the sign and send the content backwards;
            // it stops instead.
            if (_inertia * step <= 0) _inertia = 0;
        } else {
            _inertia = 0;
            SetX(Math::Clamp(x, MaxScrollWidth, 0.0f));
            currentPos.x += step;
        }
        co_await NextFrame();
    }
    // Cleared only once the coasting is over, so the scroll bar stays visible until then.
    IsMovingOrDragging = false;
}

}  // namespace Purrlane
