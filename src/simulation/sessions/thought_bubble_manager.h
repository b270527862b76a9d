#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/icon_sprite_type.h"
#include "simulation/cats/cat_trait.h"
#include "simulation/sessions/thought_bubble.h"
#include "simulation/sessions/vip_thought_bubble.h"

namespace Purrlane {

class BehaviourBase;
class ResourceManager;

/// Makes the bubbles of cats, customers, stations and minigame spots, and fills them with what they show.
class ThoughtBubbleManager : public Object {
public:
    /// A cat's face in a bubble is drawn smaller than an icon.
    static constexpr float CatPortraitScale = 0.4f;
    static constexpr float DefaultBobLimit = 0.1f;
    static constexpr float DefaultBobSmoothTime = 0.6f;
    static constexpr float DefaultMoveToPointSmoothTime = 2;
    static constexpr float DefaultMaxSpeed = 1;

    Ref<ThoughtBubble> CreateEmptyThoughtBubble(Ref<BehaviourBase> entity);
    Ref<VIPThoughtBubble> CreateVIPThoughtBubble(Ref<BehaviourBase> entity);

    void SetIconForThoughtBubble(Ref<ThoughtBubble> bubble, IconSpriteType icon);
    void SetupTraitsForThoughtBubble(Ref<ThoughtBubbleBase> bubble, const std::vector<CatTrait>& traits, Color colour);
    void SetThoughtBubbleAlert(Ref<ThoughtBubbleBase> bubble);
    void SetSpecificCatForThoughtBubble(Ref<ThoughtBubble> bubble, const std::string& catID);

private:
    static void Belong(ThoughtBubbleBase& bubble, Ref<BehaviourBase> entity);

    Inject<ThoughtBubble::Factory> _thoughtBubbleFactory;
    Inject<VIPThoughtBubble::Factory> _vipThoughtBubbleFactory;
    Inject<ResourceManager> _resourceManager;
};

}  // namespace Purrlane
