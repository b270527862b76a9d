#pragma once

#include "engine/scene/factory.h"
#include "shell/app/startable_manager.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {

/// The plain bubble: one icon (a wished trait, a wanted cat's face, an alert) and, for a customer, the heart that
/// springs up when a matching cat is dragged over. It draws its cloud once the game has started.
class ThoughtBubble : public ThoughtBubbleBase, public IGameStartable {
public:
    /// Makes bubbles from the "ThoughtBubble" template.
    using Factory = Engine::Factory<ThoughtBubble>;

    /// The trait-match icon's height springs in over this many of its own seconds, which pass twice as fast.
    static constexpr float TraitMatchSpringEnd = 2;
    static constexpr float TraitMatchFadeIn = 0.2f;

    void GameStarted() override;

    void SetAttentionIcon(SpritePtr sprite, Vec2 scale = Vec2(1), Vec2 shift = Vec2(0));
    void SetAttentionIconTint(Color colour);
    void SetIconActive(bool active);
    void SetTraitIcon(SpritePtr sprite, Color colour);
    void SetupTraits(const std::vector<CatTrait>& traits, Color colour) override;
    void SetAlert(bool alert) override;
    float SetFocus(bool focused) override;
    void SetDisplayTraitMatchIcon(bool display) override;
    /// A gentle endless rise and fall, for a bubble that stands over a spot.
    void StartBobLoop();

    void OnTapEnd(PointerEvent& event) override;

    Ref<SpriteRenderer> AttentionIcon() const { return _attentionIcon; }
    Ref<SpriteRenderer> TraitMatchIcon() const { return _traitMatchIcon; }
    /// Kept for whoever asks; the bubble does not draw it.
    SpritePtr Image;

protected:
    void OnInjected() override;
    /// A bubble made after the game has started has drawn its cloud already, before it woke.
    void Awake() override {
        if (!_isCloudDrawn) CreationStep();
    }
    void CreationStep() override;
    Routine FollowTarget(Ref<Node> target) override;
    Routine FollowTarget(std::string boneName) override;
    Routine TransitionTraitMatchIcon(bool display) override;

private:
    /// Springs towards the goal, or snaps onto it after a hitch, and sorts itself in front of its target.
    void Follow(Vec2 goal, Ref<Node> target);

    Ref<SpriteRenderer> _attentionIcon;
    Ref<SpriteRenderer> _traitMatchIcon;
    bool _isCloudDrawn = false;
    Vec2 _defaultTraitMatchScale{1};
    Color _defaultTraitMatchColor;
    Inject<StartableManager> _startableManager{IfBound};
};

}  // namespace Purrlane
