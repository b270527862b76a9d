#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "foundation/lib/prelude.h"
#include "simulation/animation/animation_mode.h"

namespace Purrlane {

/// How entity and AI code talk to whatever draws an object: a skeleton, one sprite or a floating label. A kind that
/// cannot do an operation throws `NotSupported`; no caller asks it to.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void SetAnimation(const std::string& animation) = 0;
    virtual void PlayAnimationOneShot(const std::string& animation) = 0;
    virtual void QueueAnimation(const std::string& animation) = 0;
    virtual void SetFaceLeft(bool faceLeft) = 0;
    virtual void SetMode(AnimationMode mode) = 0;
    virtual AnimationMode GetCurrentMode() const = 0;
    virtual void SetResourcePath(const std::string& path) = 0;
    /// Width and height in world units.
    virtual Vec2 GetRendererSize() const = 0;
    virtual void SetRendererTint(Color colour) = 0;
    virtual void ResetRendererTint() = 0;
    virtual void SetSortingLayer(const std::string& sortingLayer) = 0;
    virtual void SetAnimationSpeedModifier(float modifier) = 0;
    virtual void SetAnimatorOffset(Vec2 offset) = 0;
    /// Sort again in the next frame, after a move.
    virtual void SetDrawOrderDirty() = 0;
};

/// An operation that this kind of renderer does not have.
class NotSupported : public std::logic_error {
public:
    explicit NotSupported(const std::string& operation) : std::logic_error(operation + " is not supported here") {}
};

/// What entity code sees of an object that the scene alone draws, such as a side wall or a lock marker: none of a
/// renderer's operations.
class UnsupportedRenderer : public IRenderer {
public:
    void SetAnimation(const std::string&) final { throw NotSupported("SetAnimation"); }
    void PlayAnimationOneShot(const std::string&) final { throw NotSupported("PlayAnimationOneShot"); }
    void QueueAnimation(const std::string&) final { throw NotSupported("QueueAnimation"); }
    void SetFaceLeft(bool) final { throw NotSupported("SetFaceLeft"); }
    void SetMode(AnimationMode) final { throw NotSupported("SetMode"); }
    AnimationMode GetCurrentMode() const final { throw NotSupported("GetCurrentMode"); }
    void SetResourcePath(const std::string&) final { throw NotSupported("SetResourcePath"); }
    Vec2 GetRendererSize() const final { throw NotSupported("GetRendererSize"); }
    void SetRendererTint(Color) final { throw NotSupported("SetRendererTint"); }
    void ResetRendererTint() final { throw NotSupported("ResetRendererTint"); }
    void SetSortingLayer(const std::string&) final { throw NotSupported("SetSortingLayer"); }
    void SetAnimationSpeedModifier(float) final { throw NotSupported("SetAnimationSpeedModifier"); }
    void SetAnimatorOffset(Vec2) final { throw NotSupported("SetAnimatorOffset"); }
    void SetDrawOrderDirty() final { throw NotSupported("SetDrawOrderDirty"); }
};

}  // namespace Purrlane
