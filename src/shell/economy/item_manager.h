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

class BoostManager;
class StationManager;
class CatInfoUIController;
class CatInventoryUIController;
class CatManager;
class DeliveryManager;
class IGEventManager;
class MenuManager;
class StatisticsManager;
struct CatInstance;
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
    /// How long an event reward's dialogue takes to come in.
    static constexpr float EventDialogueSeconds = 0.2f;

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

    /// Claims a reached tier of the running event and gives what it holds: furniture, a basket opened at once, or a
    /// cat (a basket instead when the player already has it). Nothing happens for a tier not reached.
    void GiveEventReward(int rewardIndex, bool isSuccessivePlaythrough, bool showAnimation);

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
    void GiveFurnitureEventReward(const std::string& id);
    void GiveBasketEventReward(const std::string& id, bool showAnimation);
    void GiveCatReward(const std::string& id);
    void HandleCatDialogueDismissed();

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
    // The café's events and baskets, and the screens a claimed cat opens on.
    Inject<IGEventManager> _igEventManager{IfBound};
    /// Rooms without the lounge's boosts grant currency as it stands.
    Inject<BoostManager> _boostManager{IfBound};
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<StatisticsManager> _statisticsManager{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    /// The lounge's rules on earlier stations, and its level step; the economy's own tests go without.
    Inject<StationManager> _stationManager{IfBound};
    Inject<CatInventoryUIController> _catInventoryUIController{IfBound};
    Inject<CatInfoUIController> _catInfoUIController{IfBound};

    /// The cat just given as an event reward, until its dialogue is dismissed.
    std::shared_ptr<CatInstance> _storedCatInstance;
};

}  // namespace Purrlane
