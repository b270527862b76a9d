#pragma once

#include "minigames/framework/minigame_base.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Purrlane {

/// A hairball on the floor that fades as it is rubbed. The window can build it, but no offer of the game leads here.
class MinigameCleanHairball : public MinigameBase {
public:
    void Initialise();
    void AddCleanPoints(float points);
    void checkForWin();
    float getCleanRatio() const { return _cleanRatio; }
    Ref<Engine::Slider> ProgressSlider() const { return _slider; }

protected:
    void OnInjected() override;
    void Start() override;

private:
    Ref<Engine::Slider> _slider;
    float _cleanRatio = 0;
    bool _isWon = false;
};

/// The hairball: while the finger is down over it, every bit the finger moves rubs it and it fades with the game's
/// clean ratio.
class HairballMGHairball : public Component {
public:
    /// Progress for each world unit that the finger rubs.
    static constexpr float PointsPerUnit = 5;

private:
    void OnInjected() override;
    void Update() override;

    Ref<MinigameCleanHairball> _game;
    Ref<Engine::Image> _image;
    Vec2 _lastPoint;
    bool _wasDown = false;
    Inject<Camera> _mainCamera;
};

}  // namespace Purrlane
