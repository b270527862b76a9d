#pragma once

#include "minigames/games/cats/cat_petting_minigame.h"

namespace Purrlane {

class MinigameBrushCatMGCat;

/// Brushing: the player rubs the waiting cat by sweeping a finger sideways across the middle of the window.
class MinigameBrushCat : public CatPettingMinigame {
public:
    using CatBrushType = Purrlane::CatBrushType;

    void BeginMinigame() override;
    void ExitMinigame(bool giveReward) override;
    void addCleanliness(float amount) { AddToSlider(amount); }

protected:
    void OnInjected() override;
    const PettingAnimationTable& AnimationTable() const override;

private:
    Ref<MinigameBrushCatMGCat> _touch;
};

/// The brushing game's cat area. Once the game has begun it follows the finger every frame, in fractions of the screen:
/// a press starts a rub, a release lets the cat go back to waiting a moment later, and sideways movement within the
/// circle around the middle fills the bar.
class MinigameBrushCatMGCat : public Component {
public:
    /// Around the middle of the screen, in fractions of it, squared.
    static constexpr float BandRadiusSquared = 0.1f;
    /// Progress for a sweep across the whole screen.
    static constexpr float ProgressPerSweep = 21.7f;
    static constexpr float PatTimeout = 0.3f;
    static constexpr float PatCooldown = 0.2f;

    /// What a move of the finger from `last` to `now`, in fractions of the screen, adds to the bar.
    static float GainOf(Vec2 last, Vec2 now);

    void BeginMinigame();
    bool HasBegun() const { return _hasBegun; }
    bool IsDragging() const { return _isDragging; }

private:
    void OnInjected() override;
    void Update() override;
    void Press(Vec2 point);
    void Release();
    Routine StartPat();
    Routine ReturnToIdle();

    Ref<MinigameBrushCat> _game;
    bool _hasBegun = false;
    bool _isDragging = false;
    Vec2 _lastPoint;
    double _nextPatTime = 0;
    RoutineHandle _startPat, _returnToIdle;
    Inject<Camera> _mainCamera;
};

}  // namespace Purrlane
