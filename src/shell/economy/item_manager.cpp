/*
 * Turns reward codes into lists of items, grants them, and names and values them. A code is split
 * into id and count, matched against the prefix tables and made into items; each item then has to
 * pass CanGrant before it is routed to the manager that owns its kind. Event tiers come in through
 * GiveEventReward, which marks the claim first and then picks a furniture, basket or cat path. The
 * cat path keeps its instance in _storedCatInstance until the dialogue is dismissed. Managers
 * injected as IfBound may be absent, so they are tested before use.
 */
#include "shell/economy/item_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "shell/app/event_parameters.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_rarity_helper.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/cat_inventory_ui.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/membership/plush_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

namespace {

// Keys are compared whole with the part of an id before its last underscore, not as the start of
// the id. "I_ST_C1" is looked up as "I_ST" and found; an id with one more underscore after that
// would be looked up as "I_ST_C1" and missed.
constexpr std::pair<std::string_view, ItemType> _itemPrefixLookup[]{
    {"CAT", ItemType::Cats},
    {"FURN", ItemType::Furniture},
    {"I_UP", ItemType::UpgradeItem},
    {"I_ST", ItemType::UpgradeItem},
    {"I_TRAIT", ItemType::UpgradeItem},
    {"I_RARITY", ItemType::UpgradeItem},
    {"Plush", ItemType::PlushSubscription},
    {"BASK", ItemType::Delivery},
    {"EVBOOST", ItemType::EventBooster},
};

// "FC" and "Tokens" are two spellings of one currency. The comparison is exact, so case matters.
constexpr std::pair<std::string_view, Currency> _currencyPrefixLookup[]{
    {"HC", Currency::HC},         {"SC", Currency::SC},
    {"FC", Currency::Tokens},     {"Tokens", Currency::Tokens},
    {"Hearts", Currency::Hearts}, {"CatHearts", Currency::CatHearts},
    {"XP", Currency::XP},         {"EC", Currency::EventCurrency},
};

template <class Value, std::size_t Size>
std::optional<Value> Find(const std::pair<std::string_view, Value> (&table)[Size], std::string_view key) {
    // A linear search in which the first equal key wins. A miss is an empty optional, because each
    // value of the enum could be a real answer.
    for (const auto& [name, value] : table) {
        if (name == key) return value;
    }
    return std::nullopt;
}

std::optional<ItemType> TypeOfPrefix(std::string_view prefix) {
    return Find(_itemPrefixLookup, prefix);
}

std::optional<Currency> CurrencyOfKey(std::string_view key) {
    return Find(_currencyPrefixLookup, key);
}

/// The part before the last underscore, and the part after it.
std::pair<std::string, std::string> SplitID(const std::string& id) {
    const auto last = id.rfind('_');
    // An id without an underscore is all prefix. This is how bare keys such as "HC" or "Plush"
    // still match their tables.
    if (last == std::string::npos) return {id, ""};
    return {id.substr(0, last), id.substr(last + 1)};
}

// An empty Count means that a count was written but could not be read, which callers must keep
// apart from a missing one.
struct Code {
    std::string ID;
    std::optional<int> Count;
};

/// A count that is missing is 1; one that is not a whole number is none.
Code ParseCode(const std::string& code) {
    const auto parts = Strings::Split(code, ':');
    // "HC:10" gives HC and 10, "HC" gives HC and 1, and "HC:x" gives HC and no count. Parts after
    // the second are ignored.
    return {parts[0], parts.size() > 1 ? Strings::ParseInt(parts[1]) : std::optional(1)};
}

void WarnNothingGiven(std::string_view id) {
    Log::Warning("No item could be given for id: {0}", id);
}

}  // namespace

// Reading codes

ItemType ItemManager::GetItemTypeForID(const std::string& id) {
    // Item prefixes are tried before currency keys. KittenCurrency only fills in for a key that
    // was not found: it has no case below, so an unknown id comes out as GenericCurrency, and
    // callers cannot tell it from a currency such as XP by the type alone.
    if (const auto type = TypeOfPrefix(SplitID(id).first)) return *type;
    switch (CurrencyOfKey(SplitID(id).first).value_or(Currency::KittenCurrency)) {
        case Currency::HC: return ItemType::HC;
        case Currency::SC: return ItemType::SC;
        case Currency::Tokens: return ItemType::FC;
        case Currency::CatHearts: return ItemType::CatHearts;
        default: return ItemType::GenericCurrency;
    }
}

