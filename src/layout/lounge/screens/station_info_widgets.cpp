/*
 * Puts values handed in by callers onto the small parts of the station screens: badges,
 * requirement rows, covered buttons, the next reward and two tooltips. Most of it passes finished
 * text or sprites straight through. The requirement row is the exception: its two image setters
 * record whether it shows an item or a currency, and the shared amounts step then derives the bar,
 * the colours and the shop button from that. The bar calculation is static, so the station cards
 * use it as well.
 */
#include "layout/lounge/screens/station_info_widgets.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/resource_manager.h"
#include "shop/offers/shop_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(StationLevelAndQueueDisplay);
REGISTER_COMPONENT(StationUpgradeRequirementDisplay);
REGISTER_COMPONENT(StationInfoDisableableButtonBehaviour);
REGISTER_COMPONENT(StationInfoNextRewardDisplay);
REGISTER_COMPONENT(StationLevelAndCapacityTooltip);
REGISTER_COMPONENT(StationInfoRequirementTooltip);

// The level and the queue places

void StationLevelAndQueueDisplay::Fields(Archive& archive) {
    archive("levelText", _levelText);
    archive("queueCapacityText", _queueCapacityText);
}

// The text fields of the badges are used without a null check, so they have to be filled in before
// either setter is called.
void StationLevelAndQueueDisplay::SetLevelText(const std::string& text) {
    _levelText->SetText(text);
}

void StationLevelAndQueueDisplay::SetQueueCapacityText(const std::string& text) {
    _queueCapacityText->SetText(text);
}

// A requirement

void StationUpgradeRequirementDisplay::Fields(Archive& archive) {
    archive("requirementImage", _requirementImage);
    archive("barProgress", _barProgress);
    archive("barGlow", _barGlow);
    archive("barBorder", _barBorder);
    archive("amountText", _amountText);
    archive("shopButton", _shopButton);
}

void StationUpgradeRequirementDisplay::SetUpgradeItemRequirementImageAndAmounts(const std::string& itemID,
                                                                                std::int64_t owned,
                                                                                std::int64_t required) {
    // The ID has to be stored before the amounts are set, since that step reads it to pick the bar
    // colour and to ask the shop about the item.
    _itemID = itemID;
    _resourceManager->GetSpriteFromUpgradeItemIntoImage(itemID, _requirementImage);
    SetUpgradeRequirementBarsAndText(owned, required);
}

void StationUpgradeRequirementDisplay::SetUpgradeCurrencyRequirementImageAndAmounts(IconSpriteType icon,
                                                                                    std::int64_t current,
                                                                                    std::int64_t required) {
    // An empty ID marks the row as a currency. Without the clearing, a row that showed an item
    // earlier would keep the item's bar colour and could still offer the shop.
    _itemID.clear();
    _requirementImage->SetSprite(_resourceManager->GetSpriteFromEnum(icon));
    SetUpgradeRequirementBarsAndText(current, required);
}

// Both amounts become floats before the division, as whole numbers would give 0 for every
// unfinished bar. With 3 of 12 the result is 0.25; 15 of 12 gives 1.25, which is cut to 1. The
// early return also keeps a requirement of zero from dividing by zero.
float StationUpgradeRequirementDisplay::BarFill(std::int64_t current, std::int64_t required) {
    if (required <= 0) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(required), 0.0f, 1.0f);
}

// Works on whatever kind of row the last image setter left behind, so calling it directly
// refreshes the amounts of the same item or currency.
void StationUpgradeRequirementDisplay::SetUpgradeRequirementBarsAndText(std::int64_t current, std::int64_t required) {
    _currentAmount = current;
    _requiredAmount = required;
    _amountText->SetText(ToString(current, "n0") + "/" + ToString(required, "n0"));
    SetBarFill(BarFill(current, required));
    // Meeting the number exactly is enough: 5 of 5 is complete. A requirement of 0 with 0 held is
    // complete too, which agrees with the full bar from BarFill.
    const bool complete = current >= required;
    const bool isItem = !_itemID.empty();
    // Decided afresh every time: the same row may have offered the shop for another station's item.
    if (_shopButton)
        _shopButton->SetActive(!complete && isItem && _shopManager && _shopManager->CheckShopContainsItem(_itemID));
    // While something is missing, text and bar share this colour. Once complete, the text turns
    // white and the bar's colour tells an item from a currency.
    const Color incomplete = ColourReference::GetColour(ColourEnum::IncompleteBar);
    _amountText->SetColor(complete ? Color::White() : incomplete);
    _barProgress->SetColor(!complete ? incomplete
                           : isItem  ? ColourReference::GetColour(ColourEnum::CompleteBar)
                                     : ColourReference::GetColour(ColourEnum::HeartPink));
    // Glow and border are opposites, so a row that has both shows one at a time. Either may be
    // absent from a layout, unlike the bar and the amount text, which are used unchecked.
    if (_barGlow) _barGlow->SetActive(complete);
    if (_barBorder) _barBorder->SetActive(!complete);
}

