#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class DataManager;
class IPurchaseService;
class InputBlockerManager;
class LocalizationManager;
class TestStoreService;
struct PurchaseProductInfo;

/// The sheet of a test purchase: the product, its price, and plainly that no money is taken, with Buy and Cancel.
class TestPurchaseUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    void CleanUpBeforeHideUI() override;

    void Show(const PurchaseProductInfo& product, const std::string& productName);
    void Buy();
    void Cancel();

    Callback<bool> OnAnswered;

private:
    Inject<InputBlockerManager> _inputBlockerManager;
    bool _hasBlocker = false;
    /// Where the sheet rests on screen, taken from the scene.
    std::optional<Vec2> _rest;
};

/// Shows the sheet whenever the desktop's test store starts a purchase; idle behind any other store.
class TestPurchaseUIController : public UISceneController {
public:
    /// The store's sheet lies over every screen and dialogue, so the back key answers it first.
    static constexpr int SheetBackPriority = 500;

    bool HandleOnBackButton() override;

private:
    void OnInjected() override;
    void Show(const PurchaseProductInfo& product);
    void HandleAnswer(bool bought);
    Routine HideOnceArrived();
    std::string ProductName(const std::string& productID) const;

    Inject<BackButtonManager> _backButtonManager;
    Inject<IPurchaseService> _service;
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;
    Ref<TestStoreService> _testService;
};

}  // namespace Purrlane
