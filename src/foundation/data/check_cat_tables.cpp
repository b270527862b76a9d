/*
 * Checks the tables about cats: the cats themselves, their upgrade items, the rows for each level
 * and the personalities. CheckCatTables runs four passes, each of which walks its table with
 * report.Each and then tests what no single row can show, such as a missing row or level. Links to
 * other tables, sprites and the cat rig's skins are followed as well. The passes only read the
 * data and add problems to the report.
 */
#include <algorithm>
#include "engine/rig/rig_data.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

// Both level tables must have exactly this many rows, so raising it calls for new rows in
// CatSessionDB and CatUpgradeDB together.
constexpr int MaxCatLevel = 10;
// The most that level 1 of the first cat may cost: a price of 5 passes and 6 is a problem.
constexpr int StartingFishCoins = 5;
constexpr std::string_view FirstCat = "CAT_003";

// Walks the cats and holds each to its id, since the ResourceTag taken from it also names the
// portrait and the rig's skin.
void CheckCats(const DataManager& data, TableReport& report) {
    const auto rig = RigData::Load("cat");
    // Taken once before the walk, so the list is not asked for again for each cat.
    const std::vector<std::string> skins = rig->SkinNames();
    report.Each(data.CatsDB, "CatInfoData", [&](const CatInfoData& cat) {
        // The tag keeps its leading zeros: CAT_003 needs "003", because "3" would give "CAT_3" and
        // fail.
        report.Need(cat.ID == "CAT_" + cat.ResourceTag && Strings::ParseInt(cat.ResourceTag),
                    "the ResourceTag must be the number in the id");
        report.Need(!cat.Traits.empty(), "has no trait");
        // A count of 1 means the rarity is in the list; any enum value outside CommonToLegendary
        // counts 0.
        report.Need(std::ranges::count(CommonToLegendary, cat.Rarity) == 1, "the rarity must be Common to Legendary");
        report.Need(cat.UpgradeItem1 != cat.UpgradeItem2, "its two upgrade items must differ");
        report.NeedRow(data.UpgradeItemDB, cat.UpgradeItem1);
        report.NeedRow(data.UpgradeItemDB, cat.UpgradeItem2);
        report.NeedTexts(cat.Name, cat.Description, cat.Species, cat.HairType);
        report.NeedSprite("CatPortraits/" + cat.ResourceTag);
        report.Need(std::ranges::count(skins, cat.ResourceTag) == 1, "the cat rig has no skin \"{0}\"",
                    cat.ResourceTag);
        // The rules from here on bind only the first cat. The empty test must stand before
        // Traits[0], which has no element to read otherwise, and Friendly must be the first trait,
        // not just one of them.
        if (cat.ID != FirstCat) return;
        report.Need(cat.IsActiveStatus == ActiveStatus::Active && cat.ObtainMethod == CatObtainMethod::Default &&
                        !cat.Traits.empty() && cat.Traits[0] == CatTrait::Friendly,
                    "the first cat must be Active, Default and Friendly");
    });
    // The walk above sees only rows that exist, so a deleted cat would go unnoticed without this.
    // It also makes sure that the first cat's own rules were tried at all.
    for (const char* id : {"CAT_003", "CAT_010", "CAT_027", "CAT_032"}) report.NeedRow(data.CatsDB, id);
}

void CheckUpgradeItems(const DataManager& data, TableReport& report) {
    report.Each(data.UpgradeItemDB, "UpgradeItemData", [&](const UpgradeItemData& item) {
        // Everything before the last underscore: "I_TRAIT_0" gives "I_TRAIT". A second underscore
        // in the suffix, as in "I_ST_A_1", leaves "I_ST_A" and fails. An id with no underscore
        // stays whole and fails too.
        const std::string prefix = item.ID.substr(0, item.ID.rfind('_'));
        report.Need(prefix == "I_TRAIT" || prefix == "I_RARITY" || prefix == "I_ST",
                    "the id must be I_TRAIT_, I_RARITY_ or I_ST_ and a suffix without an underscore");
        report.Need(item.BasePrice > 0 && item.SalePrice > 0, "its prices must be above 0");
        // Reads as "if it is a station item, then Chance is above 0"; other items pass whatever
        // their Chance.
        report.Need(prefix != "I_ST" || item.Chance > 0, "a station item's Chance must be above 0");
        report.NeedTexts(item.Name, item.Description);
        report.NeedSprite("Items/" + item.ID);
    });
    report.NeedRow(data.UpgradeItemDB, "I_TRAIT_0");
    for (const auto& [rarity, id] : CatStationUpgradeData::ItemsForRarities) report.NeedRow(data.UpgradeItemDB, id);
}

