/*
 * Checks the shop's tables against each other and against the constants below, and writes each
 * broken rule into the report without changing a table. The four checks run one after another and
 * share only the loaded data and the report. A problem is filed under the table and row set last,
 * so each check calls Each or At before its first Need. Rules about a single row run inside Each,
 * while counts and gaps can be judged only once the rows have been walked.
 */
#include "foundation/data/shop_checks.h"

#include <map>
#include <set>

#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

constexpr const char* Packs = "ShopPackData";
/// The daily upgrade slots: two of trait items, one of common and uncommon, one of the rarer items.
constexpr std::size_t ItemSlots = 4;
/// Rotation furniture is chosen as if the player were at least at this level.
constexpr int FurnitureSlotLevel = 4;
/// The tutorial runs until about this level; a starter pack before it would interrupt it.
constexpr float StarterMinLevel = 4;
/// The booster packs stand for events of three, four and five days, in that order.
constexpr std::size_t EventPackLengths = 3;
/// Ids that the developers' buttons name.
constexpr std::string_view NamedCats[] = {"CAT_003", "CAT_032"};
constexpr std::string_view NamedFurniture[] = {"FURN_018", "FURN_021"};
/// Every currency an item code can name, and those whose counters a bought pack's coins can fly to.
constexpr std::string_view CurrencyCodes[] = {"HC", "SC", "FC", "Tokens", "Hearts", "CatHearts", "XP", "EC"};
constexpr std::string_view PackCurrencyCodes[] = {"HC", "SC", "Tokens", "XP"};
// Compared with the pack's contents as a whole vector, so the order and the amounts count too: the
// same five entries in another order are reported.
const std::vector<std::string> ClubContents = {"Plush:30", "CAT_027", "HC:100", "SC:500", "Tokens:1000"};

bool IsCurrencyPack(ShopPackType type) {
    return type == ShopPackType::VirirOzav || type == ShopPackType::Fish || type == ShopPackType::Tokens;
}

// "SC:500" gives "SC". Without a colon, find returns npos and substr keeps the whole text, so
// "CAT_027" stays as it is.
std::string CodeOf(const std::string& content) {
    return content.substr(0, content.find(':'));
}

/// What the desktop's test store charges, by product.
std::set<std::string> PricedProducts() {
    std::set<std::string> products;
    const Json list = Assets::ReadJson("store_prices.json");
    // Only the names of the members are kept, since the rule asks whether a product has an entry.
    // If Prices is absent or is no object the set stays empty, and then each SKU of a store pack
    // is reported as unpriced.
    if (const auto* prices = list.Find("Prices"); prices && prices->IsObject()) {
        for (const auto& member : prices->AsObject()) products.insert(member.Name);
    }
    return products;
}

