#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class UIMenuController;

/// The content of a screen, a panel or a menu: it shows and hides itself and plays its own way in and out.
class UIBehaviour : public Component {
public:
    /// Just before the hide animation: a screen takes down its blockers and stops its own work here.
    virtual void CleanUpBeforeHideUI() {}
    virtual void HideMenu();
    virtual void ShowMenu();
    /// Asks whoever controls the screen to close it.
    virtual void TriggerOnRequestCloseUI();
    /// Fades every active text and then every active image of the section in from nothing.
    virtual void FadeInSection(Ref<Node> sectionRoot, float fadeDuration);
    /// Every caller passes no controller.
    virtual Routine AnimateOut(Ref<UIMenuController> controller);
    virtual Routine AnimateIn(Ref<UIMenuController> controller);
    virtual void RefreshPanel() {}

    /// Moves this node's anchored position, slow at both ends. A new move stops the one that is running.
    void AnimateMovement(Vec2 endPosition, float travelTime);
    void AnimateMovement(Ref<Node> subject, Vec2 endPosition, float travelTime);
    /// t² / (t² + (1 − t)²): 0 at 0, ½ at ½, 1 at 1.
    static float ParametricBlend(float t);

    Vec2 AnchoredPosition() const { return GetNode().AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { GetNode().SetAnchoredPosition(position); }

    bool IsActive = false;
    Event<> OnRequestCloseUI;

private:
    static Routine Move(Ref<Node> subject, Vec2 endPosition, float travelTime);

    RoutineHandle _move;
};

}  // namespace Purrlane
