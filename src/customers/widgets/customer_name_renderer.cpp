/*
 * Draws a name tag whose text, shadow and optional badge share one opacity. SetWidgetAlpha writes
 * that opacity and Alpha reads it back from the drawn text, so the fade loops keep no counter of
 * their own. A peek starts a fade in, waits out the shared cooldown and starts a fade out.
 */
#include "customers/widgets/customer_name_renderer.h"

#include "engine/core/runtime.h"
#include "foundation/resources/colour_reference.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerNameRenderer);

void CustomerNameRenderer::Fields(Archive& archive) {
    BehaviourWidget::Fields(archive);
    archive("text", Text);
    archive("infoIcon", _infoIcon);
}

void CustomerNameRenderer::Awake() {
    Offset = DefaultOffset;
    if (Text) Text->BaseText()->SetSortingLayer("FrontEffects");
}

void CustomerNameRenderer::SetText(const std::string& name) {
    Text->SetText(name);
    if (!_infoIcon) return;
    const Ref<TextMesh> drawn = Text->BaseText();
    // The badge is placed from the bounds of the text as drawn, so this has to follow SetText. A
    // name whose right edge is at x = 2.0 puts the badge's centre at 2.2.
    const Rect bounds = drawn->GetNode().LocalToWorld().Bounds(drawn->LocalBounds());
    _infoIcon->GetNode().SetPosition({bounds.Max.x + InfoIconGap, bounds.Center().y});
}

void CustomerNameRenderer::SetToVIPTag(bool isVIP) {
    // Only the hue changes here: both parts keep the alpha they had, so a hidden or half-faded tag
    // stays so.
    const Color colour = ColourReference::GetColour(isVIP ? ColourEnum::PinkColourText : ColourEnum::LightColourText);
    // The name takes it at its next fade step, the badge at once.
    Text->BaseColor = colour.WithAlpha(Text->BaseColor.A);
    if (_infoIcon) _infoIcon->SetColor(colour.WithAlpha(_infoIcon->GetColor().A));
}

void CustomerNameRenderer::SetDisplayWidget(bool active) {
    SetWidgetAlpha(active ? 1.0f : 0.0f);
    if (Text) Text->GetNode().SetActive(active);
    if (_infoIcon) _infoIcon->GetNode().SetActive(active);
}

Routine CustomerNameRenderer::FadeWidget(bool fadingIn) {
    if (fadingIn) {
        if (!_widgetIsActive) {
            SetWidgetActive(true);
            // Starts from clear, since the alpha left from the last showing could otherwise flash
            // up or end the loop at once.
            SetWidgetAlpha(0);
        }
        while (Alpha() < 1) {
            SetWidgetAlpha(Alpha() + WIDGET_FADE_IN_SPEED * Time::Delta());
            co_await NextFrame();
        }
    } else {
        while (Alpha() > 0) {
            SetWidgetAlpha(Alpha() - WIDGET_FADE_OUT_SPEED * Time::Delta());
            // Leaves before the wait, so the widget is switched off in the same frame in which it
            // becomes clear.
            if (Alpha() <= 0) break;
            co_await NextFrame();
        }
        SetWidgetActive(false);
    }
}

void CustomerNameRenderer::SetWidgetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    Text->SetBaseColor(Text->BaseColor.WithAlpha(alpha));
    Text->SetShadowColor(Text->ShadowColor.WithAlpha(alpha));
    if (_infoIcon) _infoIcon->SetColor(_infoIcon->GetColor().WithAlpha(alpha));
}

Routine CustomerNameRenderer::PeekAtWidgetRoutine(float duration) {
    if (!_widgetIsActive || Alpha() < 1) BeginFadeWidget(true);
    // A new peek can lengthen the showing but not shorten it: with 3 seconds left, a peek of 1
    // leaves 3 and a peek of 5 makes it 5.
    _widgetDisplayCooldown = std::max(_widgetDisplayCooldown, duration);
    while (_widgetDisplayCooldown > 0) {
        co_await NextFrame();
        _widgetDisplayCooldown -= Time::Delta();
    }
    BeginFadeWidget(false);
}

}  // namespace Purrlane
