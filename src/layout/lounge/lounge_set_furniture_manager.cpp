/*
 * Answers which ladder step the draws are working toward and hands over its piece. The inventory
 * holds the step's number and the draw count, the data tables hold the rows, and this class joins
 * the two at each call without keeping progress of its own. A target with no row means the ladder
 * is finished, and the queries build on that.
 */
#include "layout/lounge/lounge_set_furniture_manager.h"

#include <algorithm>

#include "foundation/data/data_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/lounge/lounge_set_furniture_info_data.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

std::shared_ptr<LoungeSetFurnitureInfoData> LoungeSetFurnitureManager::CurrentTargetRow() const {
    const int target = _inventoryManager->GetCurrentLoungeSetFurnitureTarget();
    return _dataManager->LoungeSetFurnitureInfoDB.GetByID(std::to_string(target));
}

int LoungeSetFurnitureManager::GetRollsRequiredForCurrentTarget() const {
    const auto row = CurrentTargetRow();
    return row ? row->RollsRequired : -1;
}

bool LoungeSetFurnitureManager::CurrentTargetReadyToClaim() const {
    const int required = GetRollsRequiredForCurrentTarget();
    // The first test keeps a finished ladder out, since its -1 would let a count of 0 pass.
    return required >= 0 && _inventoryManager->GetCurrentLoungeSetFurniturePulls() >= required;
}

bool LoungeSetFurnitureManager::IsMoreLoungeBonusFurnitureAvailable() const {
    return CurrentTargetRow() != nullptr;
}

std::string LoungeSetFurnitureManager::GetCurrentTargetFurnitureID() const {
    const auto row = CurrentTargetRow();
    return row ? row->FurnitureID : std::string();
}

void LoungeSetFurnitureManager::ClaimTarget() {
    const auto row = CurrentTargetRow();
    // Only the row is tested, not the draw count, so callers must check the count first.
    if (!row) return;
    const auto furniture = _dataManager->FurnitureDB.GetByID(row->FurnitureID);
    _worldManager->AddFurnitureToStorage(std::make_shared<FurnitureInstance>(furniture));
    _inventoryManager->IncrementCurrentLoungeSetFurnitureTarget();
}

bool LoungeSetFurnitureManager::IsLoungeSetFunitureUnlocked(const std::string& furnitureID) const {
    const auto& ladder = _dataManager->LoungeSetFurnitureInfoDB.Items;
    const auto step = std::ranges::find(ladder, furnitureID, &LoungeSetFurnitureInfoData::FurnitureID);
    // Strictly below: with the target at 3, steps 1 and 2 are unlocked and step 3 is not.
    return step != ladder.end() && (*step)->Order < _inventoryManager->GetCurrentLoungeSetFurnitureTarget();
}

}  // namespace Purrlane
