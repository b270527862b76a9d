/*
 * Turns sideways strokes over the middle of the screen into progress for the brushing game. The
 * game class supplies the animations and reports the end, while its touch component reads the
 * pointer each frame once BeginMinigame has been passed on to it. Presses and releases start and
 * stop the rub through short routines, apart from the progress, which depends on movement alone.
 */
#include "minigames/games/cats/minigame_brush_cat.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "shell/app/statistics_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameBrushCat);
REGISTER_COMPONENT(MinigameBrushCatMGCat);

namespace {

// Rows follow the values of CatBrushType: neck, belly, head. Reordering either one alone would mix
// up the poses.
const PettingAnimationTable BrushAnimations{{
    {"Minigame_Neck_Rub_Pre", {"Minigame_Neck_Rub"}, "Minigame_Neck_Rub_Post"},
    {"Minigame_Belly_Rub_Pre", {"Minigame_Belly_Rub"}, "Minigame_Belly_Rub_Post"},
    {"Idle_Sad",
     {"Minigame_Brush", "Minigame_Brush_2", "Minigame_Brush_3", "Minigame_Brush_4", "Minigame_Brush_5"},
     "Sit_Knead"},
}};

}  // namespace

void MinigameBrushCat::OnInjected() {
    CatPettingMinigame::OnInjected();
    _touch = GetNode().GetComponentInChildren<MinigameBrushCatMGCat>(Include::Inactive);
}

const PettingAnimationTable& MinigameBrushCat::AnimationTable() const {
    return BrushAnimations;
}

void MinigameBrushCat::BeginMinigame() {
    MinigameBase::BeginMinigame();
    if (_touch) _touch->BeginMinigame();
}

void MinigameBrushCat::ExitMinigame(bool) {
    _statsManager->SendEvent(TrackedEvent::Minigame, {{"MinigameType", "Brush"}});
    _statsManager->SendEvent(TrackedEvent::PatMinigameCompleted);
    ExitWithReward();
}

// Only the end of the move is tested against the circle, whose radius is about 0.32. From (0.4,
// 0.5) to (0.6, 0.5) the squared distance is 0.01, so the gain is 21.7 * 0.2 = 4.34; ending at
// (0.9, 0.5) gives 0.16 and no gain.
float MinigameBrushCatMGCat::GainOf(Vec2 last, Vec2 now) {
    const Vec2 fromMiddle = now - Vec2(0.5f);
    if (glm::dot(fromMiddle, fromMiddle) >= BandRadiusSquared) return 0;
    return ProgressPerSweep * std::abs(last.x - now.x);
}

void MinigameBrushCatMGCat::OnInjected() {
    _game = GetNode().GetComponentInParent<MinigameBrushCat>();
}

void MinigameBrushCatMGCat::BeginMinigame() {
    _hasBegun = true;
}

void MinigameBrushCatMGCat::Update() {
    if (!_hasBegun || !_game || _game->GameOver) return;
    const Vec2 point = _mainCamera->WorldToViewport(_mainCamera->ScreenToWorld(Input::Pointer().Position));
    // Comes before the drag step, so that the stroke starts at the new point and the jump from
    // where the last one ended earns nothing.
    if (Input::WentDown()) Press(point);
    // A frame can bring the last move of a stroke and its release together: the move counts first.
    if (_isDragging) {
        _game->addCleanliness(GainOf(_lastPoint, point));
        _lastPoint = point;
    }
    if (Input::WentUp()) Release();
}

void MinigameBrushCatMGCat::Press(Vec2 point) {
    _lastPoint = point;
    _isDragging = true;
    _startPat.Stop();
    if (Time::Now() >= _nextPatTime) _startPat = StartRoutine(StartPat());
}

void MinigameBrushCatMGCat::Release() {
    _isDragging = false;
    _returnToIdle.Stop();
    _returnToIdle = StartRoutine(ReturnToIdle());
}

Routine MinigameBrushCatMGCat::StartPat() {
    if (_isDragging) _game->StartPatting();
    _nextPatTime = Time::Now() + PatCooldown;
    co_await NextFrame();
}

// A new press within the wait keeps the rub going, and a new release restarts the wait. Released
// at 1.0 s, pressed at 1.1 s and released at 1.2 s, the cat goes back to waiting at about 1.5 s.
Routine MinigameBrushCatMGCat::ReturnToIdle() {
    co_await Seconds(PatTimeout);
    if (!_isDragging && !_game->GameOver) _game->StopPatting();
}

}  // namespace Purrlane