// Compares each row's level with a running count that starts at 1. Levels 1, 2, 2 fail at the
// third row, where 3 is due, so gaps, duplicates and wrong order are all caught. The size test is
// still needed, as rows 1 to 9 would match the count to the end. The message names no table, so
// callers run it right after the walk over that table.
template <class Row>
void NeedEveryLevel(const DataProvider<Row>& table, TableReport& report) {
    bool isComplete = std::ssize(table.Items) == MaxCatLevel;
    for (int level = 0; const auto& row : table.Items) isComplete &= row->Level == ++level;
    report.Need(isComplete, "needs exactly the levels 1 to {0}, in order", MaxCatLevel);
}

void CheckCatLevels(const DataManager& data, TableReport& report) {
    report.Each(data.CatSessionDB, "CatSessionData", [&](const CatSessionData& row) {
        for (const ItemRarity rarity : CommonToLegendary) {
            report.Need(row.GetSessionTimeForRarity(rarity) > TimeSpan() && row.GetHeartsForRarity(rarity) > 0,
                        "the {0} time and hearts must be above 0", rarity);
        }
    });
    NeedEveryLevel(data.CatSessionDB, report);

    // May be null when the table lacks the first cat. The price test below then passes, as
    // CheckCats has told the missing row.
    const auto firstCat = data.CatsDB.GetByID(FirstCat);
    report.Each(data.CatUpgradeDB, "CatUpgradeData", [&](const CatUpgradeData& row) {
        // The progress bars divide by these.
        for (const ItemRarity rarity : CommonToLegendary) {
            // The smallest of the three is above 0 only if all are, so one test and one message
            // per rarity cover them.
            report.Need(std::min({row.GetFirstItemsRequired(rarity), row.GetSecondItemsRequired(rarity),
                                  row.GetHeartsRequired(rarity)}) > 0,
                        "the {0} items and hearts must be above 0", rarity);
        }
        report.Need(row.Level != 1 || !firstCat || row.GetSCRequired(firstCat->Rarity) <= StartingFishCoins,
                    "a new player cannot afford the first cat");
    });
    NeedEveryLevel(data.CatUpgradeDB, report);
}

void CheckPersonalities(const DataManager& data, TableReport& report) {
    // A multiset keeps duplicates, so a trait with two rows counts 2 and fails just as one with
    // none does.
    std::multiset<CatTrait> traits;
    report.Each(data.PersonalityAnimationsDB, "PersonalityAnimationsData", [&](const PersonalityAnimationsData& row) {
        traits.insert(row.Trait);
        // The cat's animator picks its sitting and sleeping poses from these flags alone (kneading is no pose).
        report.Need(row.Sit_Bottom || row.Sit_Idle || row.Sit_Lazy || row.Sit_Lick_Hand || row.Sit_Lick_Leg ||
                        row.Sit_Low || row.Sit_silly_Lick || row.Sit_Roast || row.Pers_Assertive || row.Pers_Gentle,
                    "has no way to sit");
        // One flag is enough. Some personality flags count as a pose: Pers_Shy alone gives a way
        // to sleep, but such a row still fails the sitting test above.
        report.Need(row.Sleep_A || row.Sleep_B || row.Sleep_Back || row.Sleep_Extreme || row.Sleep_Idle ||
                        row.Sleep_Sprawl || row.Sleep_Tucked || row.Pers_Chill || row.Pers_Cuddly || row.Pers_Shy,
                    "has no way to sleep");
    });
    for (const CatTrait trait : EnumValues<CatTrait>())
        report.Need(traits.count(trait) == 1, "needs one row for {0}", trait);
}

}  // namespace

void CheckCatTables(const DataManager& data, TableReport& report) {
    CheckCats(data, report);
    CheckUpgradeItems(data, report);
    CheckCatLevels(data, report);
    CheckPersonalities(data, report);
}

}  // namespace Purrlane
