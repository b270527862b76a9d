#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/data/shelf_item_type.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"
#include "shell/economy/item_type.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class AchievementsManager;
class CatManager;
class DeliveryManager;
class GoalManager;
class IGEventManager;
class VIPManager;
class DataManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct InventoryInstance;
struct PlayerLevelData;
struct TransactionInstance;
struct TransactionReceiptInstance;
struct UpgradeItemData;
struct UpgradeItemProxy;

/// The one writer of the wallet, the player's XP and level and the counts of upgrade items. Every change of a currency
/// is a transaction, answered by a receipt: a spend beyond the balance is refused and changes nothing. Hearts fill the
/// bar that earns baskets, and XP raises the level, which pays its rewards.
class InventoryManager : public Object {
public:
    using Receipt = std::shared_ptr<TransactionReceiptInstance>;

    /// The offer tier of a player who has paid once.
    static constexpr int BASE_PAYING_TIER = 2;

    Event<const Receipt&> OnCurrencyModified;
    Event<const std::shared_ptr<UpgradeItemData>&> OnItemModified;
    /// With the level before the gain, unless the gain crossed a level.
    Event<float> OnPlayerGainedXP;
    Event<float> OnPlayerLevelUp;
    /// Right after `OnPlayerLevelUp`, for whatever must follow its handling.
    Event<float> OnLatePlayerLevelUp;

    // Currencies
    /// With `waitForFeedback` the currency display counts the change only when its flying effect lands.
    Receipt ModifyCurrency(Currency currency, std::int64_t delta, bool waitForFeedback = false);
    Receipt ModifyCurrency(const std::shared_ptr<TransactionInstance>& transaction, bool waitForFeedback = false);
    /// -1 for a currency that the wallet does not hold.
    std::int64_t GetCurrency(Currency currency) const;
    bool CanAfford(Currency currency, std::int64_t value) const;
    /// The hearts of a full bar; the bar just filled is at -1.
    std::int64_t GetHeartsNeeded(int deliveryNumberModifier = 0) const;
    int GetCatHeartsNeededForNextRoll() const;

    // The player's level
    /// The level and the fraction of the way to the next one.
    float GetPlayerLevel();
    /// A row whose `XPRequired` is -1 at the last level.
    std::shared_ptr<PlayerLevelData> GetNextPlayerLevelData() const;
    std::int64_t GetXPRequiredForNextLevel() const;
    bool IsMaxLevel() const;
    /// Whether the third reward of a level is replaced by its alternate: the player has its cat, VIP or expansion.
    bool ShouldAlternateRewardBeUsed(const std::string& rewardID);
    void CheckForUnlockedCats();
    void CheckForNewVIPs();

    // Upgrade items and furniture
    void ModifyItem(const std::shared_ptr<UpgradeItemData>& item, std::int64_t delta);
    void QuietModifyItem(const std::shared_ptr<UpgradeItemData>& item, std::int64_t delta);
    void ModifyItems(const std::vector<UpgradeItemProxy>& items);
    std::int64_t GetItemQuantity(const std::string& id, ItemType type) const;
    std::int64_t GetFurnitureQuantityInWorldForID(const std::string& id) const;
    std::int64_t GetFurnitureQuantityStoredForID(const std::string& id) const;
    std::int64_t GetFurnitureQuantityForID(const std::string& id) const;
    std::int64_t GetCatUpgradeItemQuantityForID(const std::string& id) const;
    bool HasEnoughItems(const std::string& id, int target) const;

    // Expansions
    int GetExpansionLevelCafe() const;
    int GetExpansionLevelLounge() const;
    /// Raises both to what the level allows; they never go down.
    void RefreshExpansionLevels();

    // Real-money offers
    bool HasPlayerPaid() const;
    void SetPlayerPaid();
    void IncrementIAPTier();
    void DecrementIAPTier();
    int GetIAPTier() const;
    void ResetIAPTier();
    std::string GetLastIAPID() const;
    void SetLastIAPID(const std::string& id);
    int GetCurrentShopVersion() const;
    void SetShopVersion(int version);

    // Counters
    int GetLuckyCatTotalPulls() const;
    void IncrementLuckyCatTotalPulls();
    void SetHasAcceptedRatePrompt();
    bool HasAcceptedRatePrompt() const;
    void SetRatePromptProgress(int progress);
    int GetRatePromptProgress() const;
    int GetCurrentLoungeSetFurniturePulls() const;
    void IncrementCurrentLoungeSetFurniturePulls();
    void ResetCurrentLoungeSetFurniturePulls();
    int GetCurrentLoungeSetFurnitureTarget() const;
    void IncrementCurrentLoungeSetFurnitureTarget();
    std::vector<ShelfItemType>& GetVisitedShelfItems();
    void SetShelfItemVisited(ShelfItemType item);

private:
    void OnInjected() override;
    std::shared_ptr<InventoryInstance> Inventory() const;

    Receipt ApplyToWallet(const std::shared_ptr<TransactionInstance>& transaction);
    Receipt GiveHearts(const std::shared_ptr<TransactionInstance>& transaction);
    Receipt GiveXP(const std::shared_ptr<TransactionInstance>& transaction);
    void ReportToLedger(std::int64_t delta);
    bool IsBasketRackFull() const;
    void UpdateCachedLevel();
    void LogItemChange(const UpgradeItemData& item, std::int64_t delta, std::int64_t before);

    void HandleCurrencyModified(const Receipt& receipt);
    void HandlePlayerLevelUp(float level);
    void HandlePlayerGainedXP(float level);
    void PayLevelReward(const std::string& reward);

    float _cachedLevel = -1;
    int _cafeExpansionLevelAtStartOfSession = 0;

    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<CatManager> _catManager{IfBound};
    Inject<GoalManager> _goalManager{IfBound};
    /// Not bound where only the wallet is needed: a full bar then makes no basket.
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<VIPManager> _vipManager{IfBound};
    /// Keeps the running event's currency.
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<AchievementsManager> _achievementsManager{IfBound};
};

}  // namespace Purrlane
