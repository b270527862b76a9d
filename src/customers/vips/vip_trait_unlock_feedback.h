#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The words that float up over a VIP when a cat uncovers one of its wishes.
class VIPTraitUnlockFeedback : public Component {
public:
    static constexpr float Lift = 2.5f;
    static constexpr float Rise = 0.25f;
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float HoldSeconds = 2;
    static constexpr float FadeOutSeconds = 0.4f;

    void PlayFeedback(const std::string& text, Vec2 position);

private:
    void Awake() override;
    void SetAlpha(float alpha);

    /// The outline is drawn by the same text, and fades with it.
    Ref<Text> _feedbackText;
    Sequence _sequence;
};

}  // namespace Purrlane
