#pragma once

#include "engine/render/sprite_renderer.h"
#include "simulation/ai/ai_base.h"
#include "simulation/animation/renderer_base.h"

namespace Purrlane {

class ResourceManager;
struct FurnitureInfoData;

/// Draws a piece of furniture: its sprite, and for a piece that a cat or a customer sits inside, its front again in
/// front of them. Both sort by where they stand on the floor.
class FurnitureAnimator : public RendererBase {
public:
    /// The front is drawn just in front of the sprite, and of whoever sits in the piece.
    static constexpr int ForegroundOrderOffset = 2;

    void SetFurnitureSprite(const FurnitureInfoData& data);
    void SetRendererTint(Color colour) override;
    void ResetRendererTint() override;

    Ref<SpriteRenderer> Renderer() const { return _renderer; }
    Ref<SpriteRenderer> ForegroundRenderer() const { return _foregroundRenderer; }

protected:
    void Awake() override;
    void Update() override;

private:
    Inject<ResourceManager> _resourceManager;
    Ref<SpriteRenderer> _foregroundRenderer;
};

/// The mind of a piece of furniture, which only holds its renderer: furniture does nothing of its own.
class FurnitureAI : public AIBase {};

/// Marks the scene object under which pieces, price tags and the floor and wall previews are made.
class FurnitureRoot : public Component {};

}  // namespace Purrlane
