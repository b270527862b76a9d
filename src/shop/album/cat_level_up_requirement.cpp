/*
 * Draws what a cat needs for its next level, and the tooltips and trait labels that go with it. A
 * row is created under a parent, then given a held and a required amount by one of two setters,
 * both of which store the amounts before `UpdateUI` turns them into text, fill and colours.
 * `SetDetailView` comes after a setter, because it rewrites the text that `UpdateUI` has just set.
 * The tooltips fill their title and description from localized strings.
 */
#include "shop/album/cat_level_up_requirement.h"

#include "foundation/data/data_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/offers/shop_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(CatLevelUpRequirement);
REGISTER_COMPONENT(CatInfoRequirementTooltip);
REGISTER_COMPONENT(PersonalityTooltip);
REGISTER_COMPONENT(TraitUIDisplay);

namespace {

Color Colour(ColourEnum name) {
    return ColourReference::GetColour(name);
}

}  // namespace

// The requirement row

Ref<CatLevelUpRequirement> CatLevelUpRequirement::Factory::Create(Ref<Node> parent, int siblingIndex) {
    const Ref<CatLevelUpRequirement> row = CreateUnder(parent);
    row->GetNode().SetSiblingIndex(siblingIndex);
    return row;
}

// These paths are the contract with the row's layout: a renamed child breaks the lookup. Only
// "ShopIcon" may be missing, and it starts hidden until `UpdateUI` finds a reason to show it.
void CatLevelUpRequirement::Awake() {
    const auto find = [this](std::string_view path) { return GetNode().Find(path); };
    _reqItemBorder = find("ItemBorder")->GetComponent<Image>();
    _reqItemImage = find("ItemBorder/ItemImage")->GetComponent<Image>();
    _reqItemAmountText = find("Quantity")->GetComponent<Text>();
    _reqAmountImageHolder = find("QuantityImageHolder");
    _reqAmountImage = find("QuantityImageHolder/QuantityImage")->GetComponent<Image>();
    _barRoot = find("Bar");
    _barFill = find("Bar/Image")->GetComponent<Image>();
    _barBorder = find("Bar/Border")->GetComponent<Image>();
    _barGlow = find("Bar/BarGlow")->GetComponent<Image>();
    _tooltipTarget = find("ItemBorder/TooltipTarget")->GetComponent<TooltipTarget>();
    _shopButton = find("ShopIcon");
    if (_shopButton) _shopButton->SetActive(false);
}

// No text is written here. The target keeps the item as reference data beside the tooltip that is
// to describe it.
void CatLevelUpRequirement::SetTooltip(Ref<Tooltip> tooltip, const UpgradeItemProxy& item) {
    _tooltipTarget->TargetTooltip = tooltip;
    _tooltipTarget->ReferenceData = item;
    _tooltipTarget->UsingReferenceItem = true;
}

// A requirement of 0 or less counts as full, which also avoids dividing by zero. The casts matter:
// 5 of 20 gives 0.25, where whole numbers would give 0. The result is not capped, so 30 of 20
// gives 1.5.
float CatLevelUpRequirement::Share() const {
    return _targetAmount <= 0 ? 1.0f : static_cast<float>(_currentAmount) / static_cast<float>(_targetAmount);
}

void CatLevelUpRequirement::SetItemRequirement(const std::string& itemID, std::int64_t held, std::int64_t required) {
    // Stored ahead of `UpdateUI`, which asks the shop about this id.
    ItemID = itemID;
    _currentAmount = held;
    _targetAmount = required;
    _reqItemImage->SetSprite(_resourceManager->GetSpriteFromUpgradeItemID(itemID));
    _barFill->SetFillAmount(Share());
    _reqItemImage->GetNode().SetScale(ItemIconScale);
    _shouldDisplayTotal = true;
    UpdateUI();
}

void CatLevelUpRequirement::SetCurrencyRequirement(std::int64_t held, std::int64_t required, IconSpriteType icon) {
    _currentAmount = held;
    _targetAmount = required;
    _reqItemImage->SetSprite(_resourceManager->GetSpriteFromEnum(icon));
    // Decided before `UpdateUI`, which picks the colour of a complete amount by it.
    _isHeart = icon == IconSpriteType::HeartHUD;
    _shouldDisplayTotal = true;
    UpdateUI();
}

// Shows the held amount alone and switches the row between its two looks. An unfinished row has a
// border and one shared colour; a complete one has white text, a glow and no border. Holding
// exactly the required amount is complete: 20 of 20 takes the second path, 19 of 20 the first.
void CatLevelUpRequirement::UpdateUI() {
    _reqItemAmountText->SetText(ToString(_currentAmount, "n0"));
    _reqAmountImage->SetFillAmount(Share());
    if (_currentAmount < _targetAmount) {
        // Today's offers may sell what is missing; the shop opens to new players only from its level.
        if (_shopButton)
            _shopButton->SetActive(_shopManager && _inventoryManager->GetPlayerLevel() >= ShopIconLevel &&
                                   _shopManager->CheckShopContainsItem(ItemID));
        // Images and text are both handled as `Graphic`, so one loop can tint them alike.
        for (const Ref<Graphic>& part :
             {Ref<Graphic>(_reqAmountImage), Ref<Graphic>(_reqItemAmountText), Ref<Graphic>(_barFill)}) {
            part->SetColor(Colour(ColourEnum::IncompleteBar));
        }
        _barGlow->SetEnabled(false);
        _barBorder->SetEnabled(true);
        // Leaving here keeps the colours of a complete row from overwriting the ones just set.
        return;
    }
    _reqItemAmountText->SetColor(Color::White());
    // Hearts keep their own pink on the amount image; the bar below uses the common colour either
    // way.
    _reqAmountImage->SetColor(Colour(_isHeart ? ColourEnum::HeartPink : ColourEnum::CompleteBar));
    _barFill->SetColor(Colour(ColourEnum::CompleteBar));
    _barGlow->SetEnabled(true);
    _barBorder->SetEnabled(false);
}

