/*
 * Orders cats for the picker by level, then by hearts still missing; both sorters return false on
 * a full tie, as a strict ordering must.
 */
#include "simulation/cats/picker/cat_card_sorters.h"

#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

// Goes negative on a surplus: 40 needed and 50 held gives -10, which counts as nearest to the next
// level.
std::int64_t HeartsStillNeeded(const CatManager& catManager, const CatInstance& cat) {
    const auto row = cat.DataAs<CatInfoData>();
    const ItemRarity rarity = row ? row->Rarity : ItemRarity{};
    return catManager.GetHeartRequirementsToUpgradeForRarityAndLevel(rarity, cat.Level) - cat.HeartsForLevel();
}

bool CatCardStationSorter(const CatManager& catManager, const CatInstance& a, const CatInstance& b) {
    if (a.Level != b.Level) return a.Level > b.Level;
    return HeartsStillNeeded(catManager, a) < HeartsStillNeeded(catManager, b);
}

bool RegularCustomerSorter(const CatManager& catManager, const CatInstance& a, const CatInstance& b) {
    if (a.Level != b.Level) return a.Level < b.Level;
    return HeartsStillNeeded(catManager, a) > HeartsStillNeeded(catManager, b);
}

}  // namespace Purrlane
