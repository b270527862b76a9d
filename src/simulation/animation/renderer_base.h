#pragma once

#include "engine/render/sprite_renderer.h"
#include "simulation/animation/renderer_interface.h"

namespace Purrlane {

/// Draws an object as one sprite (a door, a plain piece of furniture). It has no modes or animations, and sorts itself
/// by the sprite's bottom edge in the frame after it was told that it moved.
class RendererBase : public Component, public IRenderer {
public:
    void SetAnimation(const std::string& animation) final {}
    void PlayAnimationOneShot(const std::string& animation) final {}
    void QueueAnimation(const std::string& animation) final {}
    void SetFaceLeft(bool faceLeft) final {}
    void SetMode(AnimationMode mode) final {}
    AnimationMode GetCurrentMode() const final { return AnimationMode::Idle; }
    void SetResourcePath(const std::string& path) final;
    Vec2 GetRendererSize() const final;
    void SetRendererTint(Color colour) override;
    void ResetRendererTint() override;
    void SetSortingLayer(const std::string& sortingLayer) final;
    void SetAnimationSpeedModifier(float modifier) final { throw NotSupported("SetAnimationSpeedModifier"); }
    void SetAnimatorOffset(Vec2 offset) final;
    void SetDrawOrderDirty() final { _drawOrderDirty = true; }

    void UnsetRendererSprite();
    void TransitionToMode(const std::string& mode) {}

protected:
    void Awake() override;
    /// The dirty sort. A subclass with a step of its own runs this one first.
    void Update() override;

    Ref<SpriteRenderer> _renderer;
    bool _drawOrderDirty = true;
};

}  // namespace Purrlane
