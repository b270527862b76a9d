/*
 * Turns the path of a dragged toy into progress for the cat-toy game. The drag handlers only set a
 * target position, an angle and flags; the Move routine, started by the first drag, applies them
 * once a frame, measures the distance and starts or ends the rub. Progress goes through the game
 * class, which drops it after the win.
 */
#include "minigames/games/cats/minigame_cat_toy.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "shell/app/statistics_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameCatToy);
REGISTER_COMPONENT(CatToyBehaviour);
REGISTER_COMPONENT(MinigameCatToyMGCat);

namespace {

// One row for each CatBrushType, in the enum's order. The table lives as long as the program,
// since AnimationTable hands out a reference to it.
const PettingAnimationTable ToyAnimations{{
    {"Idle", {"Pers_Playful"}, "Pair_Succes"},
    {"Sit_Idle", {"Knead"}, "Knead"},
    {"Idle", {"Pair_Succes"}, "Pair_Succes"},
}};

}  // namespace

void MinigameCatToy::OnInjected() {
    CatPettingMinigame::OnInjected();
    if (const Ref<Node> toy = GetNode().FindInDepth("CatToyBehaviour")) _toy = toy->GetComponent<CatToyBehaviour>();
    _catArea = GetNode().GetComponentInChildren<MinigameCatToyMGCat>(Include::Inactive);
}

const PettingAnimationTable& MinigameCatToy::AnimationTable() const {
    return ToyAnimations;
}

void MinigameCatToy::BeginMinigame() {
    MinigameBase::BeginMinigame();
    if (_catArea) _catArea->BeginMinigame();
}

void MinigameCatToy::ExitMinigame(bool) {
    _statsManager->SendEvent(TrackedEvent::Minigame, {{"MinigameType", "CatToy"}});
    ExitWithReward();
}

void MinigameCatToy::AddProgress(float amount) {
    if (!GameOver) AddToSlider(amount);
}

void CatToyBehaviour::OnInjected() {
    _game = GetNode().GetComponentInParent<MinigameCatToy>();
}

void CatToyBehaviour::OnBeginDrag(PointerEvent& event) {
    // Keeps the toy from jumping to the finger when it is gripped off its centre.
    _dragOffset = GetNode().Position() - event.WorldPosition();
    _isDragging = true;
    _isReturning = false;
    // The home position is taken on the first drag only, and Move is started only then. A second
    // Move would run beside the first, as the routine never ends by itself.
    if (std::exchange(_hasStartPosition, true)) return;
    _startPosition = _targetPosition = _previousPosition = GetNode().Position();
    _move = StartRoutine(Move());
}

void CatToyBehaviour::OnDrag(PointerEvent& event) {
    _targetPosition = event.WorldPosition() + _dragOffset;
    // Measured from where the toy stands now, not from the new target, which Move has yet to
    // apply.
    _targetAngle = GetAngleForCurrentPosition();
}

void CatToyBehaviour::OnEndDrag(PointerEvent&) {
    _targetAngle = 0;
    _isDragging = false;
    _isReturning = true;
    // Move covers the way home in one step and counts it: a toy let go 2 units away earns 2 * 3 =
    // 6.
    _targetPosition = _startPosition;
}

// With start and floor at (0, 0), a toy at (-1, 1) is 45 degrees from upright and leans 22.5; at
// (1, -3) its height counts as 0, so 90 degrees to the right gives -45.
float CatToyBehaviour::GetAngleForCurrentPosition() const {
    // Heights are measured from the game's middle, which stands for the floor the toy may not lean below.
    const float floor = _game ? _game->GetNode().Position().y : 0;
    const Vec2 position = GetNode().Position();
    const Vec2 away(position.x - _startPosition.x, std::max(position.y, floor) - _startPosition.y);
    const float length = glm::length(away);
    if (length < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos has no result.
    const float cosine = std::clamp(glm::dot(away / length, Vec2(0, 1)), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Math::RadiansToDegrees;
    return (away.x <= 0 ? angle : -angle) / 2;
}

Routine CatToyBehaviour::Move() {
    while (true) {
        GetNode().SetPosition(_targetPosition);
        const float distance = glm::distance(_targetPosition, _previousPosition);
        if (_game) _game->AddProgress(ProgressPerUnit * distance);
        _accumulatedDistance += distance;
        GetNode().SetRotation(_targetAngle);
        _previousPosition = _targetPosition;
        if (_isDragging) Pat();
        // Taking the flag down while reading it gives one return to idle for each release, though
        // the loop passes here every frame.
        if (std::exchange(_isReturning, false)) {
            _returnToIdle.Stop();
            _returnToIdle = StartRoutine(ReturnToIdle());
        }
        co_await NextFrame();
    }
}

// Called every frame of a drag; the cooldown limits the starts to about one each 0.2 s.
void CatToyBehaviour::Pat() {
    _startPat.Stop();
    if (Time::Now() >= _nextPatTime) _startPat = StartRoutine(StartPat());
}

Routine CatToyBehaviour::StartPat() {
    if (_game) _game->StartPatting();
    _nextPatTime = Time::Now() + PatCooldown;
    co_await NextFrame();
}

Routine CatToyBehaviour::ReturnToIdle() {
    co_await Seconds(PatTimeout);
    if (_game && !_game->GameOver) _game->StopPatting();
}

}  // namespace Purrlane
