#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/factory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// What the owner of a tap-to-close blocker does when it is tapped.
using OnBlockerDismissedHandler = Callback<>;

/// A panel on a canvas of its own, between the player and what lies behind it. It can darken the screen, catch every
/// touch behind it and, once armed, tell its owner when it is tapped. It never removes itself: its owner does.
class InputBlocker : public Component {
public:
    class Factory;

    void Actions(ActionList& actions) override;

    void BlockAllBehind(bool blockAllBehindLayer);
    void FadePanel(bool fade);
    /// Fades out over `duration` and is then destroyed.
    void Kill(float duration);
    /// Brings back a blocker that is fading out; false when it was not.
    bool StopKillingBlocker();
    /// The template's "Panel" calls this when it is tapped.
    void ClosePanelWithTap();

    bool IsKilling() const { return killing; }
    bool IsArmed() const { return _tapToClose; }

    static constexpr float visibleOpacity = 0.6f;
    static constexpr float FadeSeconds = 0.2f;
    /// Tap-to-close waits this long after every fade-in, so the tap that opened a panel cannot close it.
    static constexpr float ArmingSeconds = 0.2f;

    bool Visible = false;
    OnBlockerDismissedHandler OnBlockerDismissed;
    Ref<Canvas> BlockerCanvas;

private:
    void Awake() override;
    void Start() override;
    Routine Arm();
    Routine FadeOut();

    bool _blockAllBehindLayer = true;
    bool _fadeStatus = false;
    bool _tapToClose = false;
    bool killing = false;
    RoutineHandle _fadeOut;
    RoutineHandle _arming;
    float _fadeOutDuration = 0.2f;
    Ref<Node> _panel;
    Ref<Image> _fade;
};

/// Makes blockers from the template "InputBlockerPanel", at the top of the active scene.
class InputBlocker::Factory : public Engine::Factory<InputBlocker> {
public:
    Factory() : Engine::Factory<InputBlocker>({"InputBlockerPanel", "InputBlockerPanel", {}}) {}

    Ref<InputBlocker> Create(const std::string& sortingLayer, int sortOrder, bool blockAllBehindLayer, bool fade,
                             bool tapToClose, OnBlockerDismissedHandler handle, bool visible);
};

/// Asks the factory for blockers.
class InputBlockerController : public Object {
public:
    Ref<InputBlocker> CreateInputBlocker(const std::string& sortingLayer, int sortOrder, bool blockAllBehindLayer,
                                         bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible);

private:
    Inject<InputBlocker::Factory> _inputBlockerFactory;
};

}  // namespace Purrlane
