#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "foundation/lib/prelude.h"
#include "platform/client/i_quillmoor_storefront.h"
#include "shell/app/startable_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_rarity.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_pack_type.h"

namespace Lumaro {
class IAPManager;
class PlatformServer;
}  // namespace Lumaro

namespace Purrlane {

class DataManager;
class DeliveryManager;
class FurnitureManager;
class HUDUIController;
class IGEventManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class MenuManager;
class ModalDialogueManager;
class PlushManager;
class StatisticsManager;
class TimeManager;
class WorldManager;
struct FurnitureInfoData;
struct ShopItemInstance;
struct ShopPackData;
struct TimedShopPackInstance;
struct TransactionReceiptInstance;
struct UpgradeItemData;

/// The storefront's failure callback under a name of its own, since the shop's event of the same name is what the
/// screens hear.
class ShopStorefrontBase : public Lumaro::IQuillmoorStorefront {
public:
    void OnPurchaseFailed(const std::string& sku, Lumaro::IAPErrors error) final { OnStorePurchaseFailed(sku, error); }

protected:
    virtual void OnStorePurchaseFailed(const std::string& sku, Lumaro::IAPErrors error) = 0;
};

/// The café's shop. Its offer side keeps today's daily offers, the timed offers and the list of store packs on offer;
/// its purchase side takes the price from the wallet or hands the purchase to the store, grants the contents, and
/// tells the screens of every step. It is the storefront that the store bridge speaks to.
class ShopManager : public Object, public IGameStartable, public ShopStorefrontBase {
public:
    using Receipt = std::shared_ptr<TransactionReceiptInstance>;
    using PackPtr = std::shared_ptr<ShopPackData>;

    /// Rotation furniture is chosen as if the player were at least at this level.
    static constexpr int CONSIDERED_LEVEL_FOR_FURNITURE = 4;
    static constexpr float TIERED_IAP_LEVEL_REQUIREMENT = 5.0f;
    /// While a starter pack is on offer, the next tiered offer waits this long after each refresh.
    static constexpr std::int64_t TIERED_IAP_DELAY_SECONDS = 86400;

    // Offers
    void GameStarted() override;
    /// Starts the store bridge with this shop as its storefront.
    void InitialisePurchasing();
    /// Today's daily offers, made anew.
    void GetNewItems();
    /// Makes daily and timed offers anew, then the store list.
    void ForceReloadShop();
    /// The ids of the store packs on offer now; makes and retires timed offers on the way.
    std::vector<std::string> GetActiveAndAvailableIAPPacks(bool debugForceKeepIAPTier);
    bool IsShopPackAvailable(const PackPtr& pack);
    /// False when a content is a cat the player has, or furniture that can be had only once and is had.
    bool PlayerCanPurchase(const PackPtr& pack);
    bool PlayerCanPurchasePackContainingCatID(const std::string& catID) const;
    bool PlayerCanPurchasePackContainingFurnitureID(const std::string& furnitureID) const;
    /// Whether one of today's daily offers is that item.
    bool CheckShopContainsItem(const std::string& itemID) const;
    const std::vector<std::shared_ptr<ShopItemInstance>>& GetNonIAPInstances() const { return _shopItemInstances; }
    bool IAPManagerIsInitialised() const;
    bool PurchasingAvailable() const { return IAPManagerIsInitialised(); }
    void HandlePlayerLevelUp(float newLevel);
    PackPtr GetShopPackForTimedShopPackInstance(const TimedShopPackInstance& record) const;
    std::shared_ptr<TimedShopPackInstance> GetTimedShopPackInstanceForShopPack(const ShopPackData& pack) const;
    /// Refreshes the record's pack, opens its pop-up once and keeps its side button.
    void UpdatePopupPack(const std::shared_ptr<TimedShopPackInstance>& record);
    /// Takes away the side button of an offer that has ended.
    void UpdateExpiredPopupPack(const std::shared_ptr<TimedShopPackInstance>& record);

