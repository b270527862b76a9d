#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "progression/hints/hint_base.h"

namespace Purrlane {

class GoalManager;
class HintsRoot;

/// "Tap me": a caption that hangs under a customer who waits to be served. While the player is on the tutorial's
/// first serving goal an arrow swings beside it as well. One hint is shared; the customer that wants it takes it
/// under itself and sends it home again.
class TapHint : public HintBase {
public:
    static constexpr float arrowAnimationEndPoint = 1.0f;
    static constexpr float arrowAnimationLoopTime = 0.5f;
    static constexpr const char* assignCatTutorialStepGoalID = "t_assign1";
    /// Where a customer hangs the hint, below its origin.
    static constexpr Vec2 OffsetUnderCustomer{0.0f, -0.2f};

    void SetDisplayWidget(bool active) override;
    void StartArrowAnimation();
    /// Back under the hints' root, where it was in the world.
    void ResetParent();

    /// Whether the arrow picture is on.
    bool IsArrowShowing() const;
    bool IsArrowAnimating() const { return _arrowIsAnimating; }

    void Fields(Archive& archive) override;

protected:
    void OnInjected() override;

private:
    std::vector<Ref<TextMesh>> _textRenderers;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _arrowIsAnimating = false;

    Inject<HintsRoot> _hintsRootTransform;
    Inject<GoalManager> _goalManager{IfBound};
};

}  // namespace Purrlane
