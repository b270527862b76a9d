#pragma once

#include <memory>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class InventoryManager;
class WorldManager;
struct LoungeSetFurnitureInfoData;

/// The ladder of lounge furniture that lucky-cat draws earn: each step asks for a number of draws since the last
/// claim and gives one piece. A piece counts as unlocked for the furniture lists once its step has been claimed.
class LoungeSetFurnitureManager : public Object {
public:
    /// Draws the current step asks for, or -1 once the ladder is finished.
    int GetRollsRequiredForCurrentTarget() const;
    bool CurrentTargetReadyToClaim() const;
    bool IsMoreLoungeBonusFurnitureAvailable() const;
    /// Empty once the ladder is finished.
    std::string GetCurrentTargetFurnitureID() const;
    /// Puts the step's piece into storage and aims at the next step; the draw count is left to the caller.
    void ClaimTarget();
    /// True once the step of the first row naming the piece has been claimed; false for a piece off the ladder.
    bool IsLoungeSetFunitureUnlocked(const std::string& furnitureID) const;

private:
    std::shared_ptr<LoungeSetFurnitureInfoData> CurrentTargetRow() const;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
};

}  // namespace Purrlane
