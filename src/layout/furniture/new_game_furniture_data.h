/*
 * Describes one starting piece as archived data and converts it into a furniture instance once its
 * info data is at hand.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/data/base_data.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

struct FurnitureInfoData;
struct FurnitureInstance;

/// A piece that a new save starts with, placed or in storage.
struct NewGameFurnitureData : BaseData {
    std::string InstanceID;
    std::string ItemID;
    float PositionX = 0;
    float PositionY = 0;
    bool IsPlaced = false;
    // The type is qualified because the member has the same name.
    Purrlane::MapID MapID{};

    std::shared_ptr<FurnitureInstance> ToFurnitureInstance(std::shared_ptr<FurnitureInfoData> data) const;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        // These strings are the keys in the archive, so renaming one also means changing the data.
        archive("InstanceID", InstanceID);
        archive("ItemID", ItemID);
        archive("PositionX", PositionX);
        archive("PositionY", PositionY);
        archive("IsPlaced", IsPlaced);
        archive("MapID", MapID);
    }
};

}  // namespace Purrlane