    // Purchases
    void Purchase(const std::string& ID, bool forceDiscount);
    void Purchase(const std::shared_ptr<ShopItemInstance>& shopItemInstance, bool forceDiscount);
    /// One receipt per content, null where the grant has none.
    std::vector<Receipt> GivePackContents(const ShopPackData& pack);
    std::vector<Receipt> GivePackContents(const ShopItemInstance& offer);
    std::vector<Receipt> GivePackContents(const std::vector<std::shared_ptr<ItemInfoInstance>>& contents);
    /// The store's price text, or empty text while the store does not list the product.
    std::string GetLocalisedPriceStringForSKU(const std::string& sku) const;
    /// The struck-through price of a store pack worth more than it costs; none when it is not.
    std::optional<std::string> GetLocalisedOldValueStringForShopPack(const PackPtr& pack);
    std::string GetPackIDForSKU(const std::string& sku) const;
    PackPtr GetShopPackForSKU(const std::string& sku) const;
    std::shared_ptr<TimedShopPackInstance> GetTimedShopPackInstanceForSKU(const std::string& sku) const;
    /// Whether a member pays the member price or buys the member product.
    bool IsPlayerMember() const;
    /// The event booster pack for an event of that length: the first for three days, the next for four, the last
    /// for shorter or longer ones; none while it is not to be had.
    std::optional<std::string> EventPackForDuration(TimeSpan eventDuration);
    /// The daily item slot's rarities: 2 common and uncommon, 3 rare and above, the others the trait items.
    static std::vector<ItemRarity> RaritiesForSlot(int slot);

    // Storefront
    std::vector<std::string> GetConsumableSkus() override;
    std::vector<std::string> GetNonConsumableSkus() override;
    std::vector<std::string> GetSubscriptionSkus() override;
    bool PlayerCanPurchase(const std::string& sku) override;
    void OnPromotedPurchaseBlocked(const std::string& sku) override;
    void OnPurchaseCompleted(const std::string& sku) override;
    /// The store's `OnPurchaseFailed`.
    void OnStorePurchaseFailed(const std::string& sku, Lumaro::IAPErrors error) override;
    void OnInitialiseFailed(Lumaro::IAPErrors error) override;

    /// At the start of every purchase.
    Event<const ShopEventArgs&> OnPurchaseRequest;
    /// After a paid purchase's contents were granted.
    Event<const ShopEventArgs&> OnPurchaseComplete;
    /// The wallet refused the price, or the store reported a failure.
    Event<const ShopEventArgs&> OnPurchaseFailed;
    /// The store reported a failure; raised just before `OnPurchaseFailed`.
    Event<const IAPFailedEventArgs&> OnIAPPurchaseFailed;

private:
    void OnInjected() override;
    void LoadShopItemInstances();
    void CacheItemInfoForShopPacks();
    void ParseContents(ShopPackData& pack);
    void CreateNewShopItems();
    void AddShopItem(const std::shared_ptr<ShopItemInstance>& offer);
    void RemoveAllShopItems();
    std::shared_ptr<UpgradeItemData> GetUpgradeItem(int slot);
    std::shared_ptr<FurnitureInfoData> GetRandomFurnitureItem(bool membersOnly);
    bool IsFurnitureItemAvailableForPurchase(const FurnitureInfoData& furniture);
    bool CheckIfAvailableAndMaybeCreateTimedShopPack(const PackPtr& pack);
    bool IsTimedOfferLive(const TimedShopPackInstance& record) const;
    bool IsEventBoosterActive() const;
    bool IsRegularEventActive() const;
    std::string GetNewValidTieredIAP();
    std::optional<std::string> ChooseEventPack();
    std::vector<std::string> SkusOfKind(SKUType kind) const;
    std::vector<PackPtr> PacksOfType(ShopPackType type) const;
    float PlayerLevel() const;
    void StorePurchase(const PackPtr& pack, bool forceDiscount);
    void WalletPurchase(const PackPtr& pack, const std::shared_ptr<ShopItemInstance>& offer);
    void TrackStorePurchase(const ShopPackData& pack, const std::string& sku);
    void RaiseFailure(const std::string& packID, Lumaro::IAPErrors error);
    void HandleNewEventStarted();

    std::vector<std::shared_ptr<ShopItemInstance>> _shopItemInstances;
    bool _gameStarted = false;
    RandomGenerator _random{0};

    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<StartableManager> _startableManager;
    Inject<TimeManager> _timeManager;
    Inject<Lumaro::IAPManager> _iapManager{IfBound};
    Inject<Lumaro::PlatformServer> _platformServer{IfBound};
    Inject<WorldManager> _worldManager;
    Inject<ItemManager> _itemManager;
    Inject<DeliveryManager> _deliveryManager{IfBound};
    Inject<ModalDialogueManager> _modalDialogueManager{IfBound};
    Inject<LocalizationManager> _localizationManager;
    /// Rooms for developers and the economy's tests go without the club and the events.
    Inject<PlushManager> _plushManager{IfBound};
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<MenuManager> _menuManager{IfBound};
    Inject<HUDUIController> _hudUIController{IfBound};
};

}  // namespace Purrlane
