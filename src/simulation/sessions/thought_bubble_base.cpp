/*
 * Moves, shows and dims a bubble, and leaves the following itself to its kinds. Two things decide
 * whether the bubble is seen: the owner's wish, kept in WantsToShow by TryShow and Hide, and the
 * furniture and snapshot events subscribed to on injection. Both end in SetThoughtBubbleActive,
 * which switches the cloud and the collider together. Movement runs in routines held by three
 * handles, and a new target or glide stops them all first, so that two routines do not pull at one
 * position. CreationStep has to find the parts before the other methods can act on them.
 */
#include "simulation/sessions/thought_bubble_base.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "simulation/animation/animator_base.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {
namespace {

constexpr float Arrived = 0.01f;
constexpr float BobMaxSpeed = 0.5f;

/// A critically damped step of one coordinate towards its goal, as a spring that never overshoots.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float maxSpeed, float delta) {
    // The floor keeps the division below from meeting a zero time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // The distance that counts is capped, which caps the speed. With a speed of 0.5 and a time of
    // 0.6 the cap is 0.3, more than the 0.2 between the two ends of a default bob.
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - goal, -maxChange, maxChange);
    const float target = current - change;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // True when the step has reached or crossed the goal from either side. The value then lands
    // exactly on the goal and the speed is dropped, so nothing carries it past.
    if ((goal - current > 0) == (next > goal)) {
        next = goal;
        velocity = 0;
    }
    return next;
}

}  // namespace

void ThoughtBubbleBase::Fields(Archive& archive) {
    archive("bubbleOffset", BubbleOffset);
    archive("boneOffset", BoneOffset);
}

void ThoughtBubbleBase::OnInjected() {
    // Both controllers are injected only if bound, so either may be null here and wherever else
    // they are used.
    if (_furnitureManager) {
        _furnitureManager->OnFurnitureModeSet.Subscribe(this, &ThoughtBubbleBase::HandleFurnitureModeSet);
    }
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Subscribe(this, &ThoughtBubbleBase::HandleSnapshotModeEntered);
        _snapshotModeUIController->OnHidden.Subscribe(this, &ThoughtBubbleBase::HandleSnapshotModeExited);
    }
}

void ThoughtBubbleBase::OnDestroy() {
    Unsubscribe();
}

// Runs from OnDestroy and also when the bubble turns out to have no renderer, so it can run twice
// for one bubble.
void ThoughtBubbleBase::Unsubscribe() {
    if (_furnitureManager) _furnitureManager->OnFurnitureModeSet.Unsubscribe(this);
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnShown.Unsubscribe(this);
        _snapshotModeUIController->OnHidden.Unsubscribe(this);
    }
}

void ThoughtBubbleBase::CreationStep() {
    _chosenImage =
        _possibleImages[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_possibleImages.size())))];
    _collider = GetNode().GetComponentInChildren<Collider>(Include::Inactive);
    _renderer = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(GetNode(), "ThoughtBubbleRenderer", true);
    if (_renderer)
        _backing = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(_renderer->GetNode(), "Backing");
    if (const Ref<Node> trails = SceneObjectExtension::SearchForNamedChild(GetNode(), "Trails", true)) {
        _trail1 = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(trails, "Trail1");
        _trail2 = SceneObjectExtension::SearchForNamedChild<SpriteRenderer>(trails, "Trail2");
    }
    // The first cloud has no entry, so its offsets stay at zero; PlaceTrails returns early for
    // that cloud and never applies them.
    if (const auto offsets = TrailOffsetsForBaseSprites.find(_chosenImage);
        offsets != TrailOffsetsForBaseSprites.end()) {
        std::tie(_trail1Offset, _trail2Offset) = offsets->second;
    }
}

void ThoughtBubbleBase::PlaceTrails() {
    if (_chosenImage == IconSpriteType::ThoughtBubble1) return;
    if (_trail1) _trail1->GetNode().SetLocalPosition(_trail1Offset);
    if (_trail2) _trail2->GetNode().SetLocalPosition(_trail2Offset);
}

void ThoughtBubbleBase::SetTarget(Ref<Node> target) {
    StopMovementRoutines();
    _targetTransform = target;
    _followRoutine = StartRoutine(FollowTarget(target));
}

// Target and animator are stored before the routine starts, because FollowTarget gets only the
// bone name and an override reads the other two from the fields.
void ThoughtBubbleBase::SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator, const std::string& boneName) {
    StopMovementRoutines();
    _targetTransform = target;
    _targetAnimator = animator;
    _followRoutine = StartRoutine(FollowTarget(boneName));
}

void ThoughtBubbleBase::StopMovementRoutines() {
    _followRoutine.Stop();
    _moveRoutine.Stop();
    _bobRoutine.Stop();
}

void ThoughtBubbleBase::JumpToPoint(Vec2 point) {
    GetNode().SetPosition(point + BubbleOffset);
}

Routine ThoughtBubbleBase::FollowTarget(Ref<Node> target) {
    // Without a co_await this is a plain function, so it throws at the call itself, before
    // StartRoutine is entered. A kind that is to follow a node has to override it.
    throw NotSupported("FollowTarget");
}

Routine ThoughtBubbleBase::FollowTarget(std::string boneName) {
    throw NotSupported("FollowTarget");
}

Routine ThoughtBubbleBase::TransitionTraitMatchIcon(bool display) {
    throw NotSupported("TransitionTraitMatchIcon");
}

