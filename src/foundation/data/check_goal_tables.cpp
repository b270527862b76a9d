/*
 * Checks the tables behind the tutorial steps and the daily goals. CheckGoalTables runs the
 * tutorial checks, then the template checks, and last looks up the tutorial ids that the analytics
 * marks name. Steps of both tutorial tables go through CheckStep, which compares each row with the
 * event from EventOf and the reward codes from IsStepReward. The templates are tested row by row
 * first and then as a whole, for the currencies they pay and the choice they leave at each level.
 */
#include <algorithm>
#include <map>
#include <set>

#include "engine/core/strings.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/lounge_tutorial_checks.h"
#include "foundation/data/table_report.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

namespace {

using enum GoalType;

/// The tracked event that lets the goal manager see a goal of each type; earn goals go by their currency.
std::optional<TrackedEvent> EventOf(const GoalInfoData& row) {
    // Earn is absent because the switch below decides it by currency. A type found in neither
    // place gives an empty result, which CheckStep reports whatever event the row names.
    static const std::map<GoalType, TrackedEvent> events{
        {Assign, TrackedEvent::CustomerInteraction},
        {AssignCat, TrackedEvent::CustomerInteraction},
        {AssignTrait, TrackedEvent::CustomerInteraction},
        {LevelUpCats, TrackedEvent::CatLevelUp},
        {OpenBaskets, TrackedEvent::BasketOpened},
        {EarnBasket, TrackedEvent::BasketEarned},
        {StartBasket, TrackedEvent::StartBasket},
        {TapCollectable, TrackedEvent::TapCollectable},
        {CheckBio, TrackedEvent::BioOpened},
        {GoalType::Minigame, TrackedEvent::Minigame},
        {CheckHeartsPanel, TrackedEvent::CheckHeartsPanel},
        {LevelUpPlayer, TrackedEvent::PlayerLevelUp},
        {BuyFurniture, TrackedEvent::AcquireFurniture},
        {Photo, TrackedEvent::TakeSnapshot},
        {AdoptCat, TrackedEvent::AdoptCat},
        {PlaceFurniture, TrackedEvent::PlaceFurniture},
        {GoToMap, TrackedEvent::MapSwitch},
        {UseLuckyCat, TrackedEvent::UseLuckyCat},
        {UpgradeStation, TrackedEvent::UpgradeStation},
        {AssignToStation, TrackedEvent::AssignCatToStation},
        {Reenergize, TrackedEvent::CatReenergize},
    };
    if (row.Type == Earn) {
        switch (row.CollectType) {
            case Currency::SC: return TrackedEvent::EarnSC;
            case Currency::Tokens: return TrackedEvent::EarnFurnitureToken;
            case Currency::Hearts: return TrackedEvent::EarnHeart;
            case Currency::HC: return TrackedEvent::EarnHC;
            case Currency::CatHearts: return TrackedEvent::EarnCatHeart;
            default: return std::nullopt;
        }
    }
    const auto found = events.find(row.Type);
    return found != events.end() ? std::optional(found->second) : std::nullopt;
}

// Both tutorial steps and daily templates are held to this set. A code added here is accepted in
// both, and CheckTemplates then also demands an AllComplete template that pays it.
const std::set<std::string> RewardCurrencies{"SC", "FC", "HC", "EC", "Tokens"};

/// A tutorial step pays a currency, a piece of furniture or an upgrade item, one code of a positive count.
bool IsStepReward(const DataManager& data, const std::string& code) {
    const auto parts = Strings::Split(code, ':');
    // "SC:50" passes; "SC" has one part and "SC:0" a count below 1, so both fail. A count that is
    // no number becomes 0 and fails too.
    if (parts.size() != 2 || Strings::ParseInt(parts[1]).value_or(0) < 1) return false;
    const std::string& id = parts[0];
    return RewardCurrencies.contains(id) || id == "XP" || id == "CatHearts" || data.UpgradeItemDB.ContainsID(id) ||
           (id.starts_with("FURN") && data.FurnitureDB.ContainsID(id));
}

void CheckStep(const DataManager& data, const GoalInfoData& row, TableReport& report) {
    report.NeedTexts(row.Description);
    // An empty optional equals no event, so a type unknown to EventOf fails here; value_or then
    // gives the message something to print.
    report.Need(EventOf(row) == row.EventType, "{0} goals are moved on by {1}, not {2}", row.Type,
                EventOf(row).value_or(TrackedEvent::None), row.EventType);
    report.Need(IsStepReward(data, row.RewardType), "a step pays a currency, furniture or an upgrade item, not \"{0}\"",
                row.RewardType);
    if (row.Type == PlaceFurniture)
        report.Need(row.VarString.empty() || ParseEnum<FurnitureType>(row.VarString).has_value(),
                    "VarString names a kind of furniture, not \"{0}\"", row.VarString);
    // Its head start is the named cat's lifetime hearts.
    if (row.Type == Earn && row.SoloGoal) report.NeedRow(data.CatsDB, row.CatID);
}

void CheckTutorial(const DataManager& data, TableReport& report) {
    const auto& rows = data.GoalInfoDB.Items;
    // The loop carries previous and index from row to row, so the rule on neighbouring steps
    // follows the order of the table.
    GoalType previous = Assign;
    std::size_t index = 0;
    report.Each(data.GoalInfoDB, "GoalInfoData", [&](const GoalInfoData& row) {
        CheckStep(data, row, report);
        report.Need(row.SoloGoal, "a tutorial step stands alone on the card, so it needs SoloGoal");
        report.Need(row.Type != GoToMap, "the lounge is not open during the first tutorial");
        // Adopting and levelling each send both events, and the second would finish the next step.
        const auto catStep = [](GoalType type) { return type == AdoptCat || type == LevelUpCats; };
        // AdoptCat followed by LevelUpCats is reported, as are two adoptions in a row; AdoptCat,
        // Assign, LevelUpCats passes.
        report.Need(index == 0 || !(catStep(previous) && catStep(row.Type)),
                    "an adoption or level-up step cannot follow another");
        previous = row.Type;
        ++index;
    });
    // The demands from here on concern the table as a whole, so the place is set to the table
    // without a row.
    report.At("GoalInfoData");
    report.Need(!rows.empty() && rows[0]->ID == "t_adopt_001" && rows[0]->Type == AdoptCat,
                "the tutorial begins with the adoption step t_adopt_001");
    report.Need(rows.size() > 1 && rows[1]->ID == "t_assign1" && rows[1]->Type == Assign,
                "the serving step t_assign1 comes second");
    // A missing row gives an empty optional, which equals no type, so one comparison catches both
    // an absent step and one of the wrong type.
    const auto typeOf = [&](const char* id) {
        const auto row = data.GoalInfoDB.GetByID(id);
        return row ? std::optional(row->Type) : std::nullopt;
    };
    report.Need(typeOf("t_openbasket1") == OpenBaskets, "needs the basket step t_openbasket1 of type OpenBaskets");
    for (const char* id : {"t_chooseWall1", "t_chooseSeat"})
        report.Need(typeOf(id) == PlaceFurniture, "needs the furniture step {0} of type PlaceFurniture", id);
    report.Need(std::ranges::any_of(rows, [](const auto& row) { return row->Type == CheckHeartsPanel; }),
                "the hints point at the hearts bar during a CheckHeartsPanel step, so one is needed");

    // Late steps get only the checks of a single step: they may send the player to the map, need
    // not be solo and may stand in any order.
    report.Each(data.LateTutorialGoalInfoDB, "LateTutorialGoalData",
                [&](const GoalInfoData& row) { CheckStep(data, row, report); });
    CheckLoungeTutorial(data, report);
}

// The set lists the types that are refused, so a goal type added to the enum counts as fit for
// daily goals until it is named here.
bool HasRandomForm(GoalType type) {
    static const std::set<GoalType> fixed{CheckHeartsPanel, LevelUpPlayer, BuyFurniture,  AdoptCat,
                                          PlaceFurniture,   GoToMap,       UpgradeStation};
    return !fixed.contains(type);
}

const std::array GoalMinigames{MinigameType::Brush, MinigameType::CleanPawPrints, MinigameType::Coffee};

// The first pass tests each template by itself and gathers what the AllComplete rows pay. The
// later steps need the whole table: every reward currency, enough variety at each level, and the
// minigames that goals can ask for.
void CheckTemplates(const DataManager& data, TableReport& report) {
    std::set<std::string> paidByAllComplete;
    report.Each(data.GoalCreationDB, "GoalCreationData", [&](const GoalCreationData& row) {
        report.Need(HasRandomForm(row.GoalType), "no daily goal can be made of type {0}", row.GoalType);
        report.Need(RewardCurrencies.contains(row.RewardType), "pays \"{0}\", which is no currency key",
                    row.RewardType);
        // Equal ends are allowed and give a fixed amount: 5 to 5 passes, while 0 to 5 and 6 to 5
        // fail.
        report.Need(row.MinReward >= 1 && row.MinReward <= row.MaxReward, "the reward must run from 1 up");
        report.Need(row.MinTarget >= 1 && row.MinTarget <= row.MaxTarget, "the target must run from 1 up");
        if (row.GoalType == Earn || row.GoalType == StartBasket || row.GoalType == TapCollectable) {
            // All three types become earn goals, so their currency matters alike. HC is refused
            // here, though a tutorial step may collect it.
            const std::set earnable{Currency::SC, Currency::Tokens, Currency::Hearts, Currency::CatHearts};
            report.Need(earnable.contains(row.CollectType), "no event reports earning {0}", row.CollectType);
        }
        if (row.GoalType == Photo) report.Need(row.UnlockLevel >= 3, "photos are taken from level 3");
        if (row.GoalType == AllComplete) paidByAllComplete.insert(row.RewardType);
    });
    report.At("GoalCreationData");
    // One row pays one currency, so the table needs at least as many AllComplete rows as there are
    // reward currencies.
    for (const std::string& currency : RewardCurrencies)
        report.Need(paidByAllComplete.contains(currency), "needs an AllComplete goal that pays {0}", currency);
    report.NeedTexts("GOAL_ALLCOMPLETE");

    // A daily slot draws a type that the other two do not hold, so every level after the tutorial needs three. The
    // slots fill as the last step ends, before its reward lifts the player to level 3.
    const int top = data.PlayerLevelDB.Items.empty() ? 0 : data.PlayerLevelDB.Items.back()->Level;
    // The last row is taken for the highest level, which holds only while the rows ascend, as
    // CheckPlayerLevels demands. With no levels top is 0 and the loop does not run.
    for (int level = 2; level <= top; ++level) {
        // Types are counted, not rows: Earn, Earn and OpenBaskets make two kinds and fail, while
        // Earn, OpenBaskets and Assign make three. Photo and Minigame templates do not count, so a
        // level needs three other kinds even where those are unlocked.
        std::set<GoalType> types;
        for (const auto& row : data.GoalCreationDB.Items) {
            if (row->UnlockLevel <= level && row->GoalType != AllComplete && row->GoalType != Photo &&
                row->GoalType != GoalType::Minigame)
                types.insert(row->GoalType);
        }
        report.Need(types.size() >= 3, "level {0} offers {1} kinds of daily goal, fewer than three", level,
                    types.size());
    }

    const bool hasMinigameGoal = std::ranges::any_of(
        data.GoalCreationDB.Items, [](const auto& row) { return row->GoalType == GoalType::Minigame; });
    report.Each(data.MinigameSettingsDB, "MinigameSettings", [&](const MinigameSettings& game) {
        const bool asked = std::ranges::find(GoalMinigames, game.Type) != GoalMinigames.end();
        // The demand holds only if some template makes Minigame goals, and only for the games in
        // GoalMinigames; other games may be switched off freely.
        report.Need(!hasMinigameGoal || !asked || game.Enabled, "daily goals ask for {0}, so it must be enabled",
                    game.Type);
    });
}

}  // namespace

void CheckGoalTables(const DataManager& data, TableReport& report) {
    CheckTutorial(data, report);
    CheckTemplates(data, report);
    // A mark may name a step of either tutorial, so an id found in one of the two tables is
    // enough.
    report.Each(data.MarkAnalyticsDB, "MarkAnalyticsData", [&](const MarkAnalyticsData& mark) {
        report.Need(
            data.GoalInfoDB.ContainsID(mark.TutorialID) || data.LateTutorialGoalInfoDB.ContainsID(mark.TutorialID),
            "TutorialID \"{0}\" names no tutorial step", mark.TutorialID);
    });
}

}  // namespace Purrlane
