// The part of `ResourceManager` that says which text key, sound or rig belongs to a thing.

#include "customers/looks/region.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/rig/rig_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "shell/app/audio_event.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/offers/shop_pack_type.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {
namespace {

/// The rigs of the toys, below `content/rigs`. The bee and the butterfly share one.
constexpr std::pair<std::string_view, std::string_view> FurnitureRigs[] = {
    {"FURN_122", "toy_tv"},        {"FURN_123", "toy_box"},       {"FURN_124", "toy_butterfly"},
    {"FURN_161", "toy_butterfly"}, {"FURN_173", "toy_fireplace"}, {"FURN_185", "toy_fishbowl"},
    {"FURN_186", "toy_heater"},    {"FURN_198", "toy_chest"},     {"FURN_219", "toy_record_player"},
    {"FURN_220", "toy_fountain"},
};

// The Name column serves as the text key, not the words a player reads. The row is null for an id
// the table lacks, so it is tested before use, and such an id gives an empty string rather than an
// error.
template <class Row>
std::string NameOf(const DataProvider<Row>& table, std::string_view id) {
    const auto row = table.GetByID(id);
    return row ? row->Name : "";
}

}  // namespace

// The path must bring its own closing slash, as nothing is put between it and the name: "Hats/"
// with "Red" gives "Hats-Red", while "Hats" with "Red" gives "HatsRed".
std::string ResourceManager::GetCustomerPartBundleID(Name path, Name name) {
    return Strings::Replace(path, "/", "-") + name;
}

AudioEvent ResourceManager::GetAudioEventFromCollectCurrency(Currency currency) {
    switch (currency) {
        case Currency::HC: return AudioEvent::CollectHC;
        case Currency::SC: return AudioEvent::CollectSC;
        case Currency::Tokens: return AudioEvent::CollectTokens;
        // Currencies with no case above, such as Hearts and XP, end here.
        default: return AudioEvent::NONE;
    }
}

ShopPackType ResourceManager::GetShopPackTypeFromCurrency(Currency currency) {
    if (currency == Currency::Tokens) return ShopPackType::Tokens;
    // Anything that is neither Tokens nor SC becomes VirirOzav, so Hearts or XP yields that type
    // and not an error.
    return currency == Currency::SC ? ShopPackType::Fish : ShopPackType::VirirOzav;
}

std::string ResourceManager::GetLocalizationKeyForCurrency(Currency currency) {
    switch (currency) {
        case Currency::HC: return "HC_PLURAL";
        case Currency::SC: return "FISH_PLURAL";
        case Currency::Tokens: return "TOKEN_PLURAL";
        case Currency::Hearts: return "HEART_PLURAL";
        case Currency::XP: return "XP_PLURAL";
        case Currency::CatHearts: return "CATHEART_PLURAL";
        case Currency::RealCurrency:
            throw std::invalid_argument("Can't convert real currency type to localisation key.");
        // EventCurrency lands here and gets an empty key, where RealCurrency above throws.
        default: return "";
    }
}

// The id matters only for cats, furniture, upgrade items and deliveries; the other types ignore
// it. The item type FC stands for the currency Tokens.
std::string ResourceManager::GetLocalizationKeyForItem(Name id, ItemType type) const {
    switch (type) {
        using enum ItemType;
        case Cats: return GetLocalizationKeyForCat(id);
        case Furniture:
        case FurnitureStorage: return GetLocalizationKeyForFurniture(id);
        case UpgradeItem: return GetLocalizationKeyForCatUpgradeItem(id);
        case HC: return GetLocalizationKeyForCurrency(Currency::HC);
        case SC: return GetLocalizationKeyForCurrency(Currency::SC);
        case FC: return GetLocalizationKeyForCurrency(Currency::Tokens);
        case Delivery: return GetLocalizationKeyFoDelivery(id);
        case EventBooster: return "EVENT_PACK_SHORT_DESCRIPTION";
        default: return "";
    }
}

// An empty id marks a plain currency, and the type is then not looked at, so RealCurrency with an
// empty id throws. With an id the currency is ignored: type FC beside currency SC still gives
// TOKEN_PLURAL.
std::string ResourceManager::GetLocalizationKeyForItemOrCurrency(Name id, ItemType type, Currency currency) const {
    return id.empty() ? GetLocalizationKeyForCurrency(currency) : GetLocalizationKeyForItem(id, type);
}

std::string ResourceManager::GetLocalizationKeyForCat(Name id) const {
    return NameOf(_dataManager->CatsDB, id);
}

std::string ResourceManager::GetLocalizationKeyForFurniture(Name id) const {
    return NameOf(_dataManager->FurnitureDB, id);
}

std::string ResourceManager::GetLocalizationKeyForCatUpgradeItem(Name id) const {
    return NameOf(_dataManager->UpgradeItemDB, id);
}

std::string ResourceManager::GetLocalizationKeyFromBasketRarity(int rarity) {
    switch (rarity) {
        case 2: return "DELIVERY_BASKET_GOOD";
        case 3: return "DELIVERY_BASKET_GREAT";
        case 4: return "DELIVERY_BASKET_HUGE";
        case 5: return "DELIVERY_BASKET_AMAZING";
        // Rarity 1 comes here, and so does the 0 that RarityOfBasket gives for an unknown basket,
        // so a mistyped basket id still gets a usable key.
        default: return "DELIVERY_BASKET_BASIC";
    }
}

// The key is made from the enumerator's own name, so renaming an enumerator also changes the text
// key that must exist for it.
std::string ResourceManager::GetLocalizationKeyFromRarity(ItemRarity rarity) {
    return Strings::ToUpper(EnumName(rarity));
}

std::string ResourceManager::GetLocalizationKeyFromCatTrait(CatTrait trait) {
    return "CAT_TRAIT_" + Strings::ToUpper(EnumName(trait));
}

std::string ResourceManager::GetLocalizationKeyFromEthnicity(Region region) {
    // Built from the enumerator's name, as the trait keys are, under a prefix of its own.
    return "COUNTRY_" + Strings::ToUpper(EnumName(region));
}

std::shared_ptr<const RigData> ResourceManager::GetInteractiveFurnitureSkeletonDataAsset(Name furnitureID) {
    // The first match wins: FURN_161 passes three entries and loads toy_butterfly from the fourth.
    // No load is tried for an id outside the list.
    for (const auto& [id, path] : FurnitureRigs) {
        if (id == furnitureID) return RigData::Load(std::string(path));
    }
    return nullptr;
}

}  // namespace Purrlane
