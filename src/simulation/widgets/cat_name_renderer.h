#pragma once

#include "engine/render/sprite_renderer.h"
#include "simulation/widgets/behaviour_widget.h"
#include "simulation/widgets/shadowed_text_mesh.h"

namespace Purrlane {

/// A cat's name above its head, which peeks out for a few seconds when the cat is tapped.
class CatNameRenderer : public BehaviourWidget {
public:
    void Fields(Archive& archive) override;
    void SetText(const std::string& text) { Text->SetText(text); }
    float Alpha() const { return Text->BaseText()->GetColor().A; }

    void SetDisplayWidget(bool active) override;

    Ref<ShadowedTextMesh> Text;

protected:
    Routine FadeWidget(bool fadingIn) override;
    void SetWidgetAlpha(float alpha) override;
    Routine PeekAtWidgetRoutine(float duration) override;
};

/// A level as a number on a star.
class LevelRenderer : public BehaviourWidget {
public:
    void SetLevel(int level);
    void SetDisplayWidget(bool active) override;

private:
    void Awake() override;

    Ref<SpriteRenderer> _starSprite;
    Ref<TextMesh> _levelLabel;
};

}  // namespace Purrlane
