/*
 * Plays a short message that fades in while rising, holds and fades out, then switches its own
 * node off; with the present constants this takes 0.2 + 2 + 0.4 = 2.6 seconds.
 */
#include "customers/vips/vip_trait_unlock_feedback.h"

#include "engine/tween/ease.h"

namespace Purrlane {

REGISTER_COMPONENT(VIPTraitUnlockFeedback);

void VIPTraitUnlockFeedback::Awake() {
    _feedbackText = GetNode().Find("SuccessText")->GetComponent<Text>();
}

void VIPTraitUnlockFeedback::SetAlpha(float alpha) {
    _feedbackText->SetColor(_feedbackText->GetColor().WithAlpha(alpha));
    _feedbackText->OutlineColor = _feedbackText->OutlineColor.WithAlpha(alpha);
}

void VIPTraitUnlockFeedback::PlayFeedback(const std::string& text, Vec2 position) {
    // A message still playing is stopped first, or its last callback would hide the new one
    // halfway.
    _sequence.Kill();
    Node& node = GetNode();
    node.SetPosition(position + Vec2(0, Lift));
    node.SetActive(true);
    SetAlpha(0);
    _feedbackText->SetText(text);
    const Ref<Text> label = _feedbackText;
    const auto fade = [this, label](float to, float seconds) {
        return Tween::To(
            &*label, [label] { return label->GetColor().A; }, [this](float a) { SetAlpha(a); }, to, seconds);
    };
    _sequence = Sequence(this)
                    .AppendCallback([label] { label->GetNode().SetActive(true); })
                    .Append(fade(1, FadeInSeconds).Ease(Ease::OutQuad))
                    .Join(Tween::MoveY(GetNode(), node.Position().y + Rise, FadeInSeconds).Ease(Ease::OutQuad))
                    .AppendInterval(HoldSeconds)
                    .Append(fade(0, FadeOutSeconds))
                    .AppendCallback([this] { GetNode().SetActive(false); });
}

}  // namespace Purrlane
