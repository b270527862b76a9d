#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "minigames/framework/minigame_type.h"
#include "shell/app/item_instance.h"
#include "simulation/entities/behaviour_base.h"

namespace Engine {
class SpriteRenderer;
}

namespace Purrlane {

class FurnitureManager;
class HintsManager;
class MinigameManager;
class ResourceManager;
class SoftGuidance;
class ThoughtBubble;
class ThoughtBubbleManager;
class TimeManager;
class WorldManager;

/// Which scrubbing game a mess on the floor opens.
NAMED_ENUM(CleaningMGType, Paws, CoffeeSpill);

/// What a thing lying on the floor tells the window about the game it opens. It is never saved. The initiator is
/// gone by the time the window builds its game, so it copies here, when tapped, the mess and the cat that left it.
struct MinigameInitiatorInstance : ItemInstance {
    Purrlane::MinigameType MinigameType = MinigameType::CleanPawPrints;
    /// Copied from the initiator on the tap.
    Purrlane::CleaningMGType CleaningMGType = CleaningMGType::Paws;
    std::shared_ptr<Purrlane::ItemInstance> ReferenceInstance;

    void Fields(Archive&) override {}
    void OnBeforeSerialize() override {}
};

/// Paw prints or a coffee spill that a cat left on the café floor, or the reward chest: a tappable thing with an alert
/// over it that opens its minigame and is gone.
class MinigameInitiator : public BehaviourBase {
public:
    static constexpr float PawsRotation = -50;
    /// Above this draw a mess is a coffee spill: about one in four.
    static constexpr float CoffeeSpillChance = 0.75f;
    static constexpr Vec2 BubbleOffset{0.5f, 0.8f};
    static constexpr int ChestSortingOrder = -905;
    static constexpr const char* CoffeeSpillSprite = "Sprites/Minigames/PawprintMinigame/EnvSpill";

    class Factory : public Engine::Factory<MinigameInitiator> {
    public:
        using Engine::Factory<MinigameInitiator>::Factory;
        /// With no reference, the reward chest.
        Ref<MinigameInitiator> Create(std::shared_ptr<Purrlane::ItemInstance> referenceInstance);
    };

    void Fields(Archive& archive) override;
    void OnTapStart(PointerEvent& event) override;
    /// The tap, for a bound control.
    void Click();
    void SetupMinigame();
    /// The record that the window reads.
    std::shared_ptr<MinigameInitiatorInstance> Record() const;

    std::shared_ptr<Purrlane::ItemInstance> ReferenceInstance;
    Purrlane::CleaningMGType CleaningMGType = CleaningMGType::Paws;
    Ref<Purrlane::ThoughtBubble> ThoughtBubble;
    Vec2 ChestWorldPosition;
    std::string RewardBox;

protected:
    void OnInjected() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ShowBubbleNextFrame();
    /// The paw prints behind the first one, which a spill or the chest does not show.
    void HideTrail();
    void OpenMinigame();

    Inject<ThoughtBubbleManager> _thoughtBubbleManager;
    Inject<MinigameManager> _minigameManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<ResourceManager> _resourceManager;
    Inject<HintsManager> _hintManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<SoftGuidance> _softGuidance{IfBound};
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    bool _isOpened = false;
};

}  // namespace Purrlane
