#pragma once

#include <vector>

#include "foundation/lib/prelude.h"
#include "simulation/widgets/behaviour_widget.h"

namespace Purrlane {

class Camera;
class GamePauseManager;
class HUDUIController;
class MapContextManager;
class WorldManager;

/// Two arrows at the screen's left and right edges that point to what waits for a tap out of sight: a cat or a
/// customer who wants to play, the reward chest, paw prints, a pickup. The first waiting thing on each side, in the
/// order they asked, sets the arrow's height.
class SoftGuidance : public BehaviourWidget {
public:
    /// A target this close to the camera on x is on the screen and gets no arrow.
    static constexpr float DistanceToCancel = 1.0f;

    void SetTargetToGuideTowards(Ref<Node> target);
    /// Forgets the first entry of that target.
    void RemoveTargetToGuideTowards(Ref<Node> target);
    void SetDisplayWidget(bool active) override;
    void HandleFurnitureModeSet(bool set) override;
    /// True when a screen closes, false when one opens: the HUD's circle hints go under open screens.
    void HideWhileMenuUp(bool show);

    const std::vector<Ref<Node>>& Targets() const { return _targetTransforms; }
    Ref<Node> WallHintLeft() const { return _wallHintLeft; }
    Ref<Node> WallHintRight() const { return _wallHintRight; }

protected:
    void Awake() override;
    void OnInjected() override;
    void Update() override;

private:
    /// Puts the arrow at the target's height and keeps its own x.
    static void PlaceArrow(const Ref<Node>& arrow, const Ref<Node>& target);
    static void ShowArrowPicture(const Ref<Node>& arrow, bool show);

    std::vector<Ref<Node>> _targetTransforms;
    Ref<Node> _wallHintLeft, _wallHintRight;

    Inject<Camera> _mainCamera;
    Inject<WorldManager> _worldManager;
    Inject<HUDUIController> _hudUIController;
    Inject<MapContextManager> _mapContextManager;
    Inject<GamePauseManager> _gamePauseManager;
};

}  // namespace Purrlane
