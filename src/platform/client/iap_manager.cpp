/*
 * Stands between the purchase service and the game's storefront: it starts the store, passes
 * purchases on and turns their outcomes into the storefront's terms. InitialisePurchasing comes
 * first, because it supplies the storefront that the purchase methods need and registers the
 * callbacks through which the service answers later. A purchase request returns nothing; its
 * result reaches the storefront as completed or failed. The price methods read the service's
 * product information and fall back on parsing the displayed price text.
 */
#include "platform/client/iap_manager.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "platform/client/platform_server.h"

namespace Lumaro {

using Purrlane::PurchaseFailureReason;
using Purrlane::PurchaseProductKind;

void IAPManager::InitialisePurchasing(Engine::Ref<IQuillmoorStorefront> storefront,
                                      Engine::Ref<IPlatformServer> platform) {
    // A repeated call is ignored while a start is running or after one has succeeded. A failed
    // start clears _starting, so the game may call again.
    if (IsInitialised() || _starting) return;
    _storeFront = storefront;
    _platformServer = platform;
    std::vector<std::pair<std::string, PurchaseProductKind>> products;
    const auto add = [&products](const std::vector<std::string>& skus, PurchaseProductKind kind) {
        for (const auto& sku : skus) products.emplace_back(sku, kind);
    };
    add(_storeFront->GetConsumableSkus(), PurchaseProductKind::Consumable);
    add(_storeFront->GetNonConsumableSkus(), PurchaseProductKind::NonConsumable);
    add(_storeFront->GetSubscriptionSkus(), PurchaseProductKind::Subscription);
    // Set before the call below, so that a callback arriving during Initialize clears the flag and
    // is not overwritten afterwards.
    _starting = true;
    _purchaseService->Initialize(
        products,
        {
            .Initialized =
                [this, id = Id()] {
                    // The service may call back after this manager is gone. The captured id is
                    // therefore asked before anything is reached through this; the other callbacks
                    // do the same.
                    if (id.IsAlive()) OnInitialized();
                },
            .InitializeFailed =
                [this, id = Id()](const std::string& message) {
                    if (id.IsAlive()) OnInitializeFailed(message);
                },
            .PurchaseCompleted =
                [this, id = Id()](const std::string& product) {
                    if (id.IsAlive()) OnPurchaseCompleted(product);
                },
            .PurchaseFailed =
                [this, id = Id()](const std::string& product, PurchaseFailureReason reason) {
                    if (id.IsAlive()) OnPurchaseFailed(product, reason);
                },
            .PromotedPurchase =
                [this, id = Id()](const std::string& product) { return id.IsAlive() && OnPromotedPurchase(product); },
        });
}

void IAPManager::OnInitialized() {
    _starting = false;
    // Both flags change before the event is raised, so a listener already finds the store ready.
    _storeReady = true;
    for (const auto& product : _purchaseService->GetProducts()) {
        if (product.AvailableToPurchase) _purchaseService->SetPromotionVisible(product.ID, true);
    }
    Engine::Log::Info("The store is ready.");
    OnIAPInitialiseComplete.Raise();
}

void IAPManager::OnInitializeFailed(const std::string& message) {
    _starting = false;
    Engine::Log::Warning("The store did not start: {0}", message);
    if (_storeFront) _storeFront->OnInitialiseFailed(IAPErrors::PurchasingUnavailable);
}

// Each refusal is reported to the storefront at once, and only a known, available product reaches
// the service. Before InitialisePurchasing there is no storefront to tell, so the call does
// nothing.
void IAPManager::PurchaseProduct(const std::string& sku) {
    if (!_storeFront) return;
    // A purchase that cannot start is an expected answer, shown to the player as a failed purchase.
    if (!IsInitialised()) {
        Engine::Log::Warning("PurchaseProduct() FAIL: Store not initialised at time of attempted purchase.");
        return _storeFront->OnPurchaseFailed(sku, IAPErrors::StoreNotInitialised);
    }
    const auto* product = _purchaseService->GetProduct(sku);
    if (!product || !product->AvailableToPurchase) {
        Engine::Log::Warning("PurchaseProduct() FAIL: Product with sku " + sku + " not found or unavailable.");
        return _storeFront->OnPurchaseFailed(sku, IAPErrors::ProductUnavailable);
    }
    Engine::Log::Info("Initiating purchase of " + sku + ".");
    _purchaseService->InitiatePurchase(sku);
}

void IAPManager::OnPurchaseCompleted(const std::string& productID) {
    if (_storeFront) _storeFront->OnPurchaseCompleted(productID);
}

// An empty result means the reason has no entry here, which lets OnPurchaseFailed log it before
// treating it as UnknownError. Reasons mapped to UnknownError on purpose are not logged.
std::optional<IAPErrors> IAPManager::MapFailureReason(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::DuplicateTransaction: return IAPErrors::DuplicatePurchase;
        case PurchaseFailureReason::ExistingPurchasePending: return IAPErrors::PurchasePending;
        case PurchaseFailureReason::PaymentDeclined: return IAPErrors::PurchaseDeclined;
        case PurchaseFailureReason::ProductUnavailable: return IAPErrors::ProductUnavailable;
        case PurchaseFailureReason::SignatureInvalid: return IAPErrors::UnknownError;
        case PurchaseFailureReason::UserCancelled: return IAPErrors::PurchaseCancelled;
        case PurchaseFailureReason::Unknown: return IAPErrors::UnknownError;
        default: return std::nullopt;
    }
}

