#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_rarity.h"
#include "shell/economy/item_type.h"

namespace Purrlane {

class CatManager;
class DataManager;
class FurnitureManager;
class InventoryManager;
class LocalizationManager;
class ModalDialogueManager;
class PlushManager;
class WorldManager;
struct CatStationInstance;
struct CatStationUpgradeData;
struct UpgradeItemData;

using ItemInfoList = std::vector<ItemInfoInstance>;

/// Reads and grants reward codes, the texts through which every reward of the game is written: "HC:10" (a currency
/// and a count), "R:50" (that many random upgrade items of a rarity) or an item id such as "CAT_003" or "I_ST_C1:2",
/// whose prefix before the last underscore names its kind. It also draws the lucky cat's prizes, upgrades lounge
/// stations, values items in hard currency and names them.
class ItemManager : public Object {
public:
    static constexpr int HC_FOR_ONE_USDOLLAR = 25;

    /// By the id's prefix, or by its currency key.
    static ItemType GetItemTypeForID(const std::string& id);
    static bool ItemIDIsForStationUpgradeItem(const std::string& id);

    /// Nothing, with a warning, for a code that names nothing or whose count is not a whole number.
    std::optional<ItemInfoList> CreateGiftItemInstanceList(const std::string& code);
    /// Skips the codes that name nothing.
    ItemInfoList CreateGiftItemInstanceListForAllContents(const std::vector<std::string>& codes);

    /// What was given, with the counts after the events' and boosts' modifiers; nothing when nothing was given.
    std::optional<ItemInfoList> GiveItem(const std::string& code);
    /// False, with a warning, when nothing was given. A currency's count is rounded in place after the modifiers.
    bool GiveItem(ItemInfoInstance& item, bool shouldAccountForCurrencyModifiers);
    std::optional<ItemInfoInstance> GiveCatUpgradeItem(const std::string& id, int amount);
    ItemInfoInstance GiveCatUpgradeItemsFromReward(const std::shared_ptr<UpgradeItemData>& item, int amount);

    /// The items of the adopted cats, in roster order; `I_TRAIT_0` while no cat is adopted.
    std::vector<std::shared_ptr<UpgradeItemData>> GetAvailableCatUpgradeItems();
    std::vector<std::shared_ptr<UpgradeItemData>> GetAvailableCatUpgradeItemsOfRarity(
        const std::vector<ItemRarity>& rarities);
    /// In chunks of 2 or 3 when `useChunks` is set, each of the rarity or, when the cats have none, of the next lower.
    ItemInfoList GetRandomCatUpgradeItemFromRarity(ItemRarity rarity, int amount, bool useChunks);

    /// One lucky-cat draw: the scripted first draws, then a bag that refills when empty.
    std::shared_ptr<UpgradeItemData> GetRandomStationUpgradeItem();
    void RemakeLuckyCatItemPool();

    bool CanAffordStationUpgrade(const CatStationInstance& station);
    bool TryPurchaseStationUpgrade(CatStationInstance& station);
    bool TryTopupStationUpgradeItems(const CatStationInstance& station);
    /// In HC, for the items that are missing; 0 at the top level.
    std::int64_t GetStationUpgradeItemCost(const CatStationInstance& station) const;
    void PurchaseAllStationUpgradeItems(const CatStationInstance& station);

    // TODO(IGEventManager): GiveEventReward(index, isSuccessivePlaythrough, showAnimation), paying an event's tier here

    /// Turns the upgrade items of old saves into trait and rarity items.
    void ConvertOldItemsToPersonalityItems();

    std::string GetItemNameFromItemID(const std::string& id) const;
    std::string GetItemDescFromItemID(const std::string& code) const;
    float GetHCValueOfItem(const std::string& id) const;
    float GetHCValueOfPack(const ItemInfoList& items) const;
    static float GetRoundedUSDValueOfHC(int hcAmount);

private:
    struct StationStep;
    std::optional<StationStep> NextStationStep(const CatStationInstance& station) const;
    std::shared_ptr<UpgradeItemData> DrawFromLuckyCatBag();
    bool CanGrant(const ItemInfoInstance& item) const;

    Inject<InventoryManager> _inventoryManager;
    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<WorldManager> _worldManager;
    Inject<CatManager> _catManager{IfBound};
    /// The café's, which tells the player of converted items; the economy's own tests go without.
    Inject<ModalDialogueManager> _modalDialogueManager{IfBound};
    /// The café's stock of furniture; the economy's own tests go without, and give none.
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// The café's club; the economy's own tests go without, and give no membership days.
    Inject<PlushManager> _plushManager{IfBound};
};

}  // namespace Purrlane
