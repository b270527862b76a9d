#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "foundation/data/shelf_item_type.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"

namespace Purrlane {

struct UpgradeItemData;

/// One entry of the lucky cat's draw bag.
struct PooledLuckyCatItemInstance {
    std::string ItemID;
    int PoolQuantity = 0;

    PooledLuckyCatItemInstance() = default;
    explicit PooledLuckyCatItemInstance(std::string itemID, int poolQuantity = 1)
        : ItemID(std::move(itemID)), PoolQuantity(poolQuantity) {}

    void Fields(Archive& archive) {
        archive("ItemID", ItemID);
        archive("PoolQuantity", PoolQuantity);
    }
};

/// The player's wallet, level, counters and once-per-save flags.
struct InventoryInstance {
    /// Fish coins.
    std::int64_t SC = 0;
    std::int64_t HC = 0;
    std::int64_t Tokens = 0;
    /// Towards the next earned basket.
    std::int64_t Hearts = 0;
    std::int64_t CatHearts = 0;
    /// Towards the next level.
    std::int64_t XP = 0;
    int Level = 1;

    /// The version of the basket table from which the earned draw bag was built.
    int DeliveryVersionNumber = 0;
    /// These four are read only by the migration, which moves them to the earned-basket tracker.
    int NumDeliveries = 0;
    bool firstTimeDeliverySetup = true;
    std::vector<std::string> BurntInDeliveryIDs;
    std::vector<std::string> NormalDeliveryIDs;

    bool firstTimePlaying = true;
    bool firstTimeGoalSetup = true;
    /// The scripted goals still to come.
    std::vector<std::string> BurntInGoalIDs;
    bool firstTimeLateTutorialGoalSetup = true;
    std::vector<std::string> BurntInLateTutorialGoalIDs;

    OrderedMap<std::string, std::int64_t> UpgradeItemsDictionary;
    std::vector<std::string> DiscoveredItemIDs;
    DateTime CurrentDay;

    bool AllowFreeBasketNotifications = true;
    bool AllowBasketNotifications = true;
    bool AllowCustomerNotifications = true;

    bool HCHasBeenBalancedToServer = false;
    int LastHCTransaction = 0;
    bool RatePromptAccepted = false;
    int LastRatePromptProgress = 0;

    /// 1 for a player who has never paid.
    int IAPTier = 1;
    int HighestIAPTierPurchased = 1;
    std::string LastTieredIAPID;
    int CurrentShopVersion = 0;

    int expansionLevelCafe = 1;
    int expansionLevelLounge = 1;

    int LuckyCatTotalPulls = 0;
    std::vector<std::shared_ptr<PooledLuckyCatItemInstance>> LuckyCatPullPool;
    int PoolVersionNumber = 0;
    int CurrentLoungeSetFurniturePulls = 0;
    int CurrentLoungeSetFurnitureTarget = 1;

    std::int64_t LastDayMidnightRefreshDone = 0;
    int StationMatchXPRefreshesLeft = 0;
    bool ShouldAutoSocialSignIn = false;
    int WeekOfLastLeaderboardSub = 0;
    std::int64_t CurrentWeeklyHeartTotal = 0;
    std::vector<ShelfItemType> VisitedShelfItems;

    /// -1 for a currency that the wallet does not hold.
    std::int64_t GetCurrency(Currency currency) const;
    void ModifyCurrency(Currency currency, std::int64_t delta);
    std::int64_t GetItemAmount(const std::string& id) const;
    void ModifyItem(const std::string& id, std::int64_t delta) { UpgradeItemsDictionary[id] += delta; }
    /// Sets the count of every listed item to 0.
    void InitializeInventory(const std::vector<std::shared_ptr<UpgradeItemData>>& items);

    void Fields(Archive& archive);
    void OnAfterDeserialize();

private:
    void UpgradeItemFields(Archive& archive);
};

}  // namespace Purrlane
