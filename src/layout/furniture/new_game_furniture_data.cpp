/*
 * Turns a starting piece's row into a furniture instance. The caller passes in the info data, as
 * ItemID is not looked up here.
 */
#include "layout/furniture/new_game_furniture_data.h"

#include "layout/furniture/furniture_instance.h"

namespace Purrlane {

std::shared_ptr<FurnitureInstance> NewGameFurnitureData::ToFurnitureInstance(
    std::shared_ptr<FurnitureInfoData> data) const {
    auto furniture = std::make_shared<FurnitureInstance>(std::move(data));
    furniture->InstanceID = InstanceID;
    furniture->PositionX = PositionX;
    furniture->PositionY = PositionY;
    // One saved flag sets both states.
    furniture->IsInWorld = furniture->IsPlaced = IsPlaced;
    return furniture;
}

}  // namespace Purrlane
