/*
 * Binds named scene actions to short calls on the injected shop, inventory, item, membership,
 * world, time and rating managers, so a press acts on the running game's own state and not on a
 * copy kept here. Most actions are a single forwarded call. The two that shorten a membership
 * share MovePlushBack, which rewrites stored dates, while the two that skip days leave those dates
 * alone and go through the time manager.
 */
#include "shell/ui/dev/shop_tests.h"

#include "engine/scene/node.h"
#include "foundation/data/time_manager.h"
#include "services/rating/rate_prompt_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/economy/item_manager.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopTests);

void ShopTests::Start() {
    // The whole node follows the developer setting, and the "Buttons" node starts hidden even when
    // that setting is on, so ToggleShopButtons has to be pressed before the buttons show. A scene
    // without a "Buttons" node is accepted here and in ToggleButtons.
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
    if (const Ref<Node> buttons = GetNode().Find("Buttons")) buttons->SetActive(false);
}

void ShopTests::Actions(ActionList& actions) {
    actions("ToggleShopButtons", this, &ShopTests::ToggleButtons);
    actions("IncrementIAPTier", this, &ShopTests::IncrementIAPTier);
    actions("DecrementIAPTier", this, &ShopTests::DecrementIAPTier);
    actions("ResetIAPTier", this, &ShopTests::ResetIAPTier);
    actions("ForceNewShopItems", this, &ShopTests::ForceNewShopItems);
    actions("GetSampleTieredIAPID", this, &ShopTests::GetSampleTieredIAPID);
    actions("GivePlushDays", this, &ShopTests::GivePlushDays);
    actions("CancelPlush", this, &ShopTests::CancelPlush);
    actions("PlushLastDay", this, &ShopTests::PlushLastDay);
    actions("PlushDayAfter", this, &ShopTests::PlushDayAfter);
    actions("SkipOneDay", this, &ShopTests::SkipOneDay);
    actions("SkipOneWeek", this, &ShopTests::SkipOneWeek);
    actions("RatePrompt", this, &ShopTests::RatePrompt);
    actions("CheckCanGiveFirstCat", this, &ShopTests::CheckCanGiveFirstCat);
    actions("CheckCanGiveLaterCat", this, &ShopTests::CheckCanGiveLaterCat);
    actions("CheckCanGiveBasicFloor", this, &ShopTests::CheckCanGiveBasicFloor);
    actions("CheckCanGiveLightFloor", this, &ShopTests::CheckCanGiveLightFloor);
    actions("LogPurchaseCheckResult", this, &ShopTests::LogPurchaseCheckResult);
    actions("CheckIAPTier", this, &ShopTests::CheckIAPTier);
    actions("CheckNewTieredIAPTimer", this, &ShopTests::CheckNewTieredIAPTimer);
}

void ShopTests::ToggleButtons() {
    if (const Ref<Node> buttons = GetNode().Find("Buttons")) buttons->SetActive(!buttons->IsActive());
}

void ShopTests::IncrementIAPTier() {
    _inventoryManager->IncrementIAPTier();
}

void ShopTests::DecrementIAPTier() {
    _inventoryManager->DecrementIAPTier();
}

void ShopTests::ResetIAPTier() {
    _inventoryManager->ResetIAPTier();
}

// The reload comes before the query, so the packs are asked for from the reloaded shop. Nothing is
// done with a result here. GetSampleTieredIAPID makes the same query with false and without a
// reload.
void ShopTests::ForceNewShopItems() {
    _shopManager->ForceReloadShop();
    _shopManager->GetActiveAndAvailableIAPPacks(true);
}

void ShopTests::GetSampleTieredIAPID() {
    _shopManager->GetActiveAndAvailableIAPPacks(false);
}

// The days go through the item manager as an item with an amount of PlushDaysGiven, so a press
// gives 3 days by way of GiveItem instead of writing the dates directly.
void ShopTests::GivePlushDays() {
    ItemInfoInstance days(ItemType::PlushSubscription, "Plush", PlushDaysGiven);
    _itemManager->GiveItem(days, true);
}

void ShopTests::CancelPlush() {
    _plushManager->WipePlush();
}

// The renewal date is counted back from the present localised time, whereas the bonus claim date
// is moved back from its own stored value. Moving both makes the club look as if the days had
// passed for its bonus as well as for its length.
void ShopTests::MovePlushBack(std::int64_t days) {
    const TimeSpan back = TimeSpan::FromDays(static_cast<double>(days));
    _worldManager->SetPlushLastRenewalDate(_timeManager->GetLocalisedTime() - back);
    _plushManager->UpdateBonusCurrencyClaimedDate(_worldManager->GetPlushLastBonusCurrencyClaimedDate() - back, 0);
}

void ShopTests::PlushLastDay() {
    // One day less than the full length leaves one day to run: with 3 days renewed the renewal
    // date becomes 2 days ago, so the end lies 1 day ahead.
    MovePlushBack(_worldManager->GetPlushDaysRenewedFor() - 1);
}

void ShopTests::PlushDayAfter() {
    // The full length leaves nothing to run: with 3 days renewed the renewal date becomes 3 days
    // ago, which puts the end at the present moment.
    MovePlushBack(_worldManager->GetPlushDaysRenewedFor());
}

void ShopTests::SkipOneDay() {
    _timeManager->CheatTime(TimeSpan::FromDays(1));
}

void ShopTests::SkipOneWeek() {
    _timeManager->CheatTime(TimeSpan::FromDays(7));
}

void ShopTests::RatePrompt() {
    _ratePromptManager->DebugForceShowRatePrompt();
}

void ShopTests::CheckCanGiveFirstCat() {
    _shopManager->PlayerCanPurchasePackContainingCatID("CAT_003");
}

void ShopTests::CheckCanGiveLaterCat() {
    _shopManager->PlayerCanPurchasePackContainingCatID("CAT_032");
}

void ShopTests::CheckCanGiveBasicFloor() {
    _shopManager->PlayerCanPurchasePackContainingFurnitureID("FURN_018");
}

void ShopTests::CheckCanGiveLightFloor() {
    _shopManager->PlayerCanPurchasePackContainingFurnitureID("FURN_021");
}

}  // namespace Purrlane
