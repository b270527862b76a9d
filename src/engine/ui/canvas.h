#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Gives all below it one place in the sort, within which the tree's order holds. The outermost canvas also covers the
/// screen: it is 720 units wide and follows the main camera, unless it `IsInWorld`.
class Canvas : public Sorted {
public:
    static constexpr float Width = 720;

    void Fields(Archive& archive) override;
    /// Puts every screen canvas where the camera is now. The engine does so before input and before drawing.
    static void FitAll();

    bool IsInWorld = false;

private:
    void OnInjected() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    void EnterStage(Stage& stage) override;
    void Fit();
};

/// Fades all below it, and can make it deaf.
class CanvasGroup : public Component {
public:
    void Fields(Archive& archive) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// While false, touches pass through.
    bool CatchesTouches = true;
    /// While false, buttons and other controls do not answer.
    bool IsInteractable = true;

private:
    void EnterStage(Stage& stage) override;

    float _alpha = 1;
};

/// Shows, and lets be touched, only that part of its descendants which lies within the node's rectangle.
class Mask : public Component {
public:
    void Fields(Archive& archive) override;

    /// Cuts to the outline of the node's own picture as well, whatever its colour. This costs more to draw.
    bool FollowsPicture = false;

private:
    void EnterStage(Stage& stage) override;
};

}  // namespace Engine
