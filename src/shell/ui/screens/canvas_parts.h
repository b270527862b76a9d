#pragma once

#include <string>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Keeps its node, a child of a screen's canvas that stretches over it, within the phone's safe area.
class CanvasResizer : public Component {
public:
    /// In screen pixels from the lower left.
    void ResizeCanvas(const Rect& area);

private:
    void Start() override;
};

/// Gives a screen's canvas its sorting layer. Canvases follow the main camera by themselves.
class UISceneCanvas : public Component {
public:
    void Fields(Archive& archive) override { archive("UISceneCanvasSortingLayer", UISceneCanvasSortingLayer); }

    std::string UISceneCanvasSortingLayer;

private:
    void Awake() override;
};

/// Keeps its node where its sibling area "Content" is.
class ViewportUpdater : public Component {
public:
    void SetPosition();

private:
    void Awake() override;

    Ref<Node> _viewportToMimic;
};

/// An area that only phones with a notch have.
class iPhoneXRegion : public Component {
private:
    void Start() override;
};

/// Tells the log when it is pressed, to find out what covers what.
class UIUncoverMask : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEvent& event) override;

private:
    void Awake() override;

    Ref<Mask> _mask;
};

/// Marks the named canvases of the café scene, so that they can be found by their kind.
class BaseGameCanvas : public Component {};
class FloatyTextCanvas : public BaseGameCanvas {};
class MenuPanelCanvas : public BaseGameCanvas {};
class StatusViewCanvas : public BaseGameCanvas {};
/// Marks an attention badge.
class AttentionBadge : public Component {};

}  // namespace Purrlane
