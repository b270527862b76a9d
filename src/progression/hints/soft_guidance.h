#pragma once

#include <vector>

#include "foundation/lib/prelude.h"
#include "progression/hints/hint_base.h"

namespace Engine {
class Camera;
}

namespace Purrlane {

class HUDUIController;
class MapContextManager;

/// Two arrows at the screen's left and right edges that point to what waits for a tap out of sight: a cat or a
/// customer who wants to play, the reward chest, paw prints, a pickup. The first waiting thing on each side, in the
/// order they asked, sets the arrow's height.
class SoftGuidance : public HintBase {
public:
    /// A target this close to the camera on x gets no arrow.
    static constexpr float DistanceToCancel = 1.0f;
    static constexpr const char* WallHintLeftName = "WallHintLeft";
    static constexpr const char* WallHintRightName = "WallHintRight";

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
    /// Whether the arrow on that side is seen: its object on and its picture drawn.
    static bool IsArrowShowing(const Ref<Node>& arrow);

    /// How far in from the screen's edge the arrows stand, in world units.
    float EdgeInset = 0.3f;
    /// A target in sight near the edge has its arrow beside it, its tip this far short of the target's centre, so
    /// that the arrow points at what waits rather than covering it.
    static constexpr float BesideTarget = 0.85f;
    /// Each arrow's picture nudges this far toward its edge and back.
    static constexpr float NudgeDistance = 0.1f;
    static constexpr float NudgeSeconds = 0.45f;

    void Fields(Archive& archive) override;

protected:
    void OnInjected() override;
    void Start() override;
    void Update() override;

private:
    /// At the screen's edge on its side, at the target's height.
    void PlaceArrow(const Ref<Node>& arrow, const Ref<Node>& target, float edgeX) const;
    static void ShowArrowPicture(const Ref<Node>& arrow, bool show);

    std::vector<Ref<Node>> _targetTransforms;
    Ref<Node> _wallHintLeft, _wallHintRight;

    Inject<Engine::Camera> _mainCamera;
    Inject<HUDUIController> _hudUIController{IfBound};
    Inject<MapContextManager> _mapContextManager;
};

}  // namespace Purrlane
