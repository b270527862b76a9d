#pragma once

#include <string>

#include "foundation/lib/prelude.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "shell/economy/currency.h"

namespace Purrlane {

class DataManager;
class ResourceManager;

/// One reward of a player level, read from its text ("SC:250", "CAT"): what to call it, its picture, how many, and
/// the currency that the wallet pays for it.
class PlayerLevelUpRewardDisplayable {
public:
    PlayerLevelUpRewardDisplayable(int index, Ref<ResourceManager> resourceManager, Ref<DataManager> dataManager);

    /// A word, then optionally a colon and a count. A word that names no reward leaves the box empty.
    void SetRewardString(const std::string& reward);

    std::string itemDescription;
    SpritePtr itemSprite;
    int itemQuantity = 1;
    Purrlane::Currency Currency{};
    bool CurrencyReward = false;
    bool HasLoadedImage = false;
    int Index = 0;

private:
    Ref<ResourceManager> _resourceManager;
    Ref<DataManager> _dataManager;
};

}  // namespace Purrlane