bool ItemManager::ItemIDIsForStationUpgradeItem(const std::string& id) {
    return SplitID(id).first == "I_ST";
}

// Reads a code without granting it. A rarity code draws at random here, so reading the same code
// twice can give different items; whoever shows a reward and then grants it must use one and the
// same list.
std::optional<ItemInfoList> ItemManager::CreateGiftItemInstanceList(const std::string& code) {
    const auto [id, count] = ParseCode(code);
    if (!count) {
        Log::Warning("The count of item code {0} is not a whole number", code);
        return std::nullopt;
    }
    // Currencies and rarities are matched on the whole id and come before the prefixes. A currency
    // always becomes GenericCurrency with its Currency set, never ItemType::HC or SC, which
    // CanGrant would refuse.
    if (const auto currency = CurrencyOfKey(id)) return ItemInfoList{ItemInfoInstance(*currency, *count)};
    if (ItemRarityHelper::IsValidRarity(id))
        return GetRandomCatUpgradeItemFromRarity(ItemRarityHelper::GetRarityFromString(id), *count, true);

    const auto [prefix, suffix] = SplitID(id);
    const auto type = TypeOfPrefix(prefix);
    if (!type) {
        WarnNothingGiven(id);
        return std::nullopt;
    }
    // Only the prefix has been checked by now; whether a row with this id exists is left to
    // CanGrant. "BASK_X" keeps just "X", while other kinds keep the whole id, which is the key of
    // their tables.
    return ItemInfoList{ItemInfoInstance(*type, *type == ItemType::Delivery ? suffix : id, *count)};
}

// Keeps the order of the codes and does not merge: two codes for the same item stay two entries.
ItemInfoList ItemManager::CreateGiftItemInstanceListForAllContents(const std::vector<std::string>& codes) {
    ItemInfoList all;
    for (const std::string& code : codes) {
        if (const auto items = CreateGiftItemInstanceList(code)) all.insert(all.end(), items->begin(), items->end());
    }
    return all;
}

// Granting

std::optional<ItemInfoList> ItemManager::GiveItem(const std::string& code) {
    auto items = CreateGiftItemInstanceList(code);
    if (!items) return std::nullopt;
    ItemInfoList given;
    for (ItemInfoInstance& item : *items) {
        // The item is passed by reference and copied only after the grant, so the returned count
        // already includes the modifiers. A refused item is left out while the rest are still
        // given.
        if (GiveItem(item, true)) given.push_back(item);
    }
    if (given.empty()) return std::nullopt;
    return given;
}

// Codes come from data, mail and the server, so a grant is checked against the tables before anything is made of it.
bool ItemManager::CanGrant(const ItemInfoInstance& item) const {
    // Stops zero and negative counts, so a code such as "HC:-5" cannot be used to take something
    // away.
    if (item.Quantity < 1) return false;
    switch (item.ItemType) {
        case ItemType::Cats: return _dataManager->CatsDB.ContainsID(item.ItemID);
        case ItemType::Furniture: return _dataManager->FurnitureDB.ContainsID(item.ItemID);
        case ItemType::UpgradeItem: return _dataManager->UpgradeItemDB.ContainsID(item.ItemID);
        case ItemType::GenericCurrency:
        case ItemType::PlushSubscription: return true;
        // Baskets, event boosters and the single-currency types are not granted on this path.
        // Basket rewards of events go through GiveBasketEventReward instead.
        default: return false;
    }
}

