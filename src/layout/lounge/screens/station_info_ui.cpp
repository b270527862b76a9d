/*
 * Fills the station screen with the card, the needs of the next level, its reward and the buttons,
 * and carries out upgrades and item top-ups. PopulatePanel stores the station and its info row,
 * which the Show methods then read, so they must not run before it. A purchase or top-up that
 * succeeds calls it again, and the panel is filled afresh from the station. Level 0 means locked
 * and gets a reduced panel, as does a station with no next level. A top-up takes two taps, tied
 * together by a flag that a timer clears.
 */
#include "layout/lounge/screens/station_info_ui.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/screens/station_info_widgets.h"
#include "layout/lounge/station_manager.h"
#include "layout/lounge/station_portrait_directory.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/boost_manager.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(StationInfoUIBehaviour);

void StationInfoUIBehaviour::Fields(Archive& archive) {
    // The scroll rect and the upgrade particles may be left unset, as their uses test them first.
    // The panel's texts, sections and requirement displays are used without a test, so the scene
    // has to supply them.
    archive("stationName", _stationName);
    archive("stationImage", _stationImage);
    archive("scrollRect", _scrollRect);
    archive("stationLevelAndQueueDisplay", _stationLevelAndQueueDisplay);
    archive("upgradeParticles", _upgradeParticles);
    archive("stationUpgradeSection", _stationUpgradeSection);
    archive("requirementsSection", _requirementsSection);
    archive("requirementDisplay1", _requirementDisplay1);
    archive("requirementDisplay2", _requirementDisplay2);
    archive("requirementDisplay3", _requirementDisplay3);
    archive("requirementDisplay4", _requirementDisplay4);
    archive("nextRewardSection", _nextRewardSection);
    archive("nextRewardDisplay", _nextRewardDisplay);
    archive("nextRewardXPAmount", _nextRewardXPAmount);
    archive("topupItemsButton", _topupItemsButton);
    archive("upgradeButton", _upgradeButton);
    archive("descriptionText", _descriptionText);
    archive("levelAndQueueTooltip", _levelAndQueueTooltip);
    archive("requirementTooltip", _requirementTooltip);
    archive("stationPortraitDirectory", _stationPortraitDirectory);
}

void StationInfoUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &StationInfoUIBehaviour::TriggerOnRequestCloseUI);
    actions("Upgrade", this, &StationInfoUIBehaviour::OnStationUpgradeButtonPressed);
    actions("TopUp", this, &StationInfoUIBehaviour::OnTopupStationUpgradeItemsButtonPressed);
    actions("LevelTapped", this, &StationInfoUIBehaviour::OnLevelDisplayTapped);
    actions("CapacityTapped", this, &StationInfoUIBehaviour::OnCapacityDisplayTapped);
    actions("Item1Tapped", this, &StationInfoUIBehaviour::OnItemRequirement1IconTapped);
    actions("Item2Tapped", this, &StationInfoUIBehaviour::OnItemRequirement2IconTapped);
    actions("Item3Tapped", this, &StationInfoUIBehaviour::OnItemRequirement3IconTapped);
    actions("CatHeartsTapped", this, &StationInfoUIBehaviour::OnCatHeartRequirementIconTapped);
}

void StationInfoUIBehaviour::CleanUpBeforeHideUI() {
    // A confirmation text still on show is removed with the screen instead of being left to its
    // own timeout.
    if (_topupConfirmationFloatyText) Destroy(Ref<Node>(_topupConfirmationFloatyText->GetNode()));
}

std::shared_ptr<CatStationUpgradeData> StationInfoUIBehaviour::UpgradeRowFor(int targetLevel) const {
    for (const auto& row : _dataManager->CatStationUpgradeDB.Items)
        if (row->Level == targetLevel) return row;
    return nullptr;
}

// Filling the screen

