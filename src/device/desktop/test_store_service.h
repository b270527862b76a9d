#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/purchase_service.h"
#include "engine/core/container.h"
#include "engine/core/event.h"

// The desktop has no app store. This stand-in lists every product the game registers, at the prices of the game's
// own price list, and answers a purchase with a sheet that says plainly that it is a test and no money is taken.
// Nothing leaves the machine.
namespace Purrlane {

/// How a test or a playtest wants the stand-in to behave.
struct TestStoreBehaviour {
    /// Every purchase fails so, after the sheet's Buy.
    std::optional<PurchaseFailureReason> FailPurchasesWith;
    /// The store never answers its start.
    bool NeverReady = false;
    /// The store's start fails.
    bool FailStart = false;

    /// From a launch flag: a failure reason's name, "NotReady" or "StartFailed"; none for anything else.
    static std::optional<TestStoreBehaviour> FromFlag(std::string_view value);
};

class TestStoreService : public Engine::Object, public IPurchaseService {
public:
    /// The store answers its start this many frames later, as a real one does.
    static constexpr int FramesToStart = 2;

    void Initialize(const std::vector<std::pair<std::string, PurchaseProductKind>>& products,
                    PurchaseServiceCallbacks callbacks) override;
    const PurchaseProductInfo* GetProduct(const std::string& productID) const override;
    std::vector<PurchaseProductInfo> GetProducts() const override;
    void InitiatePurchase(const std::string& productID) override;
    void SetPromotionVisible(const std::string& productID, bool visible) override;
    void ContinuePromotionalPurchases() override {}

    /// The sheet's answers.
    void Buy();
    void Cancel();
    /// As a purchase started on the store's own page.
    void StartPromotedPurchase(const std::string& productID);

    /// What a test steers: the price of a product, as number and text.
    void SetPrice(const std::string& productID, double price, const std::string& priceText);
    /// Takes a product off the store's list.
    void RemoveProduct(const std::string& productID);

    bool IsStarted() const { return _started; }
    bool IsSheetOpen() const { return !_pending.empty(); }
    const std::string& PendingProduct() const { return _pending; }
    /// A purchase has begun: the sheet shows it.
    Engine::Event<const PurchaseProductInfo&> OnPurchaseSheetRequested;

    TestStoreBehaviour Behaviour;

private:
    void OnInjected() override;
    Engine::Routine AnswerStart();
    void LoadPriceList();

    /// From the launch flag `--store-fail`, when it is given.
    Engine::Inject<TestStoreBehaviour> _launchBehaviour{Engine::IfBound};
    PurchaseServiceCallbacks _callbacks;
    std::map<std::string, PurchaseProductInfo> _products;
    std::vector<std::string> _order;
    std::map<std::string, double> _priceList;
    std::string _pending;
    bool _started = false;
};

}  // namespace Purrlane
