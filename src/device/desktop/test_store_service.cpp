/*
 * Plays an app store in memory. Initialize joins the registered products with a price list asset
 * and fills the catalogue at once, but purchases are refused until AnswerStart sets the started
 * flag some frames later. InitiatePurchase then stores the pending product's ID, which is what
 * marks the sheet as open, and raises the sheet event; Buy or Cancel empties it and reports the
 * outcome through the callbacks. The map holds the product data and _order the sequence of
 * listing, so code that adds or removes a product has to change both.
 */
#include "device/desktop/test_store_service.h"

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/task_runner.h"

namespace Purrlane {

namespace {

constexpr std::string_view PriceListAsset = "store_prices.json";
constexpr std::string_view TestCurrency = "USD";

}  // namespace

// "UserCancelled", for instance, matches neither start word, so ParseEnum turns it into the reason
// that purchases then fail with.
std::optional<TestStoreBehaviour> TestStoreBehaviour::FromFlag(std::string_view value) {
    TestStoreBehaviour behaviour;
    if (value == "NotReady") {
        behaviour.NeverReady = true;
    } else if (value == "StartFailed") {
        behaviour.FailStart = true;
    } else if (const auto reason = Engine::ParseEnum<PurchaseFailureReason>(value)) {
        behaviour.FailPurchasesWith = reason;
    } else {
        return std::nullopt;
    }
    return behaviour;
}

void TestStoreService::OnInjected() {
    if (_launchBehaviour) Behaviour = *_launchBehaviour;
}

void TestStoreService::LoadPriceList() {
    // An empty map counts as not loaded, so a list that yielded no prices is read again at the
    // next Initialize.
    if (!_priceList.empty()) return;
    const Engine::Json list = Engine::Assets::ReadJson(PriceListAsset);
    if (const auto* prices = list.Find("Prices"); prices && prices->IsObject()) {
        for (const auto& member : prices->AsObject()) _priceList[member.Name] = member.Value.AsDouble();
    }
}

void TestStoreService::Initialize(const std::vector<std::pair<std::string, PurchaseProductKind>>& products,
                                  PurchaseServiceCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    LoadPriceList();
    for (const auto& [id, kind] : products) {
        const auto price = _priceList.find(id);
        if (price == _priceList.end()) {
            // A product without a price is not on sale, as in a real store.
            Engine::Log::Warning("The test store has no price for {0}", id);
            continue;
        }
        // A repeated ID keeps its first entry; pushing it again would make GetProducts return the
        // product twice. A price set through SetPrice before the start survives here too.
        if (_products.contains(id)) continue;
        _order.push_back(id);
        _products[id] = {.ID = id,
                         .Kind = kind,
                         .AvailableToPurchase = true,
                         .LocalizedPrice = price->second,
                         .LocalizedPriceString = "$" + Engine::ToString(price->second, "0.00"),
                         .IsoCurrencyCode = std::string(TestCurrency)};
    }
    Engine::TaskRunner::Run(this, AnswerStart());
}

Engine::Routine TestStoreService::AnswerStart() {
    for (int frame = 0; frame < FramesToStart; ++frame) co_await Engine::NextFrame();
    // Behaviour is read after the wait, so a test can still change it once Initialize has
    // returned. With NeverReady neither start callback fires and every purchase is refused.
    if (Behaviour.NeverReady) co_return;
    if (Behaviour.FailStart) {
        if (_callbacks.InitializeFailed) _callbacks.InitializeFailed("the test store was told to fail its start");
        co_return;
    }
    // Set before the callback, so that a purchase begun inside Initialized is not refused.
    _started = true;
    Engine::Log::Info("The test store lists {0} products; no money is taken.", static_cast<int>(_products.size()));
    if (_callbacks.Initialized) _callbacks.Initialized();
}

// The pointer leads into the map. Adding other products leaves it valid, but RemoveProduct for
// this ID ends it.
const PurchaseProductInfo* TestStoreService::GetProduct(const std::string& productID) const {
    const auto product = _products.find(productID);
    return product == _products.end() ? nullptr : &product->second;
}

std::vector<PurchaseProductInfo> TestStoreService::GetProducts() const {
    std::vector<PurchaseProductInfo> products;
    // The map sorts by ID, so the listing order has to come from _order.
    for (const auto& id : _order) {
        if (const auto* product = GetProduct(id)) products.push_back(*product);
    }
    return products;
}

void TestStoreService::InitiatePurchase(const std::string& productID) {
    const auto* product = GetProduct(productID);
    if (!_started || !product) {
        if (_callbacks.PurchaseFailed) _callbacks.PurchaseFailed(productID, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // One sheet at a time, as on a phone.
    if (IsSheetOpen()) {
        if (_callbacks.PurchaseFailed)
            _callbacks.PurchaseFailed(productID, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // Set before the event, so that a listener which calls Buy or Cancel at once finds the sheet
    // open.
    _pending = productID;
    OnPurchaseSheetRequested.Raise(*product);
}

void TestStoreService::Buy() {
    if (!IsSheetOpen()) return;
    // Emptying _pending first closes the sheet, so a callback may start the next purchase straight
    // away.
    const std::string product = std::exchange(_pending, {});
    if (Behaviour.FailPurchasesWith) {
        if (_callbacks.PurchaseFailed) _callbacks.PurchaseFailed(product, *Behaviour.FailPurchasesWith);
        return;
    }
    Engine::Log::Info("Test purchase of {0} completed; no money was taken.", product);
    if (_callbacks.PurchaseCompleted) _callbacks.PurchaseCompleted(product);
}

void TestStoreService::Cancel() {
    if (!IsSheetOpen()) return;
    const std::string product = std::exchange(_pending, {});
    if (_callbacks.PurchaseFailed) _callbacks.PurchaseFailed(product, PurchaseFailureReason::UserCancelled);
}

void TestStoreService::StartPromotedPurchase(const std::string& productID) {
    // With no callback, or when it answers false, the purchase is dropped and no failure is
    // reported.
    if (!_callbacks.PromotedPurchase || !_callbacks.PromotedPurchase(productID)) return;
    InitiatePurchase(productID);
}

void TestStoreService::SetPromotionVisible(const std::string& productID, bool visible) {
    if (auto product = _products.find(productID); product != _products.end()) product->second.Promoted = visible;
}

void TestStoreService::SetPrice(const std::string& productID, double price, const std::string& priceText) {
    auto& product = _products[productID];
    // An empty ID marks an entry that the lookup above has just created. A product already listed
    // keeps its kind and promotion.
    if (product.ID.empty()) {
        product = {.ID = productID, .AvailableToPurchase = true, .IsoCurrencyCode = std::string(TestCurrency)};
        _order.push_back(productID);
    }
    product.LocalizedPrice = price;
    product.LocalizedPriceString = priceText;
}

void TestStoreService::RemoveProduct(const std::string& productID) {
    _products.erase(productID);
    // An ID left behind here would be listed twice once SetPrice added the product again.
    std::erase(_order, productID);
}

}  // namespace Purrlane
