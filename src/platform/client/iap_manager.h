#pragma once

#include <optional>
#include <string>

#include "device/purchase_service.h"
#include "engine/core/container.h"
#include "engine/core/event.h"
#include "platform/client/i_quillmoor_storefront.h"

namespace Lumaro {

class IPlatformServer;

/// The bridge to the app store: registers the storefront's products, starts purchases, turns the store's failure
/// reasons into `IAPErrors` and gives the store's prices. It is ready once the store has answered its start.
class IAPManager : public Engine::Object {
public:
    /// Does nothing while ready already.
    void InitialisePurchasing(Engine::Ref<IQuillmoorStorefront> storefront, Engine::Ref<IPlatformServer> platform);
    bool IsInitialised() const { return _storeFront && _storeReady; }
    /// Ends in exactly one of the storefront's `OnPurchaseCompleted` or `OnPurchaseFailed`.
    void PurchaseProduct(const std::string& sku);
    /// The price as a number; throws `std::out_of_range` for a product the store does not list.
    double getLocalisedPrice(const std::string& sku) const;
    /// The price as the store writes it; throws `std::out_of_range` for a product the store does not list.
    std::string getLocalisedPriceString(const std::string& sku) const;
    std::string getLocalisedCurrencyCode(const std::string& sku) const;
    /// Whether the store lists the product, so that its price can be asked for.
    bool HasProduct(const std::string& sku) const;
    /// The number inside the price text, with "." as its decimal mark.
    std::string GetValueStringForSKU(const std::string& sku) const;
    /// Reads a store's price text as a number: a last "," or "." followed by one or two digits is the decimal mark.
    static std::string ValueStringOfPriceText(std::string_view priceText);
    /// Purchases are consumed at once, so there is nothing to restore.
    void RestorePurchases() {}

    /// Raised once, when the store has started.
    Engine::Event<> OnIAPInitialiseComplete;

    // What the store tells the bridge.
    void OnInitialized();
    void OnInitializeFailed(const std::string& message);
    void OnPurchaseCompleted(const std::string& productID);
    void OnPurchaseFailed(const std::string& productID, Purrlane::PurchaseFailureReason reason);
    bool OnPromotedPurchase(const std::string& productID);

    /// How a store's failure reads to the game; a reason outside the table is an `UnknownError`.
    static std::optional<IAPErrors> MapFailureReason(Purrlane::PurchaseFailureReason reason);

private:
    const Purrlane::PurchaseProductInfo& ProductOrThrow(const std::string& sku) const;

    Engine::Inject<Purrlane::IPurchaseService> _purchaseService;
    Engine::Ref<IQuillmoorStorefront> _storeFront;
    Engine::Ref<IPlatformServer> _platformServer;
    bool _storeReady = false;
    bool _starting = false;
};

}  // namespace Lumaro