bool ItemManager::GiveItem(ItemInfoInstance& item, bool shouldAccountForCurrencyModifiers) {
    if (!CanGrant(item)) {
        WarnNothingGiven(item.ItemType == ItemType::GenericCurrency ? EnumName(item.Currency) : item.ItemID);
        return false;
    }
    // Where an optional manager is not bound, the case returns false without a warning, and the
    // item is missing from the list that GiveItem returns for its code.
    switch (item.ItemType) {
        case ItemType::Cats:
            if (!_catManager) return false;
            _catManager->CreateCatInWorldFromID(item.ItemID);
            return true;
        case ItemType::Furniture:
            if (!_furnitureManager) return false;
            _furnitureManager->GiveFurniture(item.ItemID, item.Quantity);
            return true;
        case ItemType::GenericCurrency: {
            // Both modifiers are multiplied before the one rounding, and an absent manager counts
            // as 1. A count of 10 with modifiers 1.5 and 2 becomes 30, written back into the
            // caller's item.
            if (shouldAccountForCurrencyModifiers) {
                const float eventModifier =
                    _igEventManager ? _igEventManager->GetModifierForCurrency(item.Currency) : 1.0f;
                const float boostModifier =
                    _boostManager ? _boostManager->GetActiveModifierForCurrency(item.Currency) : 1.0f;
                item.Quantity = Math::RoundToInt(eventModifier * boostModifier * static_cast<float>(item.Quantity));
            }
            // The wallet has the last word: a refused transaction makes the whole grant false.
            return _inventoryManager->ModifyCurrency(item.Currency, item.Quantity)->TransactionSuccessful;
        }
        case ItemType::UpgradeItem: return GiveCatUpgradeItem(item.ItemID, item.Quantity).has_value();
        case ItemType::PlushSubscription:
            if (!_plushManager) return false;
            // For a membership the quantity is a number of days.
            _plushManager->AppendDaysToPlush(item.Quantity);
            return true;
        default: return false;
    }
}

std::optional<ItemInfoInstance> ItemManager::GiveCatUpgradeItem(const std::string& id, int amount) {
    const auto item = _dataManager->UpgradeItemDB.GetByID(id);
    // The row is looked up again because this method can also be called directly, without CanGrant
    // before it. Past this point the item is never null, which GiveCatUpgradeItemsFromReward
    // needs, since it reads the item's ID unchecked.
    if (amount == 0 || !item) {
        Log::Warning("No item given for code {0}", id);
        return std::nullopt;
    }
    return GiveCatUpgradeItemsFromReward(item, amount);
}

ItemInfoInstance ItemManager::GiveCatUpgradeItemsFromReward(const std::shared_ptr<UpgradeItemData>& item, int amount) {
    _inventoryManager->ModifyItem(item, amount);
    return {ItemType::UpgradeItem, item->ID, amount};
}

// Random upgrade items

std::vector<std::shared_ptr<UpgradeItemData>> ItemManager::GetAvailableCatUpgradeItems() {
    const auto& items = _dataManager->UpgradeItemDB;
    std::vector<std::shared_ptr<UpgradeItemData>> available;
    // Adds an item once, even when several cats use it, and skips ids without a row. Rows are
    // compared by pointer, not by id.
    const auto add = [&](const std::string& id) {
        const auto item = items.GetByID(id);
        if (item && std::ranges::find(available, item) == available.end()) available.push_back(item);
    };
    bool anyAdopted = false;
    for (const auto& cat : _worldManager->GetAllCats()) {
        // Level 0 marks a cat that is not adopted yet.
        if (cat->Level <= 0) continue;
        anyAdopted = true;
        if (const auto data = _dataManager->CatsDB.GetByID(cat->ItemID)) {
            add(data->UpgradeItem1);
            add(data->UpgradeItem2);
        }
    }
    // Tests for adopted cats, not for an empty list: if adopted cats exist but their items have no
    // rows, the list stays empty and callers must cope with that.
    if (!anyAdopted) add("I_TRAIT_0");
    return available;
}

std::vector<std::shared_ptr<UpgradeItemData>> ItemManager::GetAvailableCatUpgradeItemsOfRarity(
    const std::vector<ItemRarity>& rarities) {
    auto available = GetAvailableCatUpgradeItems();
    std::erase_if(available,
                  [&](const auto& item) { return std::ranges::find(rarities, item->Rarity) == rarities.end(); });
    return available;
}