void StationInfoUIBehaviour::PopulatePanel(std::shared_ptr<CatStationInstance> station) {
    // The parameter is a copy, so a refresh may pass the member itself: moving from the copy
    // doesn't empty the member first.
    _stationInstance = std::move(station);
    if (!_stationInstance) return;
    _stationInfoData = _dataManager->CatStationInfoDB.GetByID(_stationInstance->ItemID);
    if (!_stationInfoData) return;
    const int level = _stationInstance->Level;
    const auto next = UpgradeRowFor(level + 1);
    ShowCardSection();
    // A station at the top level, or one without a row for the next level, shows its card and
    // description only. The return matters, since the sections below read the next row.
    if (level >= CatStationInfoData::MaxLevel || !next) {
        _stationUpgradeSection->SetActive(false);
        return ShowDescription();
    }
    _stationUpgradeSection->SetActive(true);
    // The card has just been filled as for an open station; the locked case overwrites the name
    // and picture and hides the level display. ShowCardSection turns that display on again at the
    // next fill, so unlocking brings it back.
    const bool locked = level == 0;
    if (locked) {
        _stationName->SetText(UnknownName);
        _stationImage->SetSprite(_stationPortraitDirectory->GetStationCoverPortrait(_stationInstance->ItemID));
        _stationLevelAndQueueDisplay->GetNode().SetActive(false);
    }
    ShowItemRequirements(*next);
    // At level 0 the panel shows the item needs alone: hearts, next reward and description stay
    // hidden until the station is unlocked.
    _requirementDisplay4->GetNode().SetActive(!locked);
    if (!locked) ShowCatHeartRequirement(*next);
    _nextRewardSection->SetActive(!locked);
    if (!locked) ShowNextReward(*next);
    ShowTopupButton();
    ShowUpgradeButton();
    _descriptionText->GetNode().SetActive(!locked);
    if (!locked) ShowDescription();
    if (!locked && _scrollRect) _scrollRect->SetVerticalPosition(1);
}

void StationInfoUIBehaviour::ShowCardSection() {
    _stationName->SetText(_localizationManager->GetString(_stationInfoData->Name));
    _stationImage->SetSprite(_stationPortraitDirectory->GetStationPortrait(_stationInstance->ItemID));
    _stationLevelAndQueueDisplay->GetNode().SetActive(true);
    const int level = _stationInstance->Level;
    _stationLevelAndQueueDisplay->SetLevelText(std::to_string(level));
    _stationLevelAndQueueDisplay->SetQueueCapacityText(
        std::to_string(_stationInfoData->GetQueueCapacityForStationLevel(level)));
}

void StationInfoUIBehaviour::ShowItemRequirements(const CatStationUpgradeData& next) {
    _requirementsSection->SetActive(true);
    const std::vector<ItemRarity> rarities = next.GetUpgradeItemRarities();
    const Ref<StationUpgradeRequirementDisplay> displays[] = {_requirementDisplay1, _requirementDisplay2,
                                                              _requirementDisplay3};
    // Index k fills the k-th display and stores the id behind it, so this array and the displays
    // must keep the same order.
    std::string* ids[] = {&_itemRequirement1ID, &_itemRequirement2ID, &_itemRequirement3ID};
    for (std::size_t k = 0; k < std::size(displays); ++k) {
        // Every row names three rarities; a shorter one leaves its spare rows out rather than stale.
        displays[k]->GetNode().SetActive(k < rarities.size());
        if (k >= rarities.size()) {
            ids[k]->clear();
            continue;
        }
        const ItemRarity rarity = rarities[k];
        const std::string& itemID = CatStationUpgradeData::ItemsForRarities.at(rarity);
        *ids[k] = itemID;
        // The need is the row's count times the station's multiplier: 5 items at a multiplier of 3
        // ask for 15. The count is widened to 64 bits before the product, so a large one isn't
        // multiplied as a plain int.
        displays[k]->SetUpgradeItemRequirementImageAndAmounts(
            itemID, _inventoryManager->GetCatUpgradeItemQuantityForID(itemID),
            std::int64_t{next.GetNumberOfItemsRequiredForRarity(rarity)} * _stationInfoData->RequiredItemMultiplier);
    }
}

void StationInfoUIBehaviour::ShowCatHeartRequirement(const CatStationUpgradeData& next) {
    _requirementDisplay4->SetUpgradeCurrencyRequirementImageAndAmounts(
        IconSpriteType::CatHearts, _stationInstance->HeartsCollectedThisLevel, next.HeartsRequired);
}

