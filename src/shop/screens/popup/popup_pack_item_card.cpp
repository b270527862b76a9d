/*
 * Fills a card of the timed offer's pop-up with the name, amount, icon and rarity colour of one
 * content line. The factory fills the card before it hangs it under its parent, and SetData skips
 * the parts that the card does not have.
 */
#include "shop/screens/popup/popup_pack_item_card.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "shell/economy/item_rarity_helper.h"

namespace Purrlane {

REGISTER_COMPONENT(PopupPackItemCard);

Ref<PopupPackItemCard> PopupPackItemCard::Factory::Create(const ItemInfoInstance& contents, Ref<Node> parent) {
    // The base class is named in full because this Create hides the one it inherits.
    const Ref<PopupPackItemCard> card = Engine::Factory<PopupPackItemCard>::Create();
    card->SetData(contents);
    card->GetNode().SetParent(parent, Keep::World);
    // Set after the move: keeping the world transform under a scaled parent can change the local
    // scale, and the card should have exactly 1 there.
    card->GetNode().SetScale(1);
    return card;
}

void PopupPackItemCard::Fields(Archive& archive) {
    archive("imgIcon", _imgIcon);
    archive("imgRarity", _imgRarity);
    archive("txtAmount", _txtAmount);
    archive("txtName", _txtName);
    archive("nodeName", _nodeName);
    archive("nodeQuantity", _nodeQuantity);
}

void PopupPackItemCard::SetData(const ItemInfoInstance& contents) {
    _contents = contents;
    // Looked up on first use and then kept, so filling the card again does not search again.
    if (!_txtLocalizedName && _txtName) _txtLocalizedName = _txtName->GetNode().GetComponent<LocalizedText>();
    const std::string key =
        _resourceManager->GetLocalizationKeyForItemOrCurrency(contents.ItemID, contents.ItemType, contents.Currency);
    const bool isBooster = contents.ItemType == ItemType::EventBooster;
    const auto& event = _iGEventManager ? _iGEventManager->ActiveIGEvent : nullptr;
    if (_txtLocalizedName) {
        // A booster without a running event has no currency to name, so it takes the plain key
        // like other items.
        if (isBooster && event) {
            const int percent = static_cast<int>(std::trunc(_dataManager->MiscConfigData->EventBoosterBoost * 100));
            _txtLocalizedName->FormatLabel({key, std::to_string(percent), event->EventCurrencyNamePlural});
        } else {
            _txtLocalizedName->SetKeyAndUpdate(key);
        }
    }
    // Badge and text agree for whole numbers: 1 hides the badge and empties the text, 2 shows "2".
    // The number has no separators, so 1500 reads "1500".
    if (_nodeQuantity) _nodeQuantity->SetActive(contents.Quantity > 1);
    if (_txtAmount) _txtAmount->SetText(contents.Quantity >= 2 ? std::to_string(contents.Quantity) : "");
    if (_imgIcon) {
        _imgIcon->SetSprite(isBooster ? _resourceManager->GetSpriteFromCurrency(Currency::EventCurrency)
                                      : _resourceManager->GetSpriteForInfoItem(contents));
    }
    // The rarity is read from the item's ID. An ID that names none leaves the colour as it was, so
    // a refilled card keeps its earlier one.
    if (_imgRarity && ItemRarityHelper::IsValidRarity(contents.ItemID)) {
        const ItemRarity rarity = ItemRarityHelper::GetRarityFromString(contents.ItemID);
        const bool isPlain = rarity == ItemRarity::Common || rarity == ItemRarity::CommonTrait;
        _imgRarity->SetColor(isPlain ? ColourReference::GetColour(ColourEnum::BrownColourText)
                                     : ColourReference::GetColourFromItemRarity(rarity));
    }
}

}  // namespace Purrlane