void StationUpgradeRequirementDisplay::SetBarFill(float fill) {
    _barProgress->SetFillAmount(fill);
}

// A button with a cover

void StationInfoDisableableButtonBehaviour::Fields(Archive& archive) {
    archive("costCurrencyIcon", _costCurrencyIcon);
    archive("costText", _costText);
    archive("buttonDescriptionText", _buttonDescriptionText);
    archive("buttonCover", _buttonCover);
}

// Each part of the button is optional, so one laid out without a price or a label can take the
// same calls, and the setters for its absent parts do nothing.
void StationInfoDisableableButtonBehaviour::SetCostCurrencyIcon(SpritePtr sprite) {
    if (_costCurrencyIcon) _costCurrencyIcon->SetSprite(std::move(sprite));
}

void StationInfoDisableableButtonBehaviour::SetCostText(const std::string& text) {
    if (_costText) _costText->SetText(text);
}

void StationInfoDisableableButtonBehaviour::SetCostColour(Color colour) {
    if (_costText) _costText->SetColor(colour);
}

void StationInfoDisableableButtonBehaviour::SetButtonDescriptionText(const std::string& text) {
    if (_buttonDescriptionText) _buttonDescriptionText->SetText(text);
}

// The cover is also where the state is kept: IsEnabled reads it back from there, so a button
// without a cover counts as enabled whatever was passed here.
void StationInfoDisableableButtonBehaviour::SetButtonEnabledState(bool enabled) {
    if (_buttonCover) _buttonCover->SetActive(!enabled);
}

// The next reward

void StationInfoNextRewardDisplay::Fields(Archive& archive) {
    archive("nextRewardIcon", _nextRewardIcon);
    archive("nextRewardText", _nextRewardText);
    archive("queueUpgradeIcon", _queueUpgradeIcon);
    archive("powerUpgradeIcon", _powerUpgradeIcon);
}

// The displayed sprite doubles as the record of the reward's kind, because ShowsQueueIcon compares
// it with _queueUpgradeIcon. The two icons must therefore be different sprites for that answer to
// mean anything.
void StationInfoNextRewardDisplay::SetIconForQueueUpgrade() {
    _nextRewardIcon->SetSprite(_queueUpgradeIcon);
}

void StationInfoNextRewardDisplay::SetIconForPowerUpgrade() {
    _nextRewardIcon->SetSprite(_powerUpgradeIcon);
}

void StationInfoNextRewardDisplay::SetText(const std::string& text) {
    _nextRewardText->SetText(text);
}

// The tooltips

void StationLevelAndCapacityTooltip::Fields(Archive& archive) {
    archive("titleText", _titleText);
    archive("descriptionText", _descriptionText);
}

// Both strings are shown as they come, so the caller has to translate and format them first.
void StationLevelAndCapacityTooltip::SetTitleAndDescriptionText(const std::string& title,
                                                                const std::string& description) {
    _titleText->SetText(title);
    _descriptionText->SetText(description);
}

void StationInfoRequirementTooltip::Fields(Archive& archive) {
    archive("titleText", _titleText);
    archive("descriptionText", _descriptionText);
}

void StationInfoRequirementTooltip::SetTitleAndDescriptionText(const std::string& title,
                                                               const std::string& description) {
    _titleText->SetText(title);
    _descriptionText->SetText(description);
}

}  // namespace Purrlane