void CheckPackRows(const DataManager& data, TableReport& report) {
    const auto priced = PricedProducts();
    // This set and tieredRows live outside the walk, because their rules compare rows with one
    // another.
    std::set<std::string> skus;
    std::map<int, int> tieredRows;
    report.Each(data.ShopPackDB, Packs, [&](const ShopPackData& pack) {
        report.NeedTexts(pack.Title, pack.Description);
        report.Need(pack.PopupType >= 0 && pack.PopupType <= 2, "PopupType is 0, 1 or 2 (pop-up only)");
        const bool store = pack.PriceCurrency == Currency::RealCurrency;
        // The equality catches both mismatches: a RealCurrency price on a pack that is no IAP, and
        // an IAP priced in another currency.
        report.Need(store == pack.IsIAP(), "a pack sold in the store has a SKU and is priced in RealCurrency");
        if (store) {
            report.Need(pack.Price > 0, "a store pack needs a price above 0");
            // Both sides must agree: no discount price and no discount SKU gives false == false,
            // which passes, while one without the other is reported.
            report.Need((pack.DiscountPrice > 0) == !pack.DiscountSKU.empty(),
                        "DiscountPrice and DiscountSKU go together, or neither is set");
            // Full and discount SKUs go into the same set, so a product may appear once in the
            // whole table, in either role.
            for (const std::string& sku : {pack.SKU, pack.DiscountSKU}) {
                // An empty DiscountSKU means there is no discount. Without this skip, the second
                // such pack would count as a duplicate of the empty text.
                if (sku.empty()) continue;
                report.Need(skus.insert(sku).second, "the product \"{0}\" is sold by another pack too", sku);
                report.Need(priced.contains(sku), "store_prices.json has no price for \"{0}\"", sku);
            }
        }
        for (const std::string& content : pack.Contents) {
            const std::string code = CodeOf(content);
            // The outer test lets codes that are no currency through, such as "CAT_027". Of the
            // currencies, "SC:500" passes, while "FC:10" is in the first list but not in the
            // second and is reported.
            if (std::ranges::find(CurrencyCodes, code) != std::end(CurrencyCodes))
                report.Need(std::ranges::find(PackCurrencyCodes, code) != std::end(PackCurrencyCodes),
                            "a pack's coins fly only to HC, SC, Tokens and XP, not {0}", content);
        }
        if (IsCurrencyPack(pack.PackType))
            report.Need(Sprite::Exists("Currencies/" + pack.ImagePath),
                        "a currency pack's ImagePath names a picture of the atlas Currencies");
        switch (pack.PackType) {
            case ShopPackType::StarterPack: {
                report.Need(pack.Duration > 0, "a starter pack is a timed offer: its Duration is above 0");
                report.Need(pack.MaxLevel > 0, "a starter pack needs a MaxLevel");
                report.Need(pack.MinLevel >= StarterMinLevel, "a starter pack waits for the tutorial's end, level {0}",
                            StarterMinLevel);
                // Bought once, it must stop being purchasable, or it would be offered again after a reload.
                const bool once = std::ranges::any_of(pack.Contents, [&](const std::string& content) {
                    const std::string code = CodeOf(content);
                    // A cat is enough by itself, but a piece of furniture must also be OneOff. A
                    // code found in neither table counts as nothing, so a pack of only "SC:500"
                    // and "HC:100" is reported.
                    if (data.CatsDB.ContainsID(code)) return true;
                    const auto piece = data.FurnitureDB.GetByID(code);
                    return piece && piece->OneOff;
                });
                report.Need(once, "a starter pack holds a cat or a one-off piece, so that it is bought only once");
                break;
            }
            case ShopPackType::TieredIAP:
                report.Need(pack.Tier >= 1, "a tiered offer belongs to a tier from 1");
                report.Need(pack.Duration > 0, "a tiered offer is a timed offer: its Duration is above 0");
                ++tieredRows[pack.Tier];
                break;
            case ShopPackType::Event:
                // The whole entry is compared here, not its code, so the booster must be listed
                // without an amount.
                report.Need(std::ranges::find(pack.Contents, "EVBOOST") != pack.Contents.end(),
                            "an event pack holds the booster, EVBOOST");
                report.Need(pack.Duration > 0, "an event pack is a timed offer: its Duration is above 0");
                break;
            // Other types have no rules of their own; the common ones above have already run for
            // them.
            default: break;
        }
    });
    report.At(Packs);
    int tier = 1;
    for (const auto& [number, rows] : tieredRows) {
        // The map walks the tiers in ascending order and the expected number rises by one per
        // entry. After a gap each later tier is therefore reported too: with tiers 1, 2, 4 and 5,
        // the 4 meets an expected 3 and the 5 an expected 4.
        report.Need(number == tier++, "the tiers of the tiered offers run from 1 without a gap, not to {0}", number);
        report.Need(rows >= 2, "tier {0} needs two tiered offers at least, so that a new one differs", number);
    }
    std::size_t eventPacks = 0;
    // The comparison adds 1 or 0. The Active flag is not asked, so inactive event packs count as
    // well.
    for (const auto& pack : data.ShopPackDB.Items) eventPacks += pack->PackType == ShopPackType::Event;
    report.Need(eventPacks >= EventPackLengths, "the event packs stand for events of 3, 4 and 5 days: 3 rows at least");
    const auto club = data.ShopPackDB.GetByID("PlushSubscription");
    // The test for a missing row comes first here and in the next rule, so nothing is read from
    // it. A missing club pack gives two problems, one from each rule.
    report.Need(
        club && club->PackType == ShopPackType::Plush && club->Active && club->IsIAP() && !club->DiscountSKU.empty(),
        "the club's pack \"PlushSubscription\" is an active Plush store pack with a SKU and a DiscountSKU");
    report.Need(club && club->Contents == ClubContents,
                "the club's pack holds Plush:30, CAT_027, HC:100, SC:500 and "
                "Tokens:1000, which the membership pays out");
}

