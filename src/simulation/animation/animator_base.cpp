/*
 * Turns modes into skeleton animations and keeps the renderer sorted by position. `SetMode`
 * settles on a mode and `UpdatePose` picks its pose into `_pose`, which the fidget routine reads
 * to find matching fidgets and to restore the pose afterwards. `TickRoutine` counts down
 * `_internalTickCooldown`, and each `RunTick` it starts sets the next wait. Sorting runs
 * separately, from `Tick`.
 */
#include "simulation/animation/animator_base.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {
namespace {

constexpr float DepthPerUnitUp = 1000;
constexpr float DepthPerUnitRight = 100;

// The list must not be empty; each caller checks that first.
template <class Names>
const std::string& PickOne(const Names& names) {
    return names[Random::Range(0, static_cast<int>(names.size()))];
}

}  // namespace

// At (2, 1.5) the order is -1500 - 200 = -1700. Moving down to (2, 1) gives -1200 and moving left
// to (1, 1.5) gives -1600, both higher. One unit of height weighs as much as ten units sideways.
int AnimatorBase::CalculateSortingOrderFromCoordinate(Vec2 position) {
    const float up = position.y * DepthPerUnitUp;
    const float right = position.x * DepthPerUnitRight;
    return -Math::TruncateToInt(up) - Math::TruncateToInt(right);
}

void AnimatorBase::Fields(Archive& archive) {
    archive("skeleton", SkeletonView);
    archive("baseRenderer", BaseRenderer);
    archive("sortingOffset", SORTING_LAYER_OFFSET_DEFAULT);
    archive("updatesSorting", ShouldUpdateRendererSortingOrder);
}

void AnimatorBase::SetAnimation(const std::string& animation) {
    SkeletonView->Play(animation, true);
}

void AnimatorBase::PlayAnimationOneShot(const std::string& animation) {
    SkeletonView->Play(animation, false);
}

void AnimatorBase::QueueAnimation(const std::string& animation) {
    SkeletonView->Queue(animation, true);
}

void AnimatorBase::SetFaceLeft(bool faceLeft) {
    // The skeleton's art faces left by itself.
    SkeletonView->FlipX = !faceLeft;
}

bool AnimatorBase::GetIsFacingLeft() const {
    return !SkeletonView->FlipX;
}

void AnimatorBase::SetMode(AnimationMode mode) {
    // Only the pose table decides: a mode that has a pre-animation but no entry there still falls
    // back to `Idle`.
    CurrentMode = _modesToPoses.contains(mode) ? mode : AnimationMode::Idle;
    UpdatePose();
}

void AnimatorBase::UpdatePose() {
    bool hasPre = false;
    if (const auto pres = _modesToPres.find(CurrentMode); pres != _modesToPres.end() && !pres->second.empty()) {
        // Until a pose is found below, `_pose` names the pre-animation, and it stays so if the
        // mode's pose list is empty.
        _pose = PickOne(pres->second);
        SetAnimation(_pose);
        hasPre = true;
    }
    const auto poses = _modesToPoses.find(CurrentMode);
    if (poses == _modesToPoses.end()) return;
    if (poses->second.empty()) return Log::Info("Found no poses for mode: {0}", EnumName(CurrentMode));
    _pose = PickOne(poses->second);
    if (hasPre) {
        QueueAnimation(_pose);
    } else {
        SetAnimation(_pose);
    }
}

void AnimatorBase::SetSortingLayer(const std::string& sortingLayer) {
    BaseRenderer->SetSortingLayer(sortingLayer);
}

void AnimatorBase::SetAnimationSpeedModifier(float modifier) {
    SkeletonView->TimeScale = modifier;
}

float AnimatorBase::PlayAnimationAndGetDuration(const std::string& animation) {
    // A clip of 2 s at a game time scale of 2 is reported as 1 s.
    return SkeletonView->Play(animation, false) / Time::Scale();
}

float AnimatorBase::QueueAnimationAndGetDuration(const std::string& animation) {
    return SkeletonView->Queue(animation, false) / Time::Scale();
}

void AnimatorBase::ReadyForStartup() {
    _startableManager->RegisterForStartup(this);
    _startableManager->RegisterForTickUpdates(this);
}

void AnimatorBase::OnDestroy() {
    if (_startableManager) _startableManager->UnregisterForTickUpdates(this);
}

void AnimatorBase::GameStarted() {
    if (!IsActiveAndEnabled()) return;
    StartTickRoutine();
    UpdateRendererSortingOrders();
}

void AnimatorBase::Tick() {
    if (ShouldUpdateRendererSortingOrder && BaseRenderer) UpdateRendererSortingOrders();
}

void AnimatorBase::DisableAnimatorTicks() {
    // The flag is needed besides the stop: a `RunTick` already under way is a routine of its own,
    // and it checks the flag before putting the pose back.
    _canRunTickRoutine = false;
    _tickRoutine.Stop();
}

void AnimatorBase::ResumeTickRoutine() {
    _canRunTickRoutine = true;
    StartTickRoutine();
}

void AnimatorBase::StartTickRoutine() {
    // One fidget routine at a time, however often the game starts or fidgets resume.
    _tickRoutine.Stop();
    _tickRoutine = StartRoutine(TickRoutine());
}

Routine AnimatorBase::TickRoutine() {
    while (_canRunTickRoutine) {
        _internalTickCooldown -= Time::Delta();
        if (_internalTickCooldown <= 0) {
            // A pose without fidgets leaves the cooldown run out, so it looks again every frame.
            if (const auto ticks = _posesToTicks.find(_pose); ticks != _posesToTicks.end() && !ticks->second.empty()) {
                StartRoutine(RunTick(PickOne(ticks->second)));
            }
        }
        co_await NextFrame();
    }
}

Routine AnimatorBase::RunTick(std::string tick) {
    PlayAnimationOneShot(tick);
    const auto held = _ticksToDurations.find(tick);
    if (held != _ticksToDurations.end() && held->second > std::numeric_limits<float>::denorm_min()) {
        SetAnimation(tick);
        // The hold is part of the cooldown. With a hold of 2 s and a delay of 5 to 6 s the next
        // fidget comes 7 to 8 s from now, which is 5 to 6 s after the pose returns.
        _internalTickCooldown = held->second + Random::Range(_tickDelayMin, _tickDelayMax);
        co_await Seconds(held->second);
    } else {
        // The pose is set again at once below, so a fidget without a hold is never seen.
        _internalTickCooldown = Random::Range(_tickDelayMin, _tickDelayMax);
    }
    // `_pose` is read after the hold, so a mode set in the meantime gets its own pose here, not
    // the one the fidget began from.
    if (_canRunTickRoutine) SetAnimation(_pose);
}

void AnimatorBase::ResetRendererSortingOrders() {
    // Only the stored offset changes; the renderer receives it at the next sorting update.
    _sortingLayerOffset = SORTING_LAYER_OFFSET_DEFAULT;
}

void AnimatorBase::UpdateRendererSortingOrders() {
    if (!BaseRenderer) return;
    const Vec2 position = ReferenceBehaviour ? ReferenceBehaviour->GetNode().Position() : GetNode().Position();
    BaseRenderer->SetSortingOrder(CalculateSortingOrderFromCoordinate(position) + _sortingLayerOffset);
}

}  // namespace Purrlane
