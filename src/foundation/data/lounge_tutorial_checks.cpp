#include "foundation/data/lounge_tutorial_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/strings.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {
namespace {

using enum GoalType;

constexpr const char* FirstStationID = "STATION_002";

/// What the cat hearts of a step's reward come to, or 0.
int CatHeartsPaid(const GoalInfoData& row) {
    const auto parts = Strings::Split(row.RewardType, ':');
    if (parts.size() != 2 || parts[0] != "CatHearts") return 0;
    return Strings::ParseInt(parts[1]).value_or(0);
}

/// The cost of the first `draws` draws of a new save, which the tuning row sets.
int CostOfFirstDraws(const MiscConfigData& tuning, int draws) {
    int total = 0;
    for (int pull = 0; pull < draws; ++pull) {
        total += std::min(tuning.InitialCatHeartsRequiredForRoll + tuning.IncrementOfCatHeartsRequiredForRoll * pull,
                          tuning.MaxCatHeartsRequiredForRoll);
    }
    return total;
}

/// The upgrade items that the lucky cat's first draws are scripted to give, by rarity.
std::map<ItemRarity, int> ScriptedDraws(const DataManager& data, int draws) {
    std::map<ItemRarity, int> items;
    for (const auto& row : data.LuckyCatItemOrderDB.Items) {
        if (row->Order < 1 || row->Order > draws) continue;
        if (const auto item = data.UpgradeItemDB.GetByID(row->ItemID)) ++items[item->Rarity];
    }
    return items;
}

void CheckStep(const DataManager& data, const GoalInfoData& row, float openingLevel, TableReport& report) {
    static const std::set lounge{GoToMap, UseLuckyCat, UpgradeStation, AssignToStation};
    report.Need(lounge.contains(row.Type),
                "the lounge moves on only GoToMap, UseLuckyCat, UpgradeStation and "
                "AssignToStation steps, not {0}",
                row.Type);
    report.Need(row.SoloGoal && row.LateTutorialGoal,
                "a lounge step stands alone on the card: SoloGoal and "
                "LateTutorialGoal");
    // A later step that is not open yet would end the card, and the recap would show in the middle of it.
    report.Need(row.LevelUnlocked == openingLevel, "every step starts at level {0}, when the lounge opens, not {1}",
                openingLevel, row.LevelUnlocked);
    if (row.Type == GoToMap)
        report.Need(ParseEnum<MapID>(row.VarString) == MapID::Lounge, "VarString names the map \"Lounge\", not \"{0}\"",
                    row.VarString);
    if (row.Type == UpgradeStation || row.Type == AssignToStation) report.NeedRow(data.CatStationInfoDB, row.VarString);
    // Each upgrade is reported twice, so a count above one would be met by fewer upgrades than it says.
    if (row.Type == UpgradeStation) report.Need(row.Amount == 1, "an UpgradeStation step asks for one upgrade");
}

}  // namespace

void CheckLoungeTutorial(const DataManager& data, TableReport& report) {
    const auto& rows = data.LateTutorialGoalInfoDB.Items;
    const auto firstStation = data.CatStationInfoDB.GetByID(FirstStationID);
    const float openingLevel = firstStation ? static_cast<float>(firstStation->LevelUnlocked) : 5;
    report.Each(data.LateTutorialGoalInfoDB, "LateTutorialGoalData",
                [&](const GoalInfoData& row) { CheckStep(data, row, openingLevel, report); });
    if (rows.empty()) return;

    report.At("LateTutorialGoalData", rows[0]->ID);
    // A new save has no cat hearts, and the lounge gives none before the first station opens.
    report.Need(rows[0]->Type == GoToMap, "the lounge tutorial begins by going there");
    const auto luckyCat = std::ranges::find_if(rows, [](const auto& row) { return row->Type == UseLuckyCat; });
    if (luckyCat == rows.end() || !data.MiscConfigData) return;
    const int draws = static_cast<int>((*luckyCat)->Amount);
    int paid = 0;
    for (auto row = rows.begin(); row != luckyCat; ++row) paid += CatHeartsPaid(**row);
    report.Need(paid >= CostOfFirstDraws(*data.MiscConfigData, draws),
                "the steps before {0} pay {1} cat hearts, too few for its {2} draws", (*luckyCat)->ID, paid, draws);

    // The draws must open the first station, whose unlock asks for items of its rarities alone.
    const auto unlock =
        std::ranges::find_if(data.CatStationUpgradeDB.Items, [](const auto& row) { return row->Level == 1; });
    if (unlock == data.CatStationUpgradeDB.Items.end() || !firstStation) return;
    const auto drawn = ScriptedDraws(data, draws);
    report.At("LuckyCatItemOrderData");
    for (const ItemRarity rarity : (*unlock)->GetUpgradeItemRarities()) {
        const int needed = (*unlock)->GetNumberOfItemsRequiredForRarity(rarity) * firstStation->RequiredItemMultiplier;
        const auto found = drawn.find(rarity);
        report.Need(found != drawn.end() && found->second >= needed,
                    "the first {0} draws give too few {1} items to open {2}", draws, rarity, FirstStationID);
    }
}

}  // namespace Purrlane
