/*
 * Fills a small set of text lines from one basket's data row and hides the lines that have nothing
 * to say. A caller passes a basket ID, the row is looked up, and each text is written if its part
 * exists. The event line and the rarity line are then switched on or off by what the row and the
 * running event give. The spacer is decided last, because it depends on which lines ended up
 * active.
 */
#include "customers/baskets/rack/delivery_contents_info.h"

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DeliveryContentsInfo);

void DeliveryContentsInfo::Fields(Archive& archive) {
    archive("containsText", _containsText);
    archive("padding", _padding);
    archive("scReward", _scReward);
    archive("eventCurrencyReward", _eventCurrencyReward);
    archive("itemsReward", _itemsReward);
    archive("rarityReward", _rarityReward);
    archive("scText", _scText);
    archive("eventCurrencyText", _eventCurrencyText);
    archive("itemsText", _itemsText);
    archive("rarityText", _rarityText);
}

// An unknown ID returns before anything is written, so the lines keep what they showed before.
void DeliveryContentsInfo::SetDeliverySlotFieldsForDeliveryID(const std::string& deliveryID) {
    const auto row = _dataManager->DeliveryInfoDB.GetByID(deliveryID);
    if (!row) return;
    // The first entry of Contents carries the fish amount behind a three-character prefix, so it
    // must be at least that long: "abc250" gives "250". An empty list reads as "0".
    const std::string fish = row->Contents.empty() ? "0" : row->Contents.front().substr(3);
    if (_scText) _scText->SetText(fish + " " + _localizationManager->GetString("FISH"));
    ShowEventCurrencyForFish(Strings::ParseInt(fish).value_or(0));
    if (_itemsText) {
        _itemsText->SetText(ToString(DeliveryManager::GetTotalItemsInDelivery(*row), "n0") + " " +
                            _localizationManager->GetString("ITEM_PLURAL"));
    }
    // A basket with no best card, or whose best is common, leaves rarityLine empty, and the empty
    // line then hides its node as well.
    const std::string best = DeliveryManager::GetStringOfHighestRarityCards(*row);
    const ItemRarity rarity = _deliveryManager->GetRarityOfCard(best);
    std::string rarityLine;
    if (!best.empty() && rarity != ItemRarity::Common) {
        rarityLine = DeliveryManager::GetAmountOfCard(best) + " " +
                     _localizationManager->GetString(ResourceManager::GetLocalizationKeyFromRarity(rarity));
    }
    if (_rarityText) _rarityText->SetText(rarityLine);
    if (_rarityReward) _rarityReward->SetActive(!rarityLine.empty());
    CheckPadding();
}

void DeliveryContentsInfo::SetTextColor(Color colour) {
    for (const Ref<Text>& text : {_containsText, _scText, _eventCurrencyText, _itemsText, _rarityText}) {
        if (text) text->SetColor(colour);
    }
}

// The least of the running event's currency that the basket's fish coins bring.
void DeliveryContentsInfo::ShowEventCurrencyForFish(int fishCoins) {
    // An event whose currency has no name counts as not running, so its line is hidden rather than
    // shown half filled.
    const bool running = _igEventManager && _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent &&
                         !_igEventManager->ActiveIGEvent->EventCurrencyName.empty();
    EnableEventCurrencyField(running);
    if (!running || !_eventCurrencyText) return;
    const auto& row = *_igEventManager->ActiveIGEvent;
    const int least = _igEventManager->GetMinimumEventCurrencyGainForSC(static_cast<float>(fishCoins));
    // Only a gain of exactly 1 takes the singular name; 0 and 2 both take the plural.
    const std::string& name = least == 1 ? row.EventCurrencyName : row.EventCurrencyNamePlural;
    _eventCurrencyText->SetText(ToString(least, "n0") + " " + _localizationManager->GetString(name));
    // The line's icon is the running event's own currency.
    if (const auto icon = _eventCurrencyReward->GetComponentInChildren<Image>(Include::Inactive)) {
        icon->SetSprite(_resourceManager->GetSpriteFromCurrency(Currency::EventCurrency));
    }
}

void DeliveryContentsInfo::EnableEventCurrencyField(bool enabled) {
    if (_eventCurrencyReward) _eventCurrencyReward->SetActive(enabled);
}

void DeliveryContentsInfo::CheckPadding() {
    if (!_padding) return;
    // A field that isn't set counts as not shown, so three active lines and one absent one still
    // bring the spacer in.
    bool allShown = true;
    for (const Ref<Node>& field : {_scReward, _eventCurrencyReward, _itemsReward, _rarityReward}) {
        allShown = allShown && field && field->IsActive();
    }
    _padding->SetActive(!allShown);
}

}  // namespace Purrlane