void StationInfoUIBehaviour::ShowNextReward(const CatStationUpgradeData& next) {
    const int level = _stationInstance->Level;
    // The reward belongs to the level being bought: at level 3 this asks for the id of level 4.
    // QueueUnlock stands for a longer queue; other ids are looked up as boosts, and one without a
    // boost row is shown as it is.
    const std::string reward = _stationInfoData->GetUnlockRewardID(level + 1);
    if (reward == CatStationInfoData::QueueUnlock) {
        _nextRewardDisplay->SetIconForQueueUpgrade();
        // Shows the capacity after the upgrade: a station with room for 4 now reads 5.
        _nextRewardDisplay->SetText(Format(_localizationManager->GetString("STATIONREWARD_QUEUEINCREASE"),
                                           _stationInfoData->GetQueueCapacityForStationLevel(level) + 1));
    } else {
        _nextRewardDisplay->SetIconForPowerUpgrade();
        const auto boost = _boostManager->GetBoostInfoDataForID(reward);
        _nextRewardDisplay->SetText(Format(_localizationManager->GetString("STATIONREWARD_BOOSTUPGRADE"),
                                           boost ? _localizationManager->GetString(boost->Name) : reward));
    }
    _nextRewardXPAmount->SetText(Format("+{0}", next.XPGranted));
}

void StationInfoUIBehaviour::ShowTopupButton() {
    const std::int64_t price = _itemManager->GetStationUpgradeItemCost(*_stationInstance);
    // A price of 0 or less hides the button, and the return below then leaves its old price text
    // alone, as nobody sees it.
    _topupItemsButton->GetNode().SetActive(price > 0);
    if (price <= 0) return;
    // Stays enabled even when the price can't be met: the colour alone tells, and the confirmed
    // tap can then lead to the currency prompt.
    _topupItemsButton->SetButtonEnabledState(true);
    _topupItemsButton->SetCostText(ToString(price, "n0"));
    _topupItemsButton->SetCostColour(ColourReference::GetColour(
        _inventoryManager->CanAfford(Currency::HC, price) ? ColourEnum::BrownColourText : ColourEnum::UnaffordableRed));
}

void StationInfoUIBehaviour::ShowUpgradeButton() {
    _upgradeButton->GetNode().SetActive(true);
    _upgradeButton->SetButtonDescriptionText(
        Strings::ToUpper(_localizationManager->GetString(_stationInstance->Level > 0 ? "LEVEL_UP" : "UNLOCK")));
    _upgradeButton->SetButtonEnabledState(_itemManager->CanAffordStationUpgrade(*_stationInstance));
}

void StationInfoUIBehaviour::ShowDescription() {
    // A locked panel hides this node, so it is turned on here, which also covers the early return
    // in PopulatePanel.
    _descriptionText->GetNode().SetActive(true);
    _descriptionText->SetText(_localizationManager->GetString(_stationInstance->ItemID + "_DESCRIPTION"));
}

// Unlocking and levelling up

std::int64_t StationInfoUIBehaviour::GetStationUpgradeXPReward(int targetLevel) const {
    const auto row = UpgradeRowFor(targetLevel);
    return row ? row->XPGranted : 0;
}

void StationInfoUIBehaviour::OnStationUpgradeButtonPressed() {
    if (!_stationInstance || !_stationInfoData) return;
    // Read before the purchase, while Level + 1 still names the level being bought: at level 2
    // that is row 3. Looked up afterwards, it would give the reward of the level beyond.
    const std::int64_t xp = GetStationUpgradeXPReward(_stationInstance->Level + 1);
    if (_itemManager->TryPurchaseStationUpgrade(*_stationInstance)) {
        if (_upgradeParticles) _upgradeParticles->Play();
        GiveUpgradeReward(xp);
        return PopulatePanel(_stationInstance);
    }
    // This is the one cause of refusal that gets a message; after another refusal the tap ends
    // without one.
    if (!_stationManager->AllStationsBelowUnlockLevelAreAtLeastLevel2(_stationInfoData->LevelUnlocked))
        Float("STATIONINFO_UPGRADE_DENIAL_PREV_STATIONS", _upgradeButton->GetNode(), DenialRise);
}

void StationInfoUIBehaviour::GiveUpgradeReward(std::int64_t xp) {
    // An upgrade without XP makes no pickup, but the event below is still sent.
    if (xp > 0) {
        const Ref<CollectibleBehaviour> pickup =
            _collectibleManager->CreateCollectible(Currency::XP, xp, GetNode().Position(), true);
        // Over the screen, which hides the world it would otherwise fly across.
        if (pickup)
            for (const Ref<Renderer>& part : pickup->GetNode().GetComponentsInChildren<Renderer>(Include::Inactive))
                part->SetSortingLayer(CollectibleLayer);
    }
    // Sent after the purchase, so Level is already the one reached.
    _statisticsManager->SendEvent(
        TrackedEvent::UpgradeStation,
        {{"Station", _stationInstance->ItemID}, {"NewLevel", std::to_string(_stationInstance->Level)}});
}

