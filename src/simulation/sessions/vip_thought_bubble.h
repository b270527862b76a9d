#pragma once

#include "engine/scene/factory.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {

/// A VIP's bubble: a golden cloud with a row of the traits the VIP wishes for, a help mark for each one not yet
/// found out, or one alert in their place. It follows a bone only.
class VIPThoughtBubble : public ThoughtBubbleBase {
public:
    /// Makes bubbles from the "VIPThoughtBubble" template.
    using Factory = Engine::Factory<VIPThoughtBubble>;

    void SetupTraits(const std::vector<CatTrait>& traits, Color colour) override;
    void SetAlert(bool alert) override;
    float SetFocus(bool focused) override;

    const std::vector<Ref<SpriteRenderer>>& TraitIcons() const { return _traitIcons; }
    Ref<SpriteRenderer> AttentionIcon() const { return _attentionIcon; }

protected:
    void CreationStep() override;
    void Start() override;
    Routine FollowTarget(std::string boneName) override;

private:
    std::vector<Ref<SpriteRenderer>> _traitIcons;
    Ref<SpriteRenderer> _attentionIcon;
};

}  // namespace Purrlane
