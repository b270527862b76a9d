#pragma once

#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

/// Only travels with the save: the expansion levels that count are in the inventory.
struct ExpansionAreaInstance : ItemInstance {
    bool IsUnlocked = false;

    void Fields(Archive& archive) override {
        ItemInstance::Fields(archive);
        archive("IsUnlocked", IsUnlocked);
    }
};

using ExpansionAreaInstanceProvider = ItemInstanceProvider<ExpansionAreaInstance>;

}  // namespace Purrlane