// Topping up

void StationInfoUIBehaviour::OnTopupStationUpgradeItemsButtonPressed() {
    if (!_stationInstance) return;
    // The first tap only arms: it shows the prompt, starts the timer and spends nothing. A second
    // tap while the flag is set goes through with the top-up.
    if (!topupConfirmationIsActive) {
        topupConfirmationIsActive = true;
        _topupConfirmationFloatyText = _floatyTextFactory->Create(
            "TOOLTIP_TAP_CONFIRM", _topupItemsButton->GetNode().Position() + Vec2{0, ConfirmRise}, floatyTextTimeout,
            {}, true, FloatDistance);
        // The timer gets the same length as the text, so the confirmation lapses when the prompt
        // does.
        StartRoutine(WaitToCancelTopupConfirmation(floatyTextTimeout));
        return;
    }
    topupConfirmationIsActive = false;
    if (_topupConfirmationFloatyText) Destroy(Ref<Node>(_topupConfirmationFloatyText->GetNode()));
    _topupConfirmationFloatyText = {};
    if (_itemManager->TryTopupStationUpgradeItems(*_stationInstance)) return PopulatePanel(_stationInstance);
    // A failed top-up ends here whatever its cause, with the offer of more currency.
    _modalDialogueManager->CreatePurchaseMoreCurrencyPrompt(Currency::HC);
}

Routine StationInfoUIBehaviour::WaitToCancelTopupConfirmation(float seconds) {
    co_await Seconds(seconds);
    topupConfirmationIsActive = false;
}

// Tooltips

void StationInfoUIBehaviour::ShowTooltip(Ref<Tooltip> tooltip) {
    if (!tooltip) return;
    // The tooltip opens at its own node's position, not at the icon that was tapped.
    _tooltipController->ShowMenu(tooltip, tooltip->GetNode().Position(), TooltipLayer, TooltipOrder);
}

void StationInfoUIBehaviour::OnLevelDisplayTapped() {
    _levelAndQueueTooltip->SetTitleAndDescriptionText(
        _localizationManager->GetString("STATIONINFO_LEVEL_TOOLTIP_TITLE"),
        _localizationManager->GetString("STATIONINFO_LEVEL_TOOLTIP_DESCRIPTION"));
    ShowTooltip(_levelAndQueueTooltip);
}

void StationInfoUIBehaviour::OnCapacityDisplayTapped() {
    _levelAndQueueTooltip->SetTitleAndDescriptionText(
        _localizationManager->GetString("STATIONINFO_CAPACITY_TOOLTIP_TITLE"),
        _localizationManager->GetString("STATIONINFO_CAPACITY_TOOLTIP_DESCRIPTION"));
    ShowTooltip(_levelAndQueueTooltip);
}

void StationInfoUIBehaviour::ShowItemTooltip(const std::string& itemID) {
    const auto item = _dataManager->UpgradeItemDB.GetByID(itemID);
    // An id without an item row opens nothing and leaves the tooltip's earlier text in place.
    if (!item) return;
    _requirementTooltip->SetTitleAndDescriptionText(
        _localizationManager->GetString(item->Name),
        _localizationManager->GetString("STATIONINFO_ITEM_TOOLTIP_DESCRIPTION"));
    ShowTooltip(_requirementTooltip);
}

void StationInfoUIBehaviour::OnCatHeartRequirementIconTapped() {
    // Hearts borrow the items' tooltip, so both texts are set anew before each showing; they use
    // fixed keys, as no item row is read for them.
    _requirementTooltip->SetTitleAndDescriptionText(
        _localizationManager->GetString("CATHEART_PLURAL"),
        _localizationManager->GetString("STATIONINFO_CATHEART_TOOLTIP_DESCRIPTION"));
    ShowTooltip(_requirementTooltip);
}

void StationInfoUIBehaviour::Float(const std::string& key, Ref<Node> from, float rise) {
    _floatyTextFactory->Create(key, from->Position() + Vec2{0, rise}, floatyTextTimeout, {}, true, FloatDistance);
}

}  // namespace Purrlane
