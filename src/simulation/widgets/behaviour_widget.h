#pragma once

#include "engine/scene/node.h"
#include "simulation/animation/renderer_interface.h"

namespace Purrlane {

class SnapshotModeUIController;
class FurnitureManager;

/// The base of the labels and icons that float in the café beside an entity: a cat's name, the hearts a session pays,
/// a customer's badges. It follows a bone of the entity's skeleton, steps aside while furniture mode or snapshot mode
/// is on and comes back afterwards if its owner still wants it, and knows two timed effects that its kinds fill in: a
/// fade, and a peek that fades in, holds and fades out.
class BehaviourWidget : public Component, public IRenderer {
public:
    /// Alpha per second.
    static constexpr float WIDGET_FADE_IN_SPEED = 1.2f;
    static constexpr float WIDGET_FADE_OUT_SPEED = 0.6f;

    // IRenderer: a widget only keeps a tint.
    void SetAnimation(const std::string& animation) final { throw NotSupported("SetAnimation"); }
    void PlayAnimationOneShot(const std::string& animation) final { throw NotSupported("PlayAnimationOneShot"); }
    void QueueAnimation(const std::string& animation) final { throw NotSupported("QueueAnimation"); }
    void SetFaceLeft(bool faceLeft) final { throw NotSupported("SetFaceLeft"); }
    void SetMode(AnimationMode mode) final { throw NotSupported("SetMode"); }
    AnimationMode GetCurrentMode() const final { throw NotSupported("GetCurrentMode"); }
    void SetResourcePath(const std::string& path) final { throw NotSupported("SetResourcePath"); }
    Vec2 GetRendererSize() const final { throw NotSupported("GetRendererSize"); }
    void SetRendererTint(Color colour) final { _currentColor = colour; }
    void ResetRendererTint() final { _currentColor = DefaultTint; }
    void SetSortingLayer(const std::string& sortingLayer) final { throw NotSupported("SetSortingLayer"); }
    void SetAnimationSpeedModifier(float modifier) final { throw NotSupported("SetAnimationSpeedModifier"); }
    void SetAnimatorOffset(Vec2 offset) final { throw NotSupported("SetAnimatorOffset"); }
    void SetDrawOrderDirty() final { throw NotSupported("SetDrawOrderDirty"); }
    void TransitionToMode(const std::string& mode) { throw NotSupported("TransitionToMode"); }

    virtual void HandleFurnitureModeSet(bool furnitureModeSet);
    virtual void HandleSnapshotModeEntered();
    virtual void HandleSnapshotModeExited();

    /// The owner no longer wants it.
    void Hide();
    /// The owner wants it, and it shows unless a mode or a block keeps it away.
    void TryShow();
    /// Shows it whatever the modes.
    void ForceShow();
    /// The widget on or off as the eye sees it; kinds may switch only parts of themselves.
    virtual void SetDisplayWidget(bool active);
    /// A disabled widget does not show on `TryShow`.
    void SetWidgetDisabled(bool disabled);
    void SetWidgetActive(bool active);
    bool IsWidgetActive() const { return _widgetIsActive; }
    void BeginFadeWidget(bool fadingIn);
    /// Fades in, holds until `duration` after the call and fades out. A second peek extends the hold.
    void PeekAtWidget(float duration);
    /// Every frame, the widget stands at that bone of the entity's skeleton plus the offset. A new call replaces the
    /// follower; an entity that is not active gets none.
    void StartFollowBehaviour(NodeRef entity, std::string bone, Vec2 offset);

    /// Whether the owner wants it shown, honoured again when furniture or snapshot mode ends.
    bool WantsToShow = false;
    Color DefaultTint;

    void Fields(Archive& archive) override;

protected:
    void OnInjected() override;
    void OnDestroy() override;

    virtual Routine FadeWidget(bool fadingIn);
    virtual void SetWidgetAlpha(float alpha);
    virtual Routine PeekAtWidgetRoutine(float duration);
    Routine FollowBone(Ref<Node> entity, std::string bone, Vec2 offset);

    bool _widgetIsActive = false;
    bool _widgetIsDisabled = false;
    Color _currentColor;
    float _widgetDisplayCooldown = 0;
    RoutineHandle _widgetFadeRoutine, _peekRoutine, _followBoneRoutine;

private:
    /// Widgets hide while the café is being furnished; the developer's rooms have no furniture.
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};
};

}  // namespace Purrlane
