#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "foundation/data/active_status.h"
#include "foundation/data/base_data.h"
#include "shell/economy/item_rarity.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

/// How a cat comes to the café.
NAMED_ENUM(CatObtainMethod, None, Default, Event, IAP);

/// One cat that can live in the café.
struct CatInfoData : BaseData {
    /// A text key, as are `Species` and `Description`.
    std::string Name;
    std::string Species;
    ItemRarity Rarity{};
    int LevelUnlocked = 0;
    std::string Description;
    /// The first is the cat's personality.
    std::vector<CatTrait> Traits;
    /// The name of the rig's skin and of the portrait.
    std::string ResourceTag;
    std::string HairType;
    std::string UpgradeItem1;
    std::string UpgradeItem2;
    ActiveStatus IsActiveStatus{};
    CatObtainMethod ObtainMethod{};

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Name", Name);
        archive("Species", Species);
        archive("Rarity", Rarity);
        archive("LevelUnlocked", LevelUnlocked);
        archive("Description", Description);
        archive("Traits", Traits);
        archive("ResourceTag", ResourceTag);
        archive("HairType", HairType);
        archive("UpgradeItem1", UpgradeItem1);
        archive("UpgradeItem2", UpgradeItem2);
        archive("IsActiveStatus", IsActiveStatus);
        archive("ObtainMethod", ObtainMethod);
    }
};

}  // namespace Purrlane
