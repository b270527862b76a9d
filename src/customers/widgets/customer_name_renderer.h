#pragma once

#include "engine/render/sprite_renderer.h"
#include "simulation/widgets/behaviour_widget.h"
#include "simulation/widgets/shadowed_text_mesh.h"

namespace Purrlane {

/// A customer's name over their head with an info badge after it, pink for a VIP. It peeks out when it matters.
class CustomerNameRenderer : public BehaviourWidget {
public:
    /// From the bone the tag follows.
    static constexpr Vec2 DefaultOffset{-0.15f, -0.2f};
    /// Between the name's right edge and the badge's centre.
    static constexpr float InfoIconGap = 0.2f;

    void Fields(Archive& archive) override;
    void SetText(const std::string& name);
    void SetToVIPTag(bool isVIP);
    float Alpha() const { return Text->BaseText()->GetColor().A; }
    Ref<SpriteRenderer> InfoIcon() const { return _infoIcon; }

    void SetDisplayWidget(bool active) override;

    Ref<ShadowedTextMesh> Text;
    Vec2 Offset = DefaultOffset;

protected:
    void Awake() override;
    Routine FadeWidget(bool fadingIn) override;
    void SetWidgetAlpha(float alpha) override;
    Routine PeekAtWidgetRoutine(float duration) override;

private:
    Ref<SpriteRenderer> _infoIcon;
};

}  // namespace Purrlane
