/*
 * Gives screens their default showing, hiding and movement. Showing and hiding switch the node and
 * IsActive together. Movement runs as a routine that advances once a frame, and its single handle
 * is shared by both AnimateMovement overloads.
 */
#include "shell/ui/screens/ui_behaviour.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Purrlane {

REGISTER_COMPONENT(UIBehaviour);

void UIBehaviour::HideMenu() {
    IsActive = false;
    GetNode().SetActive(false);
}

void UIBehaviour::ShowMenu() {
    IsActive = true;
    GetNode().SetActive(true);
}

void UIBehaviour::TriggerOnRequestCloseUI() {
    if (OnRequestCloseUI.HasSubscribers()) OnRequestCloseUI.Raise();
}

void UIBehaviour::FadeInSection(Ref<Node> sectionRoot, float fadeDuration) {
    const auto fadeIn = [fadeDuration](const auto& graphics) {
        for (const auto& graphic : graphics) {
            // Starts from clear and ends at full opacity, so a graphic that was half transparent
            // does not return to its old alpha.
            graphic->SetColor(graphic->GetColor().WithAlpha(0));
            Tween::Fade(graphic, 1.0f, fadeDuration);
        }
    };
    fadeIn(sectionRoot->GetComponentsInChildren<Text>());
    fadeIn(sectionRoot->GetComponentsInChildren<Image>());
}

Routine UIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    // The default plays nothing and ends after one frame.
    co_await NextFrame();
}

Routine UIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    co_await NextFrame();
}

void UIBehaviour::AnimateMovement(Vec2 endPosition, float travelTime) {
    AnimateMovement(GetNode(), endPosition, travelTime);
}

void UIBehaviour::AnimateMovement(Ref<Node> subject, Vec2 endPosition, float travelTime) {
    // One move per behaviour, even for different nodes: moving a second node leaves the first
    // where it had got to.
    _move.Stop();
    _move = StartRoutine(Move(subject, endPosition, travelTime));
}

float UIBehaviour::ParametricBlend(float t) {
    const float square = t * t;
    // At t = 0.25 this is 0.0625 / 0.625 = 0.1. The divisor is smallest at t = 0.5, where it is
    // 0.5, so it never reaches zero.
    return square / (2.0f * (square - t) + 1.0f);
}

Routine UIBehaviour::Move(Ref<Node> subject, Vec2 endPosition, float travelTime) {
    const Vec2 start = subject->AnchoredPosition();
    for (float t = 0;;) {
        t += Time::Delta();
        // The node may have been destroyed since the last frame.
        if (!subject) co_return;
        if (t > travelTime) break;
        const float blend = Math::Clamp01(ParametricBlend(t / travelTime));
        subject->SetAnchoredPosition(start + (endPosition - start) * blend);
        co_await NextFrame();
    }
    // The last blended step usually falls short, so the exact end is set here.
    if (subject) subject->SetAnchoredPosition(endPosition);
}

}  // namespace Purrlane