// Every daily slot must find something to offer at any level, or it is left out.
void CheckDailySlots(const DataManager& data, TableReport& report) {
    std::size_t itemRows = 0, furnitureRows = 0;
    for (const auto& pack : data.ShopPackDB.Items) {
        itemRows += pack->PackType == ShopPackType::Item;
        furnitureRows += pack->PackType == ShopPackType::Customisation;
    }
    report.At(Packs);
    // This is an exact count, so a fifth Item row is reported just like a missing fourth one.
    report.Need(itemRows == ItemSlots, "{0} Item rows, one per daily treat slot, not {1}", ItemSlots, itemRows);
    const auto first = data.UpgradeItemDB.GetByID("I_TRAIT_0");
    report.Need(first && first->Rarity == ItemRarity::CommonTrait,
                "\"I_TRAIT_0\", offered before any cat is adopted, is a CommonTrait item");
    std::size_t pieces = 0, memberPieces = 0;
    for (const auto& piece : data.FurnitureDB.Items) {
        const bool environment =
            piece->FurnitureType == FurnitureType::WorldFloor || piece->FurnitureType == FurnitureType::WorldWall;
        // A piece counts if the rotation offers it, it is no floor or wall, and it unlocks at
        // level 4 or lower; one that unlocks at 5 is left out. Each counted piece goes into just
        // one of the two totals, so members-only pieces do not help to fill the ordinary slots.
        if (piece->ObtainMethod != FurnitureObtainMethod::ShopRotation || environment ||
            piece->LevelUnlocked > FurnitureSlotLevel)
            continue;
        (piece->IsPlushCustomisation ? memberPieces : pieces)++;
    }
    // With three Customisation rows, three ordinary pieces are enough and two are reported. More
    // pieces than slots are welcome, unlike the Item rows above.
    report.Need(pieces >= furnitureRows,
                "{0} Customisation slots need as many rotation pieces of level {1} or "
                "less, other than floors and walls; there are {2}",
                furnitureRows, FurnitureSlotLevel, pieces);
    report.Need(memberPieces >= 1, "the members' furniture slot needs a members-only rotation piece of level {0}",
                FurnitureSlotLevel);
    report.Each(data.CatsDB, "CatInfoData", [&](const CatInfoData& cat) {
        // One of the cat's two items is enough. An id without a row in the item table does not
        // count, so a cat with one unknown id can still pass through the other.
        const bool trait = std::ranges::any_of(std::array{cat.UpgradeItem1, cat.UpgradeItem2}, [&](const auto& id) {
            const auto item = data.UpgradeItemDB.GetByID(id);
            return item && item->Rarity == ItemRarity::CommonTrait;
        });
        report.Need(trait, "every cat needs a CommonTrait item, for the shop's trait slots");
    });
}

void CheckSections(const DataManager& data, TableReport& report) {
    std::set<ShopPackType> sections;
    report.Each(data.ShopSectionDB, "ShopSectionData", [&](const ShopSectionData& section) {
        // The insert fails when the type is already present, which reports the second section. The
        // set must be complete before the packs are compared with it below.
        report.Need(sections.insert(section.ShopPackType).second, "a second section for {0}", section.ShopPackType);
        for (const auto& listing : section.ShopPacks) report.NeedRow(data.ShopPackDB, listing.ID);
    });
    report.At("ShopSectionData");
    for (const auto& pack : data.ShopPackDB.Items) {
        // The club's pack is sold on its own panel, not in a section.
        if (pack->PackType == ShopPackType::Plush) continue;
        report.Need(sections.contains(pack->PackType), "no section for {0}, which the pack {1} needs", pack->PackType,
                    pack->ID);
        // Adding the type after the report keeps the problem from repeating: three packs of a type
        // without a section give one line, which names the first of them.
        sections.insert(pack->PackType);
    }
}

void CheckNamedIDs(const DataManager& data, TableReport& report) {
    report.At("CatInfoData");
    for (const auto id : NamedCats) report.NeedRow(data.CatsDB, id);
    // NeedRow does not set the file itself. Without this call a missing piece of furniture would
    // be reported under the cats' table.
    report.At("FurnitureInfoData");
    for (const auto id : NamedFurniture) report.NeedRow(data.FurnitureDB, id);
}

}  // namespace

// Each check names its own tables to the report, so the order here decides only the order of the
// problems.
void CheckShopTables(const DataManager& data, TableReport& report) {
    CheckPackRows(data, report);
    CheckDailySlots(data, report);
    CheckSections(data, report);
    CheckNamedIDs(data, report);
}

}  // namespace Purrlane
