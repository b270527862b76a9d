/*
 * Runs one HUD picture through two endless routines, a bounce between two anchored positions and a
 * pulse of size and alpha. Starting either one first stops the routines already running on the
 * hint, so the two loops do not fight over the picture. Start reads the image and the sizes that
 * both depend on, and without an image neither loop begins. Stop ends whichever is running, lets a
 * new pulse in and fades the picture away.
 */
#include "progression/hints/soft_guidance_hint.h"

#include "engine/tween/tween.h"
#include "shell/app/device_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(SoftGuidanceHint);

namespace {

constexpr float FadeInSeconds = 0.1f;
constexpr float BounceMoveSeconds = 0.2f;
constexpr float BounceRestSeconds = 1.0f;
constexpr float PulseGrowSeconds = 0.1f;
constexpr float PulseShrinkSeconds = 0.4f;
constexpr float PulseFadeOutSeconds = 0.2f;
constexpr float PulseRestSeconds = 0.5f;
constexpr int PulsesInARow = 2;
constexpr float StopFadeSeconds = 0.1f;
/// A ring starts each pulse this many times its size.
constexpr float PulseScale = 2.0f;

}  // namespace

void SoftGuidanceHint::Fields(Archive& archive) {
    archive("startPosition", _startPosition);
    archive("endPosition", _endPosition);
    archive("iphoneXArrowBump", iphoneXArrowBump);
    archive("iPhoneXCircleBump", iPhoneXCircleBump);
    archive("IsCircleGuidance", IsCircleGuidance);
}

void SoftGuidanceHint::Start() {
    _mainImage = GetNode().GetComponent<Image>();
    // The sizes are read before the early return because a pulse needs them on every device.
    _startDimensions = GetNode().Size();
    _startSizeDelta = GetNode().SizeDelta();
    if (!DeviceManager::IsiPhoneX()) return;
    if (IsCircleGuidance) {
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + iPhoneXCircleBump);
    } else {
        _startPosition += iphoneXArrowBump;
        _endPosition += iphoneXArrowBump;
        GetNode().SetAnchoredPosition(_startPosition);
    }
}

void SoftGuidanceHint::StartBounce(float delay) {
    if (!GetNode().IsActiveInHierarchy()) return;
    StopAllRoutines();
    StartRoutine(Bounce(delay));
}

void SoftGuidanceHint::StartPulse(float delay) {
    if (_pulseMarker) return;
    StopAllRoutines();
    _pulseMarker = true;
    StartRoutine(Pulse(delay));
}

void SoftGuidanceHint::Stop() {
    StopAllRoutines();
    _pulseMarker = false;
    if (!_mainImage) return;
    // Tweens still under way are killed before the new fade, or an older fade toward 1 could pull
    // against it.
    Tween::KillAll(_mainImage);
    Tween::KillAll(Ref<Node>(GetNode()));
    Tween::Fade(_mainImage, 0, StopFadeSeconds);
}

Routine SoftGuidanceHint::Bounce(float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (!_mainImage) co_return;
    Tween::Fade(_mainImage, 1, FadeInSeconds);
    // One round takes 2 x (0.2 + 0.2) + 1 = 1.8 seconds, and the loop ends only when the routine
    // is stopped.
    while (true) {
        for (int i = 0; i < 2; ++i) {
            co_await Tween::AnchorMove(GetNode(), _endPosition, BounceMoveSeconds);
            co_await Tween::AnchorMove(GetNode(), _startPosition, BounceMoveSeconds);
        }
        co_await Seconds(BounceRestSeconds);
    }
}

Routine SoftGuidanceHint::Pulse(float delay) {
    if (delay > 0) co_await Seconds(delay);
    if (!_mainImage) co_return;
    _mainImage->SetColor(_mainImage->GetColor().WithAlpha(0));
    Tween::SizeDelta(GetNode(), SizeDeltaAt(PulseScale), PulseGrowSeconds);
    // One round takes 2 x (0.4 + 0.2) + 0.5 = 1.7 seconds.
    while (true) {
        for (int i = 0; i < PulsesInARow; ++i) co_await OnePulse();
        co_await Seconds(PulseRestSeconds);
    }
}

Routine SoftGuidanceHint::OnePulse() {
    GetNode().SetSizeDelta(SizeDeltaAt(PulseScale));
    Tween::Fade(_mainImage, 1, PulseShrinkSeconds);
    co_await Tween::SizeDelta(GetNode(), SizeDeltaAt(1), PulseShrinkSeconds);
    co_await Tween::Fade(_mainImage, 0, PulseFadeOutSeconds);
}

// A ring 100 wide with a size delta of 0 gets 100 at scale 2 and 0 again at scale 1.
Vec2 SoftGuidanceHint::SizeDeltaAt(float scale) const {
    // A ring stretched over its place has no size of its own, so the growth is added to what it has.
    return _startSizeDelta + _startDimensions * (scale - 1);
}

}  // namespace Purrlane
