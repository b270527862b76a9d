#pragma once

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class GlobalSettings;
class InventoryManager;
class ItemManager;
class PlushManager;
class RatePromptManager;
class ShopManager;
class TimeManager;
class WorldManager;

/// The developers' shop buttons in the café, there only with `--dev`: they move the purchase tier, make the offers
/// anew, give or shorten club membership and skip days, so that a tester need not wait for the calendar.
class ShopTests : public Component {
public:
    void Actions(ActionList& actions) override;

    void IncrementIAPTier();
    void DecrementIAPTier();
    void ResetIAPTier();
    void ForceNewShopItems();
    void GetSampleTieredIAPID();
    void GivePlushDays();
    void CancelPlush();
    /// The membership is on its last day.
    void PlushLastDay();
    /// The membership runs out at the next once-a-second check.
    void PlushDayAfter();
    void SkipOneDay();
    void SkipOneWeek();
    void RatePrompt();
    /// The shop's purchase rule for the first and a later cat, and for two floors; the answers are not shown.
    void CheckCanGiveFirstCat();
    void CheckCanGiveLaterCat();
    void CheckCanGiveBasicFloor();
    void CheckCanGiveLightFloor();
    void LogPurchaseCheckResult() {}
    void CheckIAPTier() {}
    void CheckNewTieredIAPTimer() {}

private:
    static constexpr int PlushDaysGiven = 3;

    void Start() override;
    void ToggleButtons();
    /// The club's dates moved back by that many days.
    void MovePlushBack(std::int64_t days);

    Inject<GlobalSettings> _globalSettings;
    Inject<ShopManager> _shopManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<TimeManager> _timeManager;
    Inject<ItemManager> _itemManager;
    Inject<PlushManager> _plushManager;
    Inject<WorldManager> _worldManager;
    Inject<RatePromptManager> _ratePromptManager;
};

}  // namespace Purrlane