// Draws items until the amount is used up, then merges equal ones. With chunks, a large amount is
// spread over several draws; without them, a single draw takes it all. An amount of 0 or less
// gives an empty list.
ItemInfoList ItemManager::GetRandomCatUpgradeItemFromRarity(ItemRarity rarity, int amount, bool useChunks) {
    constexpr int minChunkSize = 2, maxChunkSize = 4;  // The top is never drawn.
    constexpr int rarityCount = static_cast<int>(ItemRarity::CommonTrait) + 1;
    ItemInfoList drawn;
    while (amount > 0) {
        // Taking the smaller of 4 and the amount as the excluded top keeps a chunk below what is
        // left. From 3 the chunk is 2 and then 1 remains; from 4 it is 2 or 3. A remainder of 1 or
        // 2 is given whole.
        const int chunk =
            useChunks && amount >= 3 ? Random::Range(minChunkSize, std::min(maxChunkSize, amount)) : amount;
        // Down the rarities, round from the commonest to the rarest, until the cats have an item of one.
        std::shared_ptr<UpgradeItemData> item;
        ItemRarity searched = rarity;
        // Downgrade goes round in a circle, so the bound on the tries is what ends the search when
        // the cats have no items at all. It holds as long as CommonTrait is the last rarity in the
        // enum. Each chunk starts again from the rarity asked for.
        for (int tries = 0; tries < rarityCount && !item; ++tries) {
            item = ListExtensions::RandomItem(GetAvailableCatUpgradeItemsOfRarity({searched}));
            searched = ItemRarityHelper::Downgrade(searched);
        }
        if (!item) {
            Log::Warning("There is no upgrade item to give");
            break;
        }
        drawn.emplace_back(ItemType::UpgradeItem, item->ID, chunk);
        amount -= chunk;
    }

    ItemInfoList merged;
    // Adds up chunks that hit the same item, in the order of first appearance: draws of 2 A, 3 B
    // and 2 A become 4 A and 3 B.
    for (const ItemInfoInstance& item : drawn) {
        const auto same = std::ranges::find(merged, item.ItemID, &ItemInfoInstance::ItemID);
        if (same != merged.end())
            same->Quantity += item.Quantity;
        else
            merged.push_back(item);
    }
    return merged;
}

// Event tiers

void ItemManager::GiveEventReward(int rewardIndex, bool isSuccessivePlaythrough, bool showAnimation) {
    if (!_igEventManager || !_igEventManager->CanPlayerReceiveReward(rewardIndex)) return;
    const auto row = _igEventManager->ActiveIGEvent;
    const std::vector<std::string> rewards = row->TierRewards();
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size())) return;
    const std::string& id = rewards[rewardIndex];
    // The claim is recorded before anything is given, so it stands whatever the branches below
    // manage to give.
    _igEventManager->MarkRewardClaimed(rewardIndex, id);
    // The marks are searched anywhere in the id and the first match wins, so an id should carry
    // only one of the three.
    if (id.find("FURN") != std::string::npos) {
        GiveFurnitureEventReward(id);
    } else if (id.find("BASK") != std::string::npos) {
        GiveBasketEventReward(id, showAnimation);
    } else if (id.find("CAT") != std::string::npos) {
        GiveCatReward(id);
    }
    if (_statisticsManager) {
        EventParameters parameters;
        parameters["GoalIndex"] = std::to_string(rewardIndex);
        parameters["IsSuccessivePlaythrough"] = isSuccessivePlaythrough ? "True" : "False";
        // The row was fetched before the grants, so the event reported is the one whose tier was
        // claimed.
        parameters["EventID"] = row->ID;
        _statisticsManager->SendEvent(TrackedEvent::EventGoalReached, parameters);
    }
}

void ItemManager::GiveFurnitureEventReward(const std::string& id) {
    GiveItem(id);
    if (_modalDialogueManager) {
        _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
            _localizationManager->GetString("EVENT_DIALOG_REWARD_TITLE"),
            _localizationManager->GetString("EVENT_DIALOG_REWARD_DESC"), false, ModalDialogueType::Notification,
            nullptr, "", EventDialogueSeconds);
    }
    // The dialogue above has no callback, so the event manager is told at once and does not wait
    // for the player to close it.
    _igEventManager->HandlePlayerClaimedReward();
}

// The event manager hears of the claim when the basket's reward panel closes.
void ItemManager::GiveBasketEventReward(const std::string& id, bool showAnimation) {
    if (!_deliveryManager) return;
    const std::size_t underscore = id.rfind('_');
    // An id without an underscore is taken whole as the basket's code. SplitID would return an
    // empty suffix for it.
    const std::string basket = underscore == std::string::npos ? id : id.substr(underscore + 1);
    if (const auto delivery = _deliveryManager->GetInstantBasket(basket, true)) {
        _deliveryManager->OpenEarnedDeliveryInstance(delivery, showAnimation);
    }
}

