/*
 * Checks the boost table against the game's other data and hands its findings to a report. It
 * first works out from the station rewards how high each boost can climb, then uses that level to
 * test the strongest bonus of the boost that shortens basket times. Last come the rows and texts
 * that must exist, whatever the table holds.
 */
#include "foundation/data/boost_checks.h"

#include <map>

#include "engine/core/color.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"
#include "shop/lucky_cat/boost_manager.h"

namespace Purrlane {

namespace {

constexpr const char* Boosts = "BoostInfoData";
/// The card shows exactly two recipe items.
constexpr std::size_t RecipeItems = 2;

/// The highest level of each boost: 1, and one more for each station unlock that gives it.
std::map<std::string, int> TopLevels(const DataManager& data) {
    std::map<std::string, int> levels;
    for (const auto& station : data.CatStationInfoDB.Items) {
        for (int unlock = 1; unlock <= CatStationInfoData::MaxLevel; ++unlock) {
            const std::string reward = station->GetUnlockRewardID(unlock);
            // A first reward enters the boost at 1 and raises it to 2 at once; a second makes it
            // 3. Rewards without the prefix are passed over.
            if (reward.starts_with(BoostManager::BoostRewardPrefix)) ++levels.try_emplace(reward, 1).first->second;
        }
    }
    return levels;
}

}  // namespace

void CheckBoostTables(const DataManager& data, TableReport& report) {
    const auto topLevels = TopLevels(data);
    report.Each(data.BoostInfoDB, Boosts, [&](const BoostInfoData& row) {
        report.NeedTexts(row.Name, row.Description, row.ID + "_NAME", row.ID + "_DESC");
        report.NeedSprite("DynamicHUD/" + row.SpriteName);
        report.Need(row.TimeLength > 0, "a boost runs for some seconds: TimeLength must be above 0");
        report.Need(row.BasePercentage > 0, "BasePercentage must be above 0");
        report.Need(row.UpgradeMultiplier > 0, "UpgradeMultiplier must be above 0");
        report.Need(row.GetBoostRecipeItemRarities().size() == RecipeItems,
                    "the card asks for exactly two station items: two of NumCommon to NumLegendary above 0");
        for (const std::string& colour : {row.LightColorProxy, row.DarkColorProxy})
            report.Need(Color::ParseHex(colour).has_value(), "\"{0}\" is not a colour", colour);
        const auto top = topLevels.find(row.ID);
        // A boost that no station gives stays at level 1.
        const int level = top == topLevels.end() ? 1 : top->second;
        // At level 3, a base of 0.1 and a multiplier of 2 give 0.1 + (0.1 * 2) * 2 = 0.5.
        const float bonus = row.BasePercentage + (row.BasePercentage * static_cast<float>(level - 1)) *
                                                     static_cast<float>(row.UpgradeMultiplier);
        // The upper bound holds for this boost alone.
        if (row.ID == BoostManager::BOOSTID_FASTERBASKEST)
            report.Need(bonus < 1, "at level {0} the bonus is {1}, and baskets would take no time or less", level,
                        bonus);
    });
    report.At(Boosts);
    for (const std::string& id : {BoostManager::BOOSTID_EXTRAHEARTS, BoostManager::BOOSTID_EXTRAITEMS,
                                  BoostManager::BOOSTID_EXTRACOINS, BoostManager::BOOSTID_FASTERBASKEST})
        report.NeedRow(data.BoostInfoDB, id);
    report.NeedTexts(std::string("BONUS_PERCENTAGE"), std::string("TOOLTIP_TAP_CONFIRM"));
    report.At("CatStationInfoData");
    // Looks from the stations' side: a reward that names a boost without a row is a fault of the
    // station table.
    for (const auto& [id, level] : topLevels) report.NeedRow(data.BoostInfoDB, id);
}

}  // namespace Purrlane
