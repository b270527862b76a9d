/*
 * Puts the test store's purchase request on screen and carries the player's answer back to the
 * store. The store's event reaches the controller's `Show`, which opens the screen with a step
 * that fills in the sheet's texts and gives it an answer callback. Buy, Cancel and the back key
 * all end in that callback, and `HandleAnswer` then sends the sheet away and passes the answer on.
 */
#include "services/store/test_purchase_ui.h"

#include "device/desktop/test_store_service.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/offers/shop_pack_data.h"

namespace Purrlane {

REGISTER_COMPONENT(TestPurchaseUIBehaviour);

namespace {

constexpr float SlideSeconds = 0.25f;
/// The sheet rises from below the screen, as a phone's store sheet does.
constexpr float SlideDistance = 700;

}  // namespace

void TestPurchaseUIBehaviour::Actions(ActionList& actions) {
    actions("Buy", this, &TestPurchaseUIBehaviour::Buy);
    actions("Cancel", this, &TestPurchaseUIBehaviour::Cancel);
}

Routine TestPurchaseUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    // The purchase waits for an answer: a tap beside the sheet is none.
    if (!std::exchange(_hasBlocker, true))
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, nullptr, true);
    const Ref<Node> window = GetNode().Find("Window");
    // Read once, before any slide has moved the window; reading it again after a broken-off slide
    // would take a shifted place for the resting one.
    if (!_rest) _rest = window->AnchoredPosition();
    Tween::KillAll(window);
    // A window that rests at y 20 starts its slide at y -680.
    window->SetAnchoredPosition(*_rest - Vec2(0, SlideDistance));
    co_await Tween::AnchorMove(window, *_rest, SlideSeconds).Ease(Ease::OutCubic);
}

Routine TestPurchaseUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> window = GetNode().Find("Window");
    Tween::KillAll(window);
    if (!_rest) _rest = window->AnchoredPosition();
    co_await Tween::AnchorMove(window, *_rest - Vec2(0, SlideDistance), SlideSeconds).Ease(Ease::InCubic);
    HideMenu();
    // Put back only after the menu is hidden, so that the window is not seen jumping up again.
    window->SetAnchoredPosition(*_rest);
}

void TestPurchaseUIBehaviour::CleanUpBeforeHideUI() {
    // The flag pairs this with the layer made in `AnimateIn`: a second clean-up finds it false and
    // removes nothing.
    if (std::exchange(_hasBlocker, false))
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, InputBlocker::FadeSeconds);
}

void TestPurchaseUIBehaviour::Show(const PurchaseProductInfo& product, const std::string& productName) {
    GetNode().Find("Window/Product")->GetComponent<Text>()->SetText(productName);
    GetNode().Find("Window/Price")->GetComponent<Text>()->SetText(product.LocalizedPriceString);
}

void TestPurchaseUIBehaviour::Buy() {
    // The callback is emptied before it is called, so a sheet answers once: a second tap, or
    // Cancel while it slides out, finds nothing to call.
    if (const auto answer = std::exchange(OnAnswered, {})) answer(true);
}

void TestPurchaseUIBehaviour::Cancel() {
    if (const auto answer = std::exchange(OnAnswered, {})) answer(false);
}

void TestPurchaseUIController::OnInjected() {
    SceneName = "TestPurchaseUI";
    InitialiseBackButton(*_backButtonManager, SheetBackPriority);
    // Behind any other store the cast gives null: nothing is subscribed and `_testService` stays
    // empty.
    if (auto* test = dynamic_cast<TestStoreService*>(&*_service)) {
        _testService = test;
        test->OnPurchaseSheetRequested.Subscribe(this, [this](const PurchaseProductInfo& p) { Show(p); });
    }
}

std::string TestPurchaseUIController::ProductName(const std::string& productID) const {
    for (const auto& pack : _dataManager->ShopPackDB.Items) {
        // A pack sells under its normal or its discount SKU, and both lead to the same title. An
        // ID that no pack has is shown as it is.
        if (pack->SKU == productID || pack->DiscountSKU == productID)
            return _localizationManager->GetString(pack->Title);
    }
    return productID;
}

void TestPurchaseUIController::Show(const PurchaseProductInfo& product) {
    const std::string name = ProductName(product.ID);
    ShowUI({this, [this, product, name] {
                if (const auto sheet = UIBehaviour.As<TestPurchaseUIBehaviour>()) {
                    sheet->Show(product, name);
                    sheet->OnAnswered = {this, [this](bool bought) { HandleAnswer(bought); }};
                }
            }});
}

bool TestPurchaseUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    // Goes the same way as the Cancel button, and the key counts as handled even when the answer
    // was already given.
    if (const auto sheet = UIBehaviour.As<TestPurchaseUIBehaviour>()) sheet->Cancel();
    return true;
}

void TestPurchaseUIController::HandleAnswer(bool bought) {
    // An answer given while the sheet still slides in is kept: the sheet leaves as soon as it has arrived.
    if (IsAnimatingIn) {
        TaskRunner::Run(this, HideOnceArrived());
    } else {
        HideUI();
    }
    if (!_testService) return;
    bought ? _testService->Buy() : _testService->Cancel();
}

Routine TestPurchaseUIController::HideOnceArrived() {
    co_await Until([this] { return !IsAnimatingIn; });
    HideUI();
}

}  // namespace Purrlane