void ItemManager::GiveCatReward(const std::string& id) {
    if (_worldManager->HasPlayerUnlockedCat(id)) {
        // Returns without reporting the claim here, since a basket's claim is reported when its
        // panel closes.
        GiveBasketEventReward(_igEventManager->ActiveIGEvent->ReplacementReward, true);
        return;
    }
    const auto row = _dataManager->CatsDB.GetByID(id);
    if (!row || !_catManager) {
        WarnNothingGiven(id);
        return;
    }
    _storedCatInstance = std::make_shared<CatInstance>(row);
    // Level 0 would count as not adopted, and the cat's items would then be missing from
    // GetAvailableCatUpgradeItems.
    if (_storedCatInstance->Level == 0) _storedCatInstance->Level = 1;
    _catManager->CreateCatFromInstance(_storedCatInstance);
    if (_modalDialogueManager) {
        // The cat's own name key: its row names it.
        const std::string description = Format(_localizationManager->GetString("CAT_CLAIMED_DESCRIPTION"),
                                               _localizationManager->GetString(row->Name));
        _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
            _localizationManager->GetString("CAT_CLAIMED_TITLE"), description, false, ModalDialogueType::Notification,
            {this, [this] { HandleCatDialogueDismissed(); }}, "", EventDialogueSeconds);
    }
    GiveItem(id);
    _igEventManager->HandlePlayerClaimedReward();
}

void ItemManager::HandleCatDialogueDismissed() {
    if (_menuManager && _storedCatInstance) _menuManager->OpenCatDetail(_storedCatInstance);
    if (_catInventoryUIController) _catInventoryUIController->RefreshCards();
    // Released only after the detail screen has been opened with it. A further dismissal then
    // finds no cat and opens nothing.
    _storedCatInstance = nullptr;
    if (_catInfoUIController) _catInfoUIController->TriggerAlternateCatUpgradeFeedbackInUIBehaviour();
}

// Old saves

void ItemManager::ConvertOldItemsToPersonalityItems() {
    Log::Info("Converting Old Items");
    // A reference into the live inventory: the erasing below changes the player's counts directly.
    auto& counts = _worldManager->GetInventory()->UpgradeItemsDictionary;
    std::int64_t old = 0;
    std::vector<std::string> oldIDs;
    for (const auto& [id, count] : counts) {
        if (!Strings::Contains(id, "I_UP")) continue;
        old += count;
        // The ids are collected first because erasing from the dictionary inside this loop would
        // invalidate its iterator.
        oldIDs.push_back(id);
    }
    // Once the old items are erased, another run ends here, so converting twice does not pay
    // twice.
    if (old == 0) return;
    for (const std::string& id : oldIDs) counts.erase(id);

    // The old items are worth less than the new ones, and mostly become trait items.
    const float base = static_cast<float>(old) * 0.3f;
    // With 100 old items, base is about 30 and rare is 2.1 rounded up to 3. The shares are then 28
    // trait items and 2, 1, 1, 1 and 1 of C, U, R, E and L, 34 in all. Because every share is
    // rounded up, even a single old item yields one of each.
    const float rare = std::ceil(base * 0.07f);
    const std::pair<const char*, int> shares[]{
        {"TRAIT", Math::CeilToInt(base * 0.93f)}, {"C", Math::CeilToInt(rare * 0.4f)},
        {"U", Math::CeilToInt(rare * 0.28f)},     {"R", Math::CeilToInt(rare * 0.2f)},
        {"E", Math::CeilToInt(rare * 0.09f)},     {"L", Math::CeilToInt(rare * 0.03f)},
    };
    std::vector<UpgradeItemProxy> items;
    for (const auto& [code, count] : shares) {
        // Drawn through the reward codes, so the new items suit the cats the player has adopted.
        // An id can occur twice in the list, when a rarity the cats lack falls to another one.
        for (const auto& item : CreateGiftItemInstanceList(Format("{0}:{1}", code, count)).value_or(ItemInfoList()))
            items.push_back({item.ItemID, item.Quantity});
    }
    _inventoryManager->ModifyItems(items);
    if (_modalDialogueManager) {
        _modalDialogueManager->CreateNotificationDialogue("DIALOG_CONVERT_ITEMS_TITLE", "DIALOG_CONVERT_ITEMS_DESC",
                                                          false, {});
    }
}

// Names and values

