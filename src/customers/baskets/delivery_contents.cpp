// What a basket holds: the award that grants it and lays out the reveal's cards, the baskets that packs and event
// rewards open at once, and the summaries of the rack card.

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/item_rarity_helper.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shop/lucky_cat/boost_manager.h"

namespace Purrlane {

namespace {

/// The code before the colon and the count after it, 1 when there is none.
std::pair<std::string, std::optional<int>> SplitEntry(const std::string& entry) {
    // The count stays empty when the text after the first colon is not a whole number, so the
    // caller can tell bad text from a count: "RARE:3" gives 3, "RARE" gives 1 and "RARE:x" gives
    // nothing.
    const auto colon = entry.find(':');
    if (colon == std::string::npos) return {entry, 1};
    return {entry.substr(0, colon), Strings::ParseInt(std::string_view(entry).substr(colon + 1))};
}

// The order in which summed rarities become codes, and so the order of their cards. CommonTrait is
// not in it because its code is spelled TRAIT and is added separately.
constexpr std::array GrantOrder{ItemRarity::Common, ItemRarity::Uncommon, ItemRarity::Rare, ItemRarity::Epic,
                                ItemRarity::Legendary};

}  // namespace

// Works in two passes. The first sorts Contents: entries that are no rarity go through as they
// stand, while rarity entries are stepped down to something available and summed. The second turns
// the codes into items, grants them and builds their cards. The cards stay in DeliveryRewardCards
// until the next basket is awarded, so they have to be read before then.
void DeliveryManager::AwardDeliveryContents(const DeliveryInstance& delivery) {
    _statisticsManager->SendEvent(TrackedEvent::BasketOpened);
    // Cleared before the row is tested, so a basket without a row does not leave the last basket's
    // cards behind.
    DeliveryRewardCards.clear();
    const auto& data = delivery.DeliveryInfoData;
    if (!data) {
        Log::Warning("Basket {0} has no row in the table and holds nothing", delivery.DeliveryID);
        return;
    }
    LastDeliveryRarity = data->Rarity;

    std::vector<UpgradeItemProxy> upgradeGrants;
    std::vector<std::string> codes;
    std::map<ItemRarity, int> rarityCounts;
    for (const std::string& entry : data->Contents) {
        const auto [code, count] = SplitEntry(entry);
        if (!ItemRarityHelper::IsValidRarity(code)) {
            codes.push_back(entry);
            continue;
        }
        if (!count) {
            Log::Warning("Basket {0} has an entry whose count is not a whole number: {1}", data->ID, entry);
            continue;
        }
        // Steps down to the best rarity the cats have items of; the walk goes round once at most.
        ItemRarity rarity = ItemRarityHelper::GetRarityFromString(code);
        // The value of steps tells the two ways out apart: when nothing is found, the last failing
        // test still raises it from 6 to 7, while a hit after six downgrades leaves it at 6.
        int steps = 0;
        while (!CheckItemOfRarityIsAvailable(rarity) && steps++ < 6) rarity = ItemRarityHelper::Downgrade(rarity);
        if (steps > 6) {
            Log::Warning("No upgrade item of any rarity can be given for {0}", entry);
            continue;
        }
        // Summing by the final rarity merges entries: an Epic entry of 1 that steps down to Rare
        // joins a Rare entry of 2 and makes one code for 3.
        rarityCounts[rarity] += *count;
    }
    if (rarityCounts[ItemRarity::CommonTrait] > 0)
        codes.push_back(Format("TRAIT:{0}", rarityCounts[ItemRarity::CommonTrait]));
    for (const ItemRarity rarity : GrantOrder) {
        const auto name = ItemRarityHelper::GetStringFromRarity(rarity);
        if (name && rarityCounts[rarity] > 0) codes.push_back(Format("{0}:{1}", *name, rarityCounts[rarity]));
    }

    int fishCoins = 0;
    for (const std::string& code : codes) {
        auto items = _itemManager->CreateGiftItemInstanceList(code);
        if (!items) return;  // Only bad content gets here; what was granted stays granted.
        for (ItemInfoInstance& item : *items) {
            switch (item.ItemType) {
                case ItemType::Cats: {
                    _itemManager->GiveItem(code);
                    DeliveryRewardBase card(_worldManager->GetCatForItemID(item.ItemID), item.Quantity);
                    card.GiftItemInstance = item;
                    DeliveryRewardCards.push_back(std::move(card));
                    break;
                }
                case ItemType::GenericCurrency: {
                    // Event and boost multiply: 1.5 and 2 make 3. The card takes the plain
                    // quantity and the modifier apart, so it is built before Quantity is
                    // overwritten; its GiftItemInstance carries the product, rounded up, so 25 at
                    // 1.5 becomes 38.
                    const float modifier = EventModifierFor(item.Currency) * BoostModifierFor(item.Currency);
                    _itemManager->GiveItem(code);
                    DeliveryRewardBase card(item.Currency, item.Quantity, modifier);
                    item.Quantity = Math::CeilToInt(modifier * static_cast<float>(item.Quantity));
                    card.GiftItemInstance = item;
                    // Quantity has already been multiplied here, so the event currency is worked
                    // out from the raised amount.
                    if (item.Currency == Currency::SC) fishCoins = item.Quantity;
                    DeliveryRewardCards.push_back(std::move(card));
                    break;
                }
                case ItemType::UpgradeItem: {
                    const float modifier = _boostManager ? _boostManager->GetActiveModifierForUpgradeItems() : 1.0f;
                    // Upgrade items are collected here and handed to the inventory together in the
                    // ModifyItems call after the loop.
                    upgradeGrants.push_back(
                        {item.ItemID, Math::CeilToInt(modifier * static_cast<float>(item.Quantity))});
                    DeliveryRewardBase card(_dataManager->UpgradeItemDB.GetByID(item.ItemID), item.Quantity, modifier);
                    card.GiftItemInstance = item;
                    DeliveryRewardCards.push_back(std::move(card));
                    break;
                }
                default: break;  // Baskets hold no furniture, membership or baskets; such an entry grants nothing.
            }
        }
    }
    // Has to follow the loop, as the fish coin amount is known only then. Event baskets give no
    // event currency on top.
    if (RegularEventIsRunning() && fishCoins >= 1 && !delivery.IsEventBasket) AddEventCurrencyCard(fishCoins);
    _inventoryManager->ModifyItems(upgradeGrants);
}

bool DeliveryManager::RegularEventIsRunning() const {
    // Tests each pointer before the next is read, so a caller that gets true may use ActiveIGEvent
    // without tests of its own.
    return _igEventManager && _igEventManager->EventIsActive && _igEventManager->ActiveIGEvent &&
           _igEventManager->ActiveIGEvent->EventType == IGEventType::RegularEvent;
}

float DeliveryManager::EventModifierFor(Currency currency) const {
    return _igEventManager ? _igEventManager->GetModifierForCurrency(currency) : 1.0f;
}

float DeliveryManager::BoostModifierFor(Currency currency) const {
    return _boostManager ? _boostManager->GetActiveModifierForCurrency(currency) : 1.0f;
}

// The event's currency comes first in the reveal, in front of the fish coins it was worked out from.
void DeliveryManager::AddEventCurrencyCard(int fishCoins) {
    const int amount = GetEventCurrencyAmountForBasketRarity(static_cast<float>(fishCoins));
    // Few coins can come to nothing: 1 coin with a negative draw truncates to 0, and then there is
    // neither a grant nor a card.
    if (amount < 1) return;
    DeliveryRewardBase card(Currency::EventCurrency, amount, EventModifierFor(Currency::EventCurrency));
    card.GiftItemInstance = ItemInfoInstance(Currency::EventCurrency, amount);
    ItemInfoInstance grant = card.GiftItemInstance;
    _itemManager->GiveItem(grant, true);
    DeliveryRewardCards.insert(DeliveryRewardCards.begin(), std::move(card));
}

// Shifts the fish amount by a random share, up to the event's modifier either way, and drops the
// fraction: 100 coins at 0.2 give about 80 to 120. Without a regular event the modifier is 0 and
// only the fraction is lost.
int DeliveryManager::GetEventCurrencyAmountForBasketRarity(float fishAmount) {
    const float modifier = RegularEventIsRunning() ? _igEventManager->ActiveIGEvent->EventCurrencyEarnRateModifier : 0;
    const float x = Random::Range(-modifier, modifier);
    return Math::TruncateToInt(fishAmount + x * fishAmount);
}

// Takes a bare PackID or an item code: when the text contains BASK, the part after the last
// underscore is looked up, so BASK_GOLD looks for GOLD. If no row matches, the basket is still
// returned with a null row, and AwardDeliveryContents then logs it and grants nothing.
std::shared_ptr<DeliveryInstance> DeliveryManager::GetInstantBasket(const std::string& basketID, bool eventBasket) {
    std::string id = basketID;
    if (id.find("BASK") != std::string::npos) {
        const auto underscore = id.rfind('_');
        if (underscore != std::string::npos) id = id.substr(underscore + 1);
    }
    std::shared_ptr<DeliveryInfoData> data;
    for (const auto& row : _dataManager->DeliveryInfoDB.Items) {
        if (row->PackID == id) {
            data = row;
            break;
        }
    }
    auto basket = std::make_shared<DeliveryInstance>(data, 0);
    basket->IsOpenable = true;
    basket->IsInstantBasket = true;
    basket->IsEventBasket = eventBasket;
    // Replaces the row's ID that the constructor put here, and names the basket in the log even
    // when no row was found.
    basket->DeliveryID = id;
    return basket;
}

// Event and boost modifiers are not applied, so the award can give more than this sum. An amount
// that cannot be read adds 0.
int DeliveryManager::GetAmountOfFishInDeliveryInstance(const DeliveryInstance& delivery) {
    if (!delivery.DeliveryInfoData) return 0;
    int sum = 0;
    for (const std::string& entry : delivery.DeliveryInfoData->Contents) {
        if (entry.find("SC") == std::string::npos) continue;
        sum += Strings::ParseInt(GetAmountOfCard(entry)).value_or(0);
    }
    return sum;
}

// Starts at index 1 because the first entry holds the fish coins: SC:100, COMMON:3, RARE:1 gives
// 4. An entry whose count cannot be read is logged and left out of the sum.
int DeliveryManager::GetTotalItemsInDelivery(const DeliveryInfoData& data) {
    int total = 0;
    for (std::size_t i = 1; i < data.Contents.size(); ++i) {
        const auto count = Strings::ParseInt(GetAmountOfCard(data.Contents[i]));
        if (!count) {
            Log::Warning("GetTotalItemsInDelvery ERROR: Couldn't parse end of this item: {0}", data.Contents[i]);
            continue;
        }
        total += *count;
    }
    return total;
}

int DeliveryManager::GetTotalItemsInDelivery(const DeliveryInstance& delivery) {
    return delivery.DeliveryInfoData ? GetTotalItemsInDelivery(*delivery.DeliveryInfoData) : 0;
}

// Rarities ascend in Contents, so the search starts at the last entry and goes back to the first
// at the furthest. Empty Contents must be caught beforehand, as size() - 1 would wrap round.
std::string DeliveryManager::GetStringOfHighestRarityCards(const DeliveryInfoData& data) {
    if (data.Contents.empty()) return {};
    std::size_t i = data.Contents.size() - 1;
    while (i > 0 && data.Contents[i].size() >= 2 && data.Contents[i].substr(2) == "0") --i;
    return data.Contents[i];
}

std::string DeliveryManager::GetStringOfHighestRarityCards(const DeliveryInstance& delivery) {
    return delivery.DeliveryInfoData ? GetStringOfHighestRarityCards(*delivery.DeliveryInfoData) : std::string();
}

// Unlike SplitEntry, this assumes no count of 1 when there is no colon; the caller gets an empty
// text.
std::string DeliveryManager::GetAmountOfCard(const std::string& entry) {
    const auto colon = entry.find(':');
    return colon == std::string::npos ? std::string() : entry.substr(colon + 1);
}

// Steps an entry's rarity down to one that can be given, so that a summary does not promise more
// than the cats have. Codes that are no rarity count as Common. Common ends the walk without being
// tested for items.
ItemRarity DeliveryManager::GetRarityOfCard(const std::string& entry) {
    const std::string code = entry.substr(0, entry.find(':'));
    if (code == "TRAIT") return ItemRarity::CommonTrait;
    if (!ItemRarityHelper::IsValidRarity(code)) return ItemRarity::Common;
    ItemRarity rarity = ItemRarityHelper::GetRarityFromString(code);
    while (rarity != ItemRarity::Common && !CheckItemOfRarityIsAvailable(rarity))
        rarity = ItemRarityHelper::Downgrade(rarity);
    return rarity;
}

bool DeliveryManager::CheckItemOfRarityIsAvailable(ItemRarity rarity) {
    return !_itemManager->GetAvailableCatUpgradeItemsOfRarity({rarity}).empty();
}

}  // namespace Purrlane