void IAPManager::OnPurchaseFailed(const std::string& productID, PurchaseFailureReason reason) {
    // The order matters: unlisted reasons become UnknownError first, so on the Amazon store they
    // too end as PurchaseCancelled. SignatureInvalid takes the same path there, while
    // PaymentDeclined stays PurchaseDeclined on every store.
    auto error = MapFailureReason(reason);
    if (!error) {
        Engine::Log::Warning("OnPurchaseFailed() FAIL: failureReason not in errorTable: " + Engine::EnumName(reason));
        error = IAPErrors::UnknownError;
    }
    // That store's dialogue reports a player who backs out as an unknown failure.
    if (*error == IAPErrors::UnknownError && _platformServer && _platformServer->IsAmazon())
        error = IAPErrors::PurchaseCancelled;
    if (_storeFront) _storeFront->OnPurchaseFailed(productID, *error);
}

// The storefront decides whether a purchase begun on the store's page may go on. The result tells
// the service the decision, and a blocked product is also reported to the storefront.
bool IAPManager::OnPromotedPurchase(const std::string& productID) {
    if (!_storeFront) return false;
    if (_storeFront->PlayerCanPurchase(productID)) {
        _purchaseService->ContinuePromotionalPurchases();
        return true;
    }
    _storeFront->OnPromotedPurchaseBlocked(productID);
    return false;
}

bool IAPManager::HasProduct(const std::string& sku) const {
    return _purchaseService->GetProduct(sku) != nullptr;
}

// Throws for an unknown sku, and so do the price methods built on it. HasProduct answers the same
// question without throwing.
const Purrlane::PurchaseProductInfo& IAPManager::ProductOrThrow(const std::string& sku) const {
    const auto* product = _purchaseService->GetProduct(sku);
    if (!product) throw std::out_of_range("sku: No product with matching sku found. sku: " + sku);
    return *product;
}

std::string IAPManager::getLocalisedPriceString(const std::string& sku) const {
    return ProductOrThrow(sku).LocalizedPriceString;
}

std::string IAPManager::getLocalisedCurrencyCode(const std::string& sku) const {
    return ProductOrThrow(sku).IsoCurrencyCode;
}

double IAPManager::getLocalisedPrice(const std::string& sku) const {
    const auto& product = ProductOrThrow(sku);
    // A numeric price of zero counts as missing, and the price text is parsed instead. With
    // "$1,234.99" the text becomes "1234.99" and the result is 1234.99.
    if (product.LocalizedPrice != 0) return product.LocalizedPrice;
    const std::string value = GetValueStringForSKU(sku);
    double price = 0;
    // from_chars ignores the locale and expects a point as decimal mark, which is what the value
    // string uses. If nothing can be parsed, price stays 0 and the next line throws.
    std::from_chars(value.data(), value.data() + value.size(), price);
    if (price == 0) throw std::out_of_range("sku: No product with matching sku found. sku: " + sku);
    return price;
}

std::string IAPManager::GetValueStringForSKU(const std::string& sku) const {
    return ValueStringOfPriceText(ProductOrThrow(sku).LocalizedPriceString);
}

// Stores write "$1,234.99", "1.234,99 €" or "¥1,200": group marks are dropped, and only a mark followed by one or
// two digits at the end of the number is its decimal mark.
std::string IAPManager::ValueStringOfPriceText(std::string_view priceText) {
    std::string kept;
    for (const char c : priceText) {
        // The cast is needed because isdigit is undefined for negative values, which the bytes of
        // a sign such as € can have where char is signed.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ',') kept += c;
    }
    const auto mark = kept.find_last_of(".,");
    std::size_t decimal = std::string::npos;
    if (mark != std::string::npos) {
        const std::size_t digits = kept.size() - mark - 1;
        // A minus may also follow the mark. "5,-" has one character after its comma, but not a
        // digit, so the comma is dropped and "5-" remains, which getLocalisedPrice reads as 5.
        const bool allDigits = kept.find_first_not_of("0123456789", mark + 1) == std::string::npos;
        if (allDigits && digits >= 1 && digits <= 2) decimal = mark;
    }
    std::string value;
    // For "1.234,99 €" the kept text is "1.234,99" with its last mark at index 5 and two digits
    // behind it, giving "1234.99". For "¥1,200" three digits follow the comma, so no mark is
    // decimal and the result is "1200".
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i == decimal)
            value += '.';
        else if (kept[i] != '.' && kept[i] != ',')
            value += kept[i];
    }
    return value;
}

}  // namespace Lumaro
