#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/client/iap_errors.h"

namespace Purrlane {

struct ShopItemInstance;
struct TransactionReceiptInstance;

/// What the shop says of one purchase: the pack, by id or as a daily offer, and what was paid and granted.
struct ShopEventArgs {
    using Receipt = std::shared_ptr<TransactionReceiptInstance>;

    /// Empty for a daily offer, and for a failed store purchase of an unknown product.
    std::string PackID;
    std::shared_ptr<ShopItemInstance> PackInstance;
    /// Null for store purchases and failures.
    Receipt PaymentReceipt;
    /// One entry per content granted, null where the grant has no receipt; empty in requests and failures.
    std::vector<Receipt> AcquiredItemsReceipts;

    ShopEventArgs() = default;
    ShopEventArgs(std::string id, Receipt paymentReceipt, std::vector<Receipt> receipts)
        : PackID(std::move(id)),
          PaymentReceipt(std::move(paymentReceipt)),
          AcquiredItemsReceipts(std::move(receipts)) {}
    ShopEventArgs(std::shared_ptr<ShopItemInstance> offer, Receipt paymentReceipt, std::vector<Receipt> receipts)
        : PackInstance(std::move(offer)),
          PaymentReceipt(std::move(paymentReceipt)),
          AcquiredItemsReceipts(std::move(receipts)) {}
    virtual ~ShopEventArgs() = default;
};

/// A store purchase that did not go through, and why.
struct IAPFailedEventArgs : ShopEventArgs {
    Lumaro::IAPErrors IAPError{};

    IAPFailedEventArgs(std::string shopPackID, Lumaro::IAPErrors error)
        : ShopEventArgs(std::move(shopPackID), nullptr, {}), IAPError(error) {}
};

}  // namespace Purrlane
