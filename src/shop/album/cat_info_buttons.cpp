/*
 * Handles taps on the panel's two paying buttons, one for adopting or levelling up the shown cat
 * and one for buying the upgrade items it lacks. Both find the panel among their parents, take the
 * cat from it, and check prices and stock at the moment of the tap rather than relying on what is
 * drawn. A successful tap changes the inventory first and then has the controller redraw the
 * panel, which reads the new amounts. What is lacking is told by a floating note or by the prompt
 * to buy coins.
 */
#include "shop/album/cat_info_buttons.h"

#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_card.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatInfoUpgradeCatButton);
REGISTER_COMPONENT(CatInfoGetItemsButton);

// Adopting and levelling up

void CatInfoUpgradeCatButton::Actions(ActionList& actions) {
    actions("UpgradeCat", this, &CatInfoUpgradeCatButton::UpgradeCat);
}

Ref<CatInfoContainer> CatInfoUpgradeCatButton::Panel() const {
    return GetNode().GetComponentInParent<CatInfoContainer>();
}

void CatInfoUpgradeCatButton::UpgradeCat() {
    const Ref<CatInfoContainer> panel = Panel();
    if (!panel || !panel->ShownCat()) return;
    const std::shared_ptr<CatInstance> cat = panel->ShownCat();
    const auto row = CatRowOf(*cat, *_dataManager);
    const auto requirements = _catManager->GetItemRequirementsToUpgradeForCatInstance(*cat);
    // The price is asked for the level to be reached, the hearts for the level the cat has now: a
    // cat at level 2 needs the price to 3 and the heart requirement of 2.
    const std::int64_t price = _catManager->GetSCRequiredToUpgradeForRarityToLevel(row->Rarity, cat->Level + 1);
    const bool coinsEnough = _inventoryManager->GetCurrency(Currency::SC) >= price;
    const bool heartsEnough =
        cat->HeartsForLevel() >= _catManager->GetHeartRequirementsToUpgradeForRarityAndLevel(row->Rarity, cat->Level);
    bool itemsEnough = true;
    for (const UpgradeItemProxy& requirement : requirements) {
        if (_inventoryManager->GetCatUpgradeItemQuantityForID(requirement.id) < requirement.amount) itemsEnough = false;
    }
    // Missing items outrank missing hearts, so when both are short the note speaks of the items.
    const char* message = !itemsEnough    ? "UPGRADE_FAILED_REASON1"
                          : !heartsEnough ? "UPGRADE_FAILED_REASON2"
                                          : "UPGRADE_FAILED_REASON3";
    if (coinsEnough && heartsEnough && itemsEnough && cat->Level < CatManager::MaxCatLevel) {
        const int newLevel = LevelUpCat(cat, requirements);
        const std::int64_t xp = _catManager->GetXPRewardForUpgradeForRarityToLevel(row->Rarity, newLevel);
        // Hosted by the panel's controller, which outlives the button that the celebration hides.
        _catInfoController->StartRoutine(RunCatUpgradeFeedback(xp, cat));
        return;
    }
    // The prompt appears when coins are the one thing lacking. With hearts or items short as well,
    // more coins would not be enough, and the note is shown instead.
    if (!coinsEnough && heartsEnough && itemsEnough)
        return _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(Currency::SC);
    const Ref<FloatyTextBehaviour> note =
        _floatyTextFactory->Create(message, GetNode().Position(), RefusalSeconds, {}, true, RefusalRise);
    if (note) panel->ShowNote(Ref<Node>(note->GetNode()));
}

// Checks nothing itself: the caller must have made sure of coins, items and the level cap. The
// price has to be read before `Level` rises, since it is asked for `Level + 1`.
int CatInfoUpgradeCatButton::LevelUpCat(const std::shared_ptr<CatInstance>& cat,
                                        const std::vector<UpgradeItemProxy>& requirements) {
    const auto row = CatRowOf(*cat, *_dataManager);
    _inventoryManager->ModifyCurrency(
        Currency::SC, -_catManager->GetSCRequiredToUpgradeForRarityToLevel(row->Rarity, cat->Level + 1));
    for (const UpgradeItemProxy& requirement : requirements) {
        _inventoryManager->ModifyItem(_dataManager->UpgradeItemDB.GetByID(requirement.id), -requirement.amount);
    }
    const EventParameters parameters{{"CatID", cat->ItemID}};
    // The old value tells the two cases apart: 0 to 1 is an adoption, which also puts the cat into
    // the world, and anything higher is an ordinary level-up.
    const int oldLevel = cat->Level++;
    if (oldLevel > 0) {
        _statsManager->SendEvent(TrackedEvent::CatLevelUp, parameters);
        _audioManager->PlaySFX(AudioEvent::UpgradeCat);
    } else {
        _catManager->OnNewCatAdoptedHandler.Raise();
        _statsManager->SendEvent(TrackedEvent::AdoptCat, parameters);
        _audioManager->PlaySFX(AudioEvent::NewCat);
        _catManager->CreateCatInWorldFromInstance(cat);
        // The callback captures references to the managers and not `this`, so it needs nothing
        // from the button once the delay has passed. The player level is read when it runs, not at
        // the adoption.
        Tween::DelayedCall(
            &*_menuManager, AdoptionFollowUpSeconds,
            [menus = Ref<MenuManager>(*_menuManager), inventory = Ref<InventoryManager>(*_inventoryManager),
             stats = _statsManager.ToRef(), tutorial = _tutorialUIController.ToRef()] {
                if (inventory->GetPlayerLevel() >= TutorialLevel) return;
                menus->DeselectAllButtons(true);
                if (stats) stats->TrySendMarkEvent(TutorialGoalID(tutorial), TrackedEvent::CatInfoClosed);
            });
    }
    _catManager->RefreshMatchXPForAllCats();
    cat->UpdateHeartsForLevel(0);
    return cat->Level;
}

