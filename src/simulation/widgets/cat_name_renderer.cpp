/*
 * Draws a cat's name as text that can fade and peek, and a level as a star with a number. The
 * name's fades work on the alpha of the text itself, so a fade resumes from whatever the last one
 * left. A peek is a fade in, a countdown and a fade out.
 */
#include "simulation/widgets/cat_name_renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"

namespace Purrlane {

REGISTER_COMPONENT(CatNameRenderer);
REGISTER_COMPONENT(LevelRenderer);

void CatNameRenderer::Fields(Archive& archive) {
    BehaviourWidget::Fields(archive);
    archive("text", Text);
}

void CatNameRenderer::SetDisplayWidget(bool active) {
    // Only the text's node is switched; the widget's own node stays as it is.
    Text->GetNode().SetActive(active);
}

Routine CatNameRenderer::FadeWidget(bool fadingIn) {
    if (fadingIn) {
        // An inactive widget starts from clear, while one caught halfway through a fade goes on
        // from its present alpha.
        if (!_widgetIsActive) {
            SetWidgetActive(true);
            SetWidgetAlpha(0);
        }
        while (Alpha() < 1) {
            // At 1.2 per second a full fade in takes about 0.83 s; the way out, at 0.6, takes
            // twice as long.
            SetWidgetAlpha(Alpha() + WIDGET_FADE_IN_SPEED * Time::Delta());
            co_await NextFrame();
        }
    } else {
        while (Alpha() > 0) {
            SetWidgetAlpha(Alpha() - WIDGET_FADE_OUT_SPEED * Time::Delta());
            if (Alpha() <= 0) break;
            co_await NextFrame();
        }
        SetWidgetActive(false);
    }
}

void CatNameRenderer::SetWidgetAlpha(float alpha) {
    Text->SetBaseColor(Text->BaseColor.WithAlpha(alpha));
    Text->SetShadowColor(Text->ShadowColor.WithAlpha(alpha));
}

Routine CatNameRenderer::PeekAtWidgetRoutine(float duration) {
    if (!_widgetIsActive || Alpha() < 1) BeginFadeWidget(true);
    // The longer time wins: with 3 s left, a new peek of 1 s keeps the 3, and with 1 s left, a
    // peek of 3 s raises it to 3.
    _widgetDisplayCooldown = std::max(_widgetDisplayCooldown, duration);
    while (_widgetDisplayCooldown > 0) {
        co_await NextFrame();
        _widgetDisplayCooldown -= Time::Delta();
    }
    BeginFadeWidget(false);
}

void LevelRenderer::Awake() {
    // Inactive children are searched too, so a star that starts hidden is still found.
    _starSprite = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
    _levelLabel = GetNode().GetComponentInChildren<TextMesh>(Include::Inactive);
}

void LevelRenderer::SetLevel(int level) {
    _levelLabel->SetText(std::to_string(level));
}

void LevelRenderer::SetDisplayWidget(bool active) {
    if (_starSprite) _starSprite->GetNode().SetActive(active);
}

}  // namespace Purrlane
