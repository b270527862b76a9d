#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "simulation/widgets/behaviour_widget.h"

namespace Purrlane {

/// What a session will pay, over the cat's head: hearts, bonus hearts or cat hearts, experience, and the session's
/// time. The owners write the quantities themselves.
class RewardHeartsRenderer : public BehaviourWidget {
public:
    void SetDisplayWidget(bool active) override;
    /// Centres what the owner has chosen to show.
    void AlignHearts();
    void SetCatHeartActive(bool active);
    void SetAllHeartsInactive();
    void SetTimeActive(bool active, const std::string& text);

    Ref<SpriteRenderer> PinkHeart, OrangeHeart, CatHeart, WillGiveXP;
    Ref<TextMesh> BaseHeartsText, BonusHeartsText, CatHeartsText, InteractionTimeText, WillGiveXPText;

private:
    static constexpr float GrowSeconds = 0.5f;

    void Awake() override;
    void DoHeartAppearEffect(bool transitionIn);

    Vec2 _pinkHeartScale{1}, _orangeHeartScale{1}, _timeTextScale{1}, _xpScale{1};
    Vec2 _pinkHeartPosition{0}, _orangeHeartPosition{0}, _xpPosition{0};
};

}  // namespace Purrlane
