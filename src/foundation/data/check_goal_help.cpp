/*
 * Checks that goals which can reach a card have a help page. The first pass tests the help rows
 * and maps each goal type to its page; the passes over both tutorial tables and the daily
 * templates then look their types up in that map, so the help rows must be read first.
 */
#include <map>
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

constexpr std::size_t TilesOnAPage = 4;

/// The type of the goal that a template makes: basket and pickup templates make earn goals.
GoalType CardTypeOf(GoalType templateType) {
    return templateType == GoalType::StartBasket || templateType == GoalType::TapCollectable ? GoalType::Earn
                                                                                             : templateType;
}

}  // namespace

void CheckGoalHelp(const DataManager& data, TableReport& report) {
    std::map<GoalType, std::string> pages;
    report.Each(data.GoalHelpDB, "GoalHelpItemData", [&](const GoalHelpData& help) {
        report.NeedTexts(help.Title);
        for (const std::string& tip : help.Descriptions) report.NeedTexts(tip);
        report.Need(!help.Descriptions.empty() && help.Descriptions.size() <= TilesOnAPage,
                    "a page has one to four tips, not {0}", help.Descriptions.size());
        report.Need(help.SpriteNames.size() == help.Descriptions.size(),
                    "each tip needs its picture: {0} tips, {1} pictures", help.Descriptions.size(),
                    help.SpriteNames.size());
        report.Need(help.Type != GoalType::AllComplete, "the all-complete goal has no help icon");
        // On a repeated type emplace keeps the older entry, so page points at the first row and
        // the message can name it.
        const auto [page, added] = pages.emplace(help.Type, help.ID);
        report.Need(added, "{0} already has its page in row {1}, which is the one shown", help.Type, page->second);
    });

    const auto needPage = [&](GoalType type) {
        // AllComplete is let through because the pass above forbids a help page for it.
        report.Need(type == GoalType::AllComplete || pages.contains(type), "there is no help page for {0} goals", type);
    };
    report.Each(data.GoalInfoDB, "GoalInfoData", [&](const GoalInfoData& goal) { needPage(goal.Type); });
    report.Each(data.LateTutorialGoalInfoDB, "LateTutorialGoalData",
                [&](const GoalInfoData& goal) { needPage(goal.Type); });
    // A template is looked up by the type it makes: a StartBasket template needs the Earn page,
    // not one of its own.
    report.Each(data.GoalCreationDB, "GoalCreationData",
                [&](const GoalCreationData& goal) { needPage(CardTypeOf(goal.GoalType)); });
}

}  // namespace Purrlane
