/*
 * Draws one card of the station list and answers a tap on it. The factory attaches the data row,
 * then SetupCardFields supplies the station and picks the locked or unlocked layout from its
 * level; it can be called again to redraw. Both layouts use the same arrow logic, which follows
 * whether the item manager says the upgrade is affordable. A tap opens the details once the
 * player's level is high enough, and otherwise floats a note with the level needed.
 */
#include "layout/lounge/screens/station_inventory_card.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_info_widgets.h"
#include "layout/lounge/station_portrait_directory.h"
#include "shell/app/device_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/widgets/four_segment_bar.h"

namespace Purrlane {

REGISTER_COMPONENT(StationInventoryCard);

// The row's type needs its namespace here because the card has a member of the same name that
// would hide it. Until SetupCardFields supplies a station, a tap on the new card does nothing.
Ref<StationInventoryCard> StationInventoryCard::Factory::Create(std::shared_ptr<Purrlane::CatStationInfoData> row,
                                                                Ref<Node> parent) {
    const Ref<StationInventoryCard> card = CreateUnder(parent);
    card->CatStationInfoData = std::move(row);
    return card;
}

void StationInventoryCard::Fields(Archive& archive) {
    archive("unlockedStateParent", _unlockedStateParent);
    archive("unlockedNameText", _unlockedNameText);
    archive("unlockedOnelinerText", _unlockedOnelinerText);
    archive("unlockedStationImage", _unlockedStationImage);
    archive("unlockedUpgradeArrow", _unlockedUpgradeArrow);
    archive("unlockedLevelAndQueueDisplay", _unlockedLevelAndQueueDisplay);
    archive("unlockedUpgradeRequirementsBar", _unlockedUpgradeRequirementsBar);
    archive("lockedStateParent", _lockedStateParent);
    archive("lockedStationImage", _lockedStationImage);
    archive("lockedUnlockLevelText", _lockedUnlockLevelText);
    archive("lockedUnlockArrow", _lockedUnlockArrow);
    archive("lockedBacking", _lockedBacking);
    archive("lockedUnavailableCardBacking", _lockedUnavailableCardBacking);
    archive("lockedAvailableCardBacking", _lockedAvailableCardBacking);
    archive("stationPortraitDirectory", _stationPortraitDirectory);
}

void StationInventoryCard::Actions(ActionList& actions) {
    actions("OpenStationInfo", this, &StationInventoryCard::OpenStationInfoUI);
}

void StationInventoryCard::Awake() {
    if (_unlockedStationImage) _unlockedStationSprite = _unlockedStationImage->GetSprite();
    if (_lockedStationImage) _lockedStationSprite = _lockedStationImage->GetSprite();
    // Tall screens draw the whole card at 0.85 of its size, so 200 units of height become 170.
    if (_deviceManager->IsTallScreen()) GetNode().SetScale({TallScreenScale, TallScreenScale});
}

bool StationInventoryCard::ShowsAvailableBacking() const {
    return _lockedBacking && _lockedBacking->GetSprite() == _lockedAvailableCardBacking;
}

bool StationInventoryCard::ShowsArrow() const {
    // A redraw updates the arrow of the layout in use, so the other one may still hold an older
    // state and must not be asked.
    const Ref<Image>& arrow = ShowsLockedLayout() ? _lockedUnlockArrow : _unlockedUpgradeArrow;
    return arrow && arrow->GetNode().IsActive();
}

void StationInventoryCard::SetupCardFields(std::shared_ptr<CatStationInstance> station) {
    StationInstance = std::move(station);
    // With either half missing the widgets keep their last look, but the station has already been
    // replaced, so a null one also makes taps do nothing.
    if (!StationInstance || !CatStationInfoData) return;
    // Level 0 stands for a station that has not been unlocked; levels from 1 upwards use the other
    // layout.
    const bool locked = StationInstance->Level == 0;
    _lockedStateParent->SetActive(locked);
    _unlockedStateParent->SetActive(!locked);
    if (locked) return SetLockedLayout();
    SetUnlockedLayout();
}

// The label is written up to three times and the last write wins, so the order matters. For a
// station that opens at level 12, a player at level 9 sees the level text, one at level 12 sees
// the unknown name, and the unlock text replaces either as soon as the upgrade is affordable.
void StationInventoryCard::SetLockedLayout() {
    _lockedUnlockLevelText->SetText(_localizationManager->GetString("LEVEL") + " " +
                                    std::to_string(CatStationInfoData->LevelUnlocked));
    _lockedStationImage->SetSprite(_stationPortraitDirectory->GetStationCoverPortrait(CatStationInfoData->ID));
    SetArrow(_lockedUnlockArrow);
    // OpenStationInfoUI makes the same comparison, so the brighter backing appears exactly when a
    // tap would open the details. Change both together.
    const bool reached = _inventoryManager->GetPlayerLevel() >= static_cast<float>(CatStationInfoData->LevelUnlocked);
    _lockedBacking->SetSprite(reached ? _lockedAvailableCardBacking : _lockedUnavailableCardBacking);
    if (reached) _lockedUnlockLevelText->SetText(UnknownName);
    if (_itemManager->CanAffordStationUpgrade(*StationInstance))
        _lockedUnlockLevelText->SetText(_localizationManager->GetString("UNLOCK"));
}

void StationInventoryCard::SetUnlockedLayout() {
    // Name is a key for the localisation table, not text to display. The saying's key is built
    // from the ID: a station \"BAKERY\" would look up \"BAKERY_ONELINER\".
    _unlockedNameText->SetText(_localizationManager->GetString(CatStationInfoData->Name));
    _unlockedStationImage->SetSprite(_stationPortraitDirectory->GetStationPortrait(CatStationInfoData->ID));
    SetArrow(_unlockedUpgradeArrow);
    // Between the quotation marks of the player's language.
    _unlockedOnelinerText->SetText(Format(_localizationManager->GetString("STATION_ONELINER_QUOTED"),
                                          _localizationManager->GetString(CatStationInfoData->ID + "_ONELINER")));
    const int level = StationInstance->Level;
    _unlockedLevelAndQueueDisplay->SetLevelText(std::to_string(level));
    _unlockedLevelAndQueueDisplay->SetQueueCapacityText(
        std::to_string(CatStationInfoData->GetQueueCapacityForStationLevel(level)));
    SetRequirementsBar();
}

void StationInventoryCard::SetArrow(const Ref<Image>& arrow) {
    if (!arrow) return;
    // The pulse loops forever, so the old one has to end first. Otherwise every redraw would add
    // another fade to the same arrow, and a hidden arrow would keep its own running.
    Tween::KillAll(arrow);
    const bool shown = _itemManager->CanAffordStationUpgrade(*StationInstance);
    arrow->GetNode().SetActive(shown);
    if (!shown) return;
    // A pulse stopped halfway leaves its alpha behind. Stopped at 0.6, the next would swing
    // between 0.6 and 0.5 instead of starting from 0.85.
    arrow->SetColor(arrow->GetColor().WithAlpha(ArrowHighAlpha));
    // One fade down takes 1.5 seconds and the way back as long again, so a full pulse lasts 3
    // seconds.
    Tween::Fade(arrow, ArrowLowAlpha, ArrowPulseSeconds).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

void StationInventoryCard::SetRequirementsBar() {
    // A station at the top level has no next level to measure against, so its bar is hidden.
    // Before the double colon the name means the type, not the card's member of the same name.
    _unlockedUpgradeRequirementsBar->GetNode().SetActive(StationInstance->Level < CatStationInfoData::MaxLevel);
    if (StationInstance->Level >= CatStationInfoData::MaxLevel) return;
    std::shared_ptr<CatStationUpgradeData> next;
    // The first row for the next level is kept; later rows with the same level are ignored.
    for (const auto& row : _dataManager->CatStationUpgradeDB.Items)
        if (row->Level == StationInstance->Level + 1 && !next) next = row;
    if (!next) return;
    // Segments count from 1. Item rarities may take the first three, and the check in the loop
    // stops a fourth from spilling over into the hearts' place.
    int segment = 1;
    for (const ItemRarity rarity : next->GetUpgradeItemRarities()) {
        if (segment > 3) break;
        // The count is widened to 64 bits before the multiplication, so the product cannot
        // overflow an int. If 5 items are asked for and the multiplier is 3, 15 are required, and
        // holding 6 fills the segment to 0.4.
        const std::int64_t required =
            std::int64_t{next->GetNumberOfItemsRequiredForRarity(rarity)} * CatStationInfoData->RequiredItemMultiplier;
        const std::int64_t owned =
            _inventoryManager->GetCatUpgradeItemQuantityForID(CatStationUpgradeData::ItemsForRarities.at(rarity));
        _unlockedUpgradeRequirementsBar->SetSegmentFillAndColour(
            segment++, StationUpgradeRequirementDisplay::BarFill(owned, required));
    }
    // Hearts go in the last segment and are not scaled by the station's item multiplier: 30
    // collected of 120 fills it to 0.25.
    _unlockedUpgradeRequirementsBar->SetSegmentFillAndColour(
        FourSegmentBar::SegmentCount,
        StationUpgradeRequirementDisplay::BarFill(StationInstance->HeartsCollectedThisLevel, next->HeartsRequired));
}

void StationInventoryCard::OpenStationInfoUI() {
    if (!StationInstance || !CatStationInfoData) return;
    if (_inventoryManager->GetPlayerLevel() >= static_cast<float>(CatStationInfoData->LevelUnlocked))
        return _stationInfoUIController->ShowInfoPanel(StationInstance);
    // While an earlier note is still referenced, further taps are ignored, so impatient tapping
    // does not stack notes over the card.
    if (_floatyTextBehaviour) return;
    // The level is appended directly to the translated text, so any space between them has to be
    // part of that text.
    _floatyTextBehaviour = _floatyTextFactory->Create(_localizationManager->GetString("CAT_STATION_LEVEL_UNLOCKED") +
                                                          std::to_string(CatStationInfoData->LevelUnlocked),
                                                      GetNode().Position(), MessageSeconds, {}, false, MessageRise);
}

}  // namespace Purrlane
