#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace Purrlane {

/// How the store sells a product.
NAMED_ENUM(PurchaseProductKind, Consumable, NonConsumable, Subscription);

/// Why the store did not complete a purchase.
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
           UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// What the store says of one product.
struct PurchaseProductInfo {
    std::string ID;
    PurchaseProductKind Kind{};
    bool AvailableToPurchase = false;
    /// In the player's currency; 0 when the store does not give it as a number.
    double LocalizedPrice = 0;
    /// As the store writes it, for instance "$0.99" or "0,99 €".
    std::string LocalizedPriceString;
    /// ISO 4217.
    std::string IsoCurrencyCode;
    /// Shown on the store's own page, where a purchase can start outside the game.
    bool Promoted = false;
};

/// What the store reports back. Every callback comes on the main thread.
struct PurchaseServiceCallbacks {
    std::function<void()> Initialized;
    std::function<void(const std::string& message)> InitializeFailed;
    std::function<void(const std::string& productID)> PurchaseCompleted;
    std::function<void(const std::string& productID, PurchaseFailureReason reason)> PurchaseFailed;
    /// A purchase started on the store's own page: answer true to let it go on.
    std::function<bool(const std::string& productID)> PromotedPurchase;
};

/// The app store's in-app purchase service.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    /// Registers the products and starts; `Initialized` or `InitializeFailed` follows later.
    virtual void Initialize(const std::vector<std::pair<std::string, PurchaseProductKind>>& products,
                            PurchaseServiceCallbacks callbacks) = 0;
    /// Null for an id that the store does not list.
    virtual const PurchaseProductInfo* GetProduct(const std::string& productID) const = 0;
    virtual std::vector<PurchaseProductInfo> GetProducts() const = 0;
    /// The store runs its own dialogue and then calls back.
    virtual void InitiatePurchase(const std::string& productID) = 0;
    virtual void SetPromotionVisible(const std::string& productID, bool visible) = 0;
    /// Lets promoted purchases held back by the interceptor go on.
    virtual void ContinuePromotionalPurchases() = 0;
};

}  // namespace Purrlane