std::string ItemManager::GetItemNameFromItemID(const std::string& id) const {
    if (id.empty()) return "";
    // Expects an id without a count: "HC" matches, "HC:10" does not. Event currency is passed
    // over.
    if (const auto currency = CurrencyOfKey(id); currency && *currency != Currency::EventCurrency)
        return _localizationManager->GetString(ResourceManager::GetLocalizationKeyForCurrency(*currency));

    std::string key;
    switch (GetItemTypeForID(id)) {
        case ItemType::Cats:
            if (const auto cat = _dataManager->CatsDB.GetByID(id)) key = cat->Name;
            break;
        case ItemType::Furniture:
            if (const auto furniture = _dataManager->FurnitureDB.GetByID(id)) key = furniture->Name;
            break;
        case ItemType::UpgradeItem:
            if (const auto item = _dataManager->UpgradeItemDB.GetByID(id)) key = item->Name;
            break;
        default: break;
    }
    // Reached both for an id without a row and for a kind that has no names here, such as a
    // basket.
    if (key.empty()) {
        WarnNothingGiven(id);
        return "Name not found";
    }
    return _localizationManager->GetString(key);
}

std::string ItemManager::GetItemDescFromItemID(const std::string& code) const {
    const auto [id, count] = ParseCode(code);
    // Unlike the name lookup, this takes a full code, so "HC:10" reads as 10 and the currency's
    // name. Outside currencies the count is not used.
    if (const auto currency = CurrencyOfKey(id); currency && *currency != Currency::EventCurrency && count) {
        return Format("{0} {1}", *count,
                      _localizationManager->GetString(ResourceManager::GetLocalizationKeyForCurrency(*currency)));
    }
    switch (GetItemTypeForID(id)) {
        case ItemType::Cats:
            if (const auto cat = _dataManager->CatsDB.GetByID(id)) {
                return Format(_localizationManager->GetString("CAT_AS_EVENT_REWARD"),
                              _localizationManager->GetString(cat->Name));
            }
            break;
        case ItemType::Furniture: return _localizationManager->GetString("SHOP_PACK_DESCRIPTION_FURNITURE");
        case ItemType::UpgradeItem: return _localizationManager->GetString("REWARD_ITEM_DESCRIPTION");
        case ItemType::PlushSubscription: return _localizationManager->GetString("MEMBER_NO_DESCRIPTION");
        default: break;
    }
    WarnNothingGiven(id);
    return "Description not found";
}

float ItemManager::GetHCValueOfItem(const std::string& id) const {
    // Splits at every underscore, unlike SplitID, so all upgrade items share the kind "I" and the
    // second part tells station items apart.
    const auto parts = Strings::Split(id, '_');
    const std::string& kind = parts[0];
    if (kind == "HC") return 1;
    if (kind == "SC") return 0.125f;
    if (kind == "Tokens" || kind == "FC") return 0.025f;
    if (kind == "CAT") return 750;
    if (kind == "EVBOOST") return 375;
    // Furniture is priced in tokens.
    if (const auto furniture = kind == "FURN" ? _dataManager->FurnitureDB.GetByID(id) : nullptr)
        return static_cast<float>(furniture->Cost) * 0.025f;
    // Station items have their base price in HC, the others in SC, converted at the SC rate above:
    // a base price of 80 is worth 80 HC for the former and 10 HC for the latter.
    if (const auto item = kind == "I" ? _dataManager->UpgradeItemDB.GetByID(id) : nullptr)
        return parts.size() > 1 && parts[1] == "ST" ? static_cast<float>(item->BasePrice)
                                                    : static_cast<float>(item->BasePrice) * 0.125f;
    // Whatever has no rate, XP for instance, counts as 0 and so adds nothing to a pack.
    Log::Warning("GetHCValueOfItem: Didn't find value for item: {0}", id);
    return 0;
}

float ItemManager::GetHCValueOfPack(const ItemInfoList& items) const {
    float value = 0;
    for (const ItemInfoInstance& item : items) {
        // Currency items have no ItemID, so the name of the currency serves as the key. A pack of
        // 10 HC, 80 SC and one cat is worth 10 + 10 + 750 = 770.
        const std::string id = item.ItemType == ItemType::GenericCurrency ? EnumName(item.Currency) : item.ItemID;
        value += GetHCValueOfItem(id) * static_cast<float>(item.Quantity);
    }
    return value;
}

float ItemManager::GetRoundedUSDValueOfHC(int hcAmount) {
    // Integer division drops the remainder, so the value is rounded down: 60 HC give 2 dollars and
    // 24 HC give 0.
    const int wholeDollars = hcAmount / HC_FOR_ONE_USDOLLAR;
    return static_cast<float>(wholeDollars);
}

}  // namespace Purrlane
