#pragma once

#include "minigames/games/cats/cat_petting_minigame.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class CatToyBehaviour;
class MinigameCatToyMGCat;

/// The cat-toy game: the player waves a toy on a stick in front of the waiting cat, and every bit of ground the toy
/// covers fills the bar.
class MinigameCatToy : public CatPettingMinigame {
public:
    using CatBrushType = Purrlane::CatBrushType;

    void BeginMinigame() override;
    void ExitMinigame(bool giveReward) override;
    /// Ignored once the game is over.
    void AddProgress(float amount);

    Ref<CatToyBehaviour> Toy() const { return _toy; }

protected:
    void OnInjected() override;
    const PettingAnimationTable& AnimationTable() const override;

private:
    Ref<CatToyBehaviour> _toy;
    Ref<MinigameCatToyMGCat> _catArea;
};

/// The toy: it follows the finger with the offset at which it was picked up, leans with where it is, and springs back
/// to where it started when let go. The distance it moves in each frame, the spring back included, is progress.
class CatToyBehaviour : public InteractableBehaviour {
public:
    /// Progress for each world unit the toy moves.
    static constexpr float ProgressPerUnit = 3;
    static constexpr float PatTimeout = 0.3f;
    static constexpr float PatCooldown = 0.2f;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// Half the angle, in degrees, between straight up and the way from the start to the toy (its height counted from
    /// no lower than 0); positive to the left.
    float GetAngleForCurrentPosition() const;

    float AccumulatedDistance() const { return _accumulatedDistance; }
    bool IsDragging() const { return _isDragging; }

private:
    void OnInjected() override;
    Routine Move();
    void Pat();
    Routine StartPat();
    Routine ReturnToIdle();

    Ref<MinigameCatToy> _game;
    Vec2 _startPosition;
    bool _hasStartPosition = false;
    Vec2 _dragOffset;
    Vec2 _targetPosition;
    Vec2 _previousPosition;
    float _targetAngle = 0;
    float _accumulatedDistance = 0;
    bool _isDragging = false;
    bool _isReturning = false;
    double _nextPatTime = 0;
    RoutineHandle _move, _startPat, _returnToIdle;
};

/// The cat area of the cat-toy game. It takes no touches: the toy does all.
class MinigameCatToyMGCat : public Component {
public:
    void BeginMinigame() { _hasBegun = true; }
    bool HasBegun() const { return _hasBegun; }

private:
    bool _hasBegun = false;
};

}  // namespace Purrlane
