#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "foundation/resources/icon_sprite_type.h"
#include "minigames/framework/minigame_type.h"
#include "progression/goals/goal_type.h"
#include "shell/app/tracked_event.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_rarity.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

/// One goal: a step of a tutorial, or a daily goal made from a template.
struct GoalInfoData : BaseData {
    GoalType Type{};
    std::string CatID;
    CatTrait Trait{};
    Currency CollectType{};
    ItemRarity BasketRarity{};
    float Amount = 0;
    /// An item code.
    std::string RewardType;
    std::string Description;
    IconSpriteType GoalIcon{};
    MinigameType Minigame{};
    TrackedEvent EventType{};
    bool SoloGoal = false;
    bool LateTutorialGoal = false;
    int VarInt = 0;
    /// By type: a station, a piece of furniture, a map's name or a photo objective.
    std::string VarString;
    float LevelUnlocked = 0;
    float SecondsToForceHelp = 0;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Type", Type);
        archive("CatID", CatID);
        archive("Trait", Trait);
        archive("CollectType", CollectType);
        archive("BasketRarity", BasketRarity);
        archive("Amount", Amount);
        archive("RewardType", RewardType);
        archive("Description", Description);
        archive("GoalIcon", GoalIcon);
        archive("Minigame", Minigame);
        archive("EventType", EventType);
        archive("SoloGoal", SoloGoal);
        archive("LateTutorialGoal", LateTutorialGoal);
        archive("VarInt", VarInt);
        archive("VarString", VarString);
        archive("LevelUnlocked", LevelUnlocked);
        archive("SecondsToForceHelp", SecondsToForceHelp);
    }
};

}  // namespace Purrlane