// Takes the cat as a shared pointer by value, which keeps it alive across the wait. The panel's
// routine ends after the flying experience is gone, so the last event follows that, or is sent
// without a wait when there is no panel.
Routine CatInfoUpgradeCatButton::RunCatUpgradeFeedback(std::int64_t xpReward, std::shared_ptr<CatInstance> cat) {
    _catInfoController->ResetContainer(cat);
    // The experience flies to the HUD by itself, and only pays on arrival.
    const Ref<CollectableUIBehaviour> xp = _collectibleFactory->Create(Currency::XP, xpReward, {}, true);
    xp->GetNode().SetPosition(GetNode().Position());
    _catManager->TriggerOnCatUpgradeStatusChanged();
    if (const Ref<CatInfoContainer> panel = Panel()) co_await panel->StartRoutine(panel->RunCatUpgradeFeedback(xp));
    _statsManager->SendEvent(TrackedEvent::CatLevelUp,
                             {{"Cat", cat->ItemID}, {"NewLevel", std::to_string(cat->Level)}});
}

// Topping up

void CatInfoGetItemsButton::Actions(ActionList& actions) {
    actions("TopUpItems", this, &CatInfoGetItemsButton::TopUpItems);
}

bool CatInfoGetItemsButton::IsDoubleTap() {
    const DateTime now = _timeManager->GetTime();
    // Each tap overwrites the time, so the gap is measured from the latest one: after a reset,
    // taps at 0, 2 and 4 seconds give false, true, true.
    const DateTime last = std::exchange(_tapTime, now);
    return (now - last).TotalSeconds() < PROMPT_TIMER;
}

void CatInfoGetItemsButton::Say(const char* key) {
    // The note gets the same PROMPT_TIMER that IsDoubleTap measures against, so the invitation to
    // confirm and the time for confirming match.
    const Ref<FloatyTextBehaviour> note =
        _floatyTextFactory->Create(key, GetNode().Position(), PROMPT_TIMER, GetNode(), true, RefusalRise);
    const Ref<CatInfoContainer> panel = GetNode().GetComponentInParent<CatInfoContainer>();
    if (note && panel) panel->ShowNote(Ref<Node>(note->GetNode()));
}

void CatInfoGetItemsButton::TopUpItems() {
    const Ref<CatInfoContainer> panel = GetNode().GetComponentInParent<CatInfoContainer>();
    if (!panel || !panel->ShownCat()) return;
    const std::shared_ptr<CatInstance> cat = panel->ShownCat();
    const std::int64_t price = panel->TopUpPrice();
    if (_inventoryManager->GetCurrency(Currency::SC) < price) {
        if (IsDoubleTap()) {
            _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(Currency::SC);
            return;
        }
        return Say(TOOLTIP_CANNOT_AFFORD);
    }
    // With nothing to buy, the tap ends here before it is recorded, so it cannot count as the
    // first of two.
    if (cat->Level < 1 || cat->Level >= CatManager::MaxCatLevel || price <= 0) return;
    if (!IsDoubleTap()) return Say(TOOLTIP_TAP_CONFIRM);
    _inventoryManager->ModifyCurrency(Currency::SC, -price);
    // The shortfall is clamped at 0 so that a surplus is not taken away: needing 5 with 2 in stock
    // buys 3, and with 7 in stock buys 0.
    std::vector<UpgradeItemProxy> missing;
    for (const UpgradeItemProxy& requirement : _catManager->GetItemRequirementsToUpgradeForCatInstance(*cat)) {
        missing.push_back(
            {requirement.id,
             std::max<std::int64_t>(
                 requirement.amount - _inventoryManager->GetCatUpgradeItemQuantityForID(requirement.id), 0)});
    }
    _inventoryManager->ModifyItems(missing);
    _statsManager->SendEvent(TrackedEvent::TopupCatItems);
    _catInfoController->ResetContainer(cat);
    _catManager->TriggerOnCatUpgradeStatusChanged();
}

}  // namespace Purrlane