// Changes the text from the held amount to held and required, such as "5/20". A later setter call
// puts the short form back, so this has to be called again after it.
void CatLevelUpRequirement::SetDetailView() {
    _reqAmountImage->SetFillAmount(Share());
    std::string count = ToString(_currentAmount, "n0");
    if (_shouldDisplayTotal) count += "/" + ToString(_targetAmount, "n0");
    _reqItemAmountText->SetText(std::move(count));
}

// The tooltips

void CatInfoRequirementTooltip::Awake() {
    _titleText = GetNode().Find("Content/Title")->GetComponent<Text>();
    _descriptionText = GetNode().Find("Content/Description")->GetComponent<Text>();
    _titleText->SetColor(Colour(ColourEnum::BrownColourText));
    _descriptionText->SetColor(Colour(ColourEnum::BrownColourText));
}

// The title comes in as a key and is looked up here, while the description must already be the
// finished text.
void CatInfoRequirementTooltip::Fill(const std::string& titleKey, const std::string& description) {
    _titleText->SetText(_localizationManager->GetString(titleKey));
    _descriptionText->SetText(description);
}

void CatInfoRequirementTooltip::UpdateWithItem(const UpgradeItemProxy& item) {
    const auto row = _dataManager->UpgradeItemDB.GetByID(item.id);
    // An id missing from the table leaves the tooltip with the texts it had.
    if (!row) return;
    // The row's `Name` serves as a localization key, not as text to show. The description is the
    // same for every item.
    Fill(row->Name, _localizationManager->GetString("ITEM_ACQUISITION_DESCRIPTION"));
}

void CatInfoRequirementTooltip::SetupWithHearts() {
    Fill("HEART_PLURAL", _localizationManager->GetString("CURRENCY_TOOLTIP_DEFAULT_HEARTS_POINT2"));
}

void PersonalityTooltip::Awake() {
    _titleText = GetNode().Find("Content/Title")->GetComponent<Text>();
    _descriptionText = GetNode().Find("Content/Description")->GetComponent<Text>();
}

// The texts are set before the base class shows the tooltip. With no `Cat` it is shown with
// whatever it last held, and `LevelTooltip` stays as it was.
void PersonalityTooltip::ShowTooltip(Vec2 position) {
    if (Cat) {
        if (!LevelTooltip) {
            // Only the first trait is named; a cat without traits leaves the part after the colon
            // empty.
            const std::string trait = Cat->Traits.empty()
                                          ? std::string()
                                          : _localizationManager->GetString(
                                                ResourceManager::GetLocalizationKeyFromCatTrait(Cat->Traits.front()));
            _titleText->SetText(_localizationManager->GetString("PERSONALITY") + " : " + trait);
            _descriptionText->SetText(_localizationManager->GetString("PERSONALITY_DESCRIPTION"));
        } else {
            // The level belongs to the player's record rather than to the table row, and a cat
            // without a record reads as level 0.
            const auto record = _worldManager->GetCatForItemID(Cat->ID);
            _titleText->SetText(_localizationManager->GetString("LEVEL") + " " +
                                std::to_string(record ? record->Level : 0));
            _descriptionText->SetText(_localizationManager->GetString("LEVEL_DESCRIPTION"));
            // The flag lasts for one showing, so it must be set again before each level tooltip;
            // otherwise the personality appears.
            LevelTooltip = false;
        }
        _titleText->SetColor(Colour(ColourEnum::BrownColourText));
        _descriptionText->SetColor(Colour(ColourEnum::BrownColourText));
    }
    Tooltip::ShowTooltip(position);
}

// The trait display

void TraitUIDisplay::Fields(Archive& archive) {
    archive("traitText", _traitText);
    archive("traitImage", _traitImage);
}

void TraitUIDisplay::SetTrait(CatTrait trait) {
    // The image is handed over to be filled, unlike the other sprites here, which are returned and
    // then set.
    _resourceManager->GetSpriteFromCatTraitIntoImage(trait, _traitImage);
    _traitText->SetText(_localizationManager->GetString(ResourceManager::GetLocalizationKeyFromCatTrait(trait)));
}

// Replaces both icon and text, so nothing of a trait set earlier remains visible. The question
// marks are the same in every language.
void TraitUIDisplay::SetTraitForUnknownValue() {
    _traitImage->SetSprite(_resourceManager->GetSpriteFromEnum(IconSpriteType::IconHelp));
    _traitText->SetText("? ? ?");
}

}  // namespace Purrlane
