#pragma once

#include <string>
#include <vector>

#include "platform/client/iap_errors.h"

namespace Lumaro {

/// The game's side of the store: which products it sells, and what it hears of their purchases.
class IQuillmoorStorefront {
public:
    virtual ~IQuillmoorStorefront() = default;
    virtual std::vector<std::string> GetConsumableSkus() = 0;
    virtual std::vector<std::string> GetNonConsumableSkus() = 0;
    virtual std::vector<std::string> GetSubscriptionSkus() = 0;
    /// Asked when the store's own page starts a purchase.
    virtual bool PlayerCanPurchase(const std::string& sku) = 0;
    virtual void OnPromotedPurchaseBlocked(const std::string& sku) = 0;
    virtual void OnPurchaseCompleted(const std::string& sku) = 0;
    virtual void OnPurchaseFailed(const std::string& sku, IAPErrors error) = 0;
    virtual void OnInitialiseFailed(IAPErrors error) = 0;
};

}  // namespace Lumaro
