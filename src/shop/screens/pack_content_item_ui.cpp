/*
 * Fills one content line of an offer with a localized name, a quantity in front of it and an icon.
 * Awake finds the child nodes by name, and Fill then writes to whichever of them exist, so Awake
 * has to come first.
 */
#include "shop/screens/pack_content_item_ui.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(PackContentItemUI);

void PackContentItemUI::Awake() {
    if (const Ref<Node> label = GetNode().FindInDepth("QuantityText")) {
        // Both components sit on the same node: the localized one writes the label, and the plain
        // one is read back for its text.
        _itemDescription = label->GetComponent<Text>();
        _localizedItemDescription = label->GetComponent<LocalizedText>();
    }
    if (const Ref<Node> icon = GetNode().FindInDepth("Image")) _currenyImage = icon->GetComponent<Image>();
}

void PackContentItemUI::Fill(const Purrlane::ItemInfoInstance& item) {
    _itemInfoInstance = item;
    const std::string key =
        _resourceManager->GetLocalizationKeyForItemOrCurrency(item.ItemID, item.ItemType, item.Currency);
    const bool booster = item.ItemType == ItemType::EventBooster;
    if (_localizedItemDescription) {
        if (booster) {
            // A boost of 0.5 becomes 50; the cast drops any fraction.
            const int percent = static_cast<int>(_dataManager->MiscConfigData->EventBoosterBoost * 100);
            // With no running event the label is still formatted, with an empty currency name.
            const auto event = _iGEventManager ? _iGEventManager->ActiveIGEvent : nullptr;
            _localizedItemDescription->FormatLabel(
                {key, ToString(percent), event ? event->EventCurrencyNamePlural : std::string()});
        } else {
            _localizedItemDescription->SetKeyAndUpdate(key);
        }
        // Has to follow the localization above, because it reads the finished name back and puts
        // the number before it. A single item shows its name alone.
        if (item.Quantity >= 2 && _itemDescription) {
            _localizedItemDescription->SetLabelText(ToString(item.Quantity, "n0") + " " + _itemDescription->GetText());
        }
    }
    if (_currenyImage) {
        _currenyImage->SetSprite(booster ? _resourceManager->GetSpriteFromCurrency(Currency::EventCurrency)
                                         : _resourceManager->GetSpriteForInfoItem(Purrlane::ItemInfoInstance(item)));
    }
}

Ref<PackContentItemUI> PackContentItemUI::Factory::Create(const Purrlane::ItemInfoInstance& item, NodeRef parent) {
    const Ref<PackContentItemUI> line = CreateUnder(parent);
    line->Fill(item);
    return line;
}

}  // namespace Purrlane