void ThoughtBubbleBase::SpringTowards(Vec2 goal) {
    const Vec2 position = GetNode().Position();
    // The velocity is a step per frame, with the frame time already in it. At rest one unit from
    // the goal, a frame of 0.02 s gives (0 + 1) * 0.5 * 10 * 0.02 = 0.1; the next gives (0.1 +
    // 0.9) * 0.1 = 0.1 again, and then the steps shrink.
    _velocity = (_velocity + (goal - position)) * _damping * _speed * Time::Delta();
    GetNode().SetPosition(position + _velocity);
}

int ThoughtBubbleBase::SortingOrderFor(Ref<Node> target) {
    // Lower on the screen means a higher order: y = 1.2 gives about -1200 and y = -1.5 gives 1500.
    // The factor keeps differences of a thousandth apart when the fraction is cut off.
    return -static_cast<int>(target->Position().y * 1000);
}

void ThoughtBubbleBase::TryShow() {
    // The wish is recorded before the checks, so a bubble held back by a mode appears when the
    // handler for the mode's end reads it.
    WantsToShow = true;
    if (_furnitureManager && _furnitureManager->IsFurnitureModeActiveOrUIStillShowing()) return;
    if (_snapshotModeUIController && _snapshotModeUIController->IsShowing) return;
    SetThoughtBubbleActive(true);
}

void ThoughtBubbleBase::Hide() {
    WantsToShow = false;
    SetThoughtBubbleActive(false);
}

void ThoughtBubbleBase::SetThoughtBubbleActive(bool active) {
    // Without a cloud there is nothing to switch, so the bubble also stops listening for mode
    // changes.
    if (!_renderer) return Unsubscribe();
    _renderer->GetNode().SetActive(active);
    if (_collider) _collider->SetEnabled(active);
}

bool ThoughtBubbleBase::IsShowing() const {
    // Asks about the whole hierarchy, so a bubble under an inactive parent counts as not showing.
    return _renderer && _renderer->GetNode().IsActiveInHierarchy();
}

void ThoughtBubbleBase::HandleFurnitureModeSet(bool active) {
    SetThoughtBubbleActive(!active && WantsToShow);
}

void ThoughtBubbleBase::HandleSnapshotModeEntered() {
    SetThoughtBubbleActive(false);
}

void ThoughtBubbleBase::HandleSnapshotModeExited() {
    // Reads the wish as it is now: a Hide during the mode keeps the bubble hidden, and a TryShow
    // during it takes effect here.
    SetThoughtBubbleActive(WantsToShow);
}

float ThoughtBubbleBase::SetFocus(bool focused) {
    _isFocused = focused;
    const float alpha = focused ? FocusedAlpha : UnfocusedAlpha;
    // The backing is left out on purpose of its role: it stays opaque behind the dimmed cloud. The
    // alpha is returned so that an override can give its own icons the same value.
    for (const Ref<SpriteRenderer>& part : {_renderer, _trail1, _trail2}) {
        if (part) part->SetColor(part->GetColor().WithAlpha(alpha));
    }
    return alpha;
}

void ThoughtBubbleBase::OnTapStart(PointerEvent& event) {
    if (Owner) Owner->OnTapStart(event);
}

void ThoughtBubbleBase::BeginMoveToPoint(Vec2 point) {
    StopMovementRoutines();
    _moveRoutine = StartRoutine(Glide(point + BubbleOffset));
}

Routine ThoughtBubbleBase::Glide(Vec2 goal) {
    while (glm::distance(GetNode().Position(), goal) > Arrived) {
        // MoveTowards does not pass the goal, so the distance only shrinks, provided MaxSpeed is
        // above zero. At the default speed of 1, a gap of 1.5 takes about a second and a half.
        GetNode().SetPosition(Math::MoveTowards(GetNode().Position(), goal, MaxSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

void ThoughtBubbleBase::StartBob() {
    _bobRoutine.Stop();
    _bobRoutine = StartRoutine(Bob());
}

Routine ThoughtBubbleBase::Bob() {
    // The height is taken once, when the routine starts, and both turning points are measured from
    // it.
    const float middle = GetNode().LocalPosition().y;
    float goal = middle + BobLimit;
    float velocity = 0;
    while (true) {
        Vec2 position = GetNode().LocalPosition();
        position.y = SmoothDamp(position.y, goal, velocity, BobSmoothTime, BobMaxSpeed, Time::Delta());
        GetNode().SetLocalPosition(position);
        // Turns round just short of the goal, as the damped step slows down near it. With a middle
        // of 2 and a limit of 0.1, the goal changes from 2.1 to 1.9 once the height is above 2.09.
        // The limit is read again at each turn, so a new one applies from the next swing.
        if (std::abs(position.y - goal) < Arrived) goal = goal > middle ? middle - BobLimit : middle + BobLimit;
        co_await NextFrame();
    }
}

void ThoughtBubbleBase::SetThoughtBubbleMovementParameters(float bobLimit, float bobSmoothTime,
                                                           float moveToPointSmoothTime, float maxSpeed) {
    BobLimit = bobLimit;
    BobSmoothTime = bobSmoothTime;
    MoveToPointSmoothTime = moveToPointSmoothTime;
    MaxSpeed = maxSpeed;
}

void ThoughtBubbleBase::Kill() {
    Destroy(Ref<Node>(GetNode()));
}

}  // namespace Purrlane
