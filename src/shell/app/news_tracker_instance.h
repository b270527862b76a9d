#pragma once

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"

namespace Purrlane {

/// The date of the newest news story that the game has registered.
struct NewsTrackerInstance : ItemInstance {
    DateTime LastNewsStoryDateTime;

    void Fields(Archive& archive) override {
        ItemInstance::Fields(archive);
        archive("LastNewsStoryDateTimeProxy", LastNewsStoryDateTime);
    }
};

}  // namespace Purrlane
