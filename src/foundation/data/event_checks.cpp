/*
 * Walks the event calendar row by row, handing broken rules to the TableReport, then judges the
 * calendar as a whole. CheckEventTables carries two things between rows: the row before, to test
 * order and overlap, and the set of kinds met, for the last loop. Colours are checked on every
 * row, the ladder of tiers and its currency on regular events alone. For a reward, the id's prefix
 * picks the table to search, and that table must then hold it.
 */
#include "foundation/data/event_checks.h"

#include <algorithm>
#include <array>

#include "engine/core/color.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

/// The years the calendar must fill, from the first of January to the last of December.
constexpr int FirstCalendarYear = 2026;
constexpr int LastCalendarYear = 2036;

/// The currencies that the HUD button and the baskets have pictures and names for.
constexpr std::array EventCurrencies{"EVENT_CURRENCY_LEAF", "EVENT_CURRENCY_CATNIP", "EVENT_CURRENCY_MATATABI",
                                     "EVENT_CURRENCY_PAPERBALL"};

bool IsRewardID(const std::string& id) {
    // RewardExists sends whatever has neither of the other two prefixes to the baskets, so a new
    // prefix here needs a branch there too.
    return id.starts_with("FURN_") || id.starts_with("BASK_") || id.starts_with("CAT_");
}

/// The basket that a "BASK_" id opens, named by the part after its last underscore.
bool NamesBasket(const DataManager& data, const std::string& id) {
    // "BASK_EVENT_FISH" looks for the PackID "FISH". With no underscore rfind gives npos, which
    // wraps to 0 when 1 is added, so the whole id is searched for.
    const std::string packID = id.substr(id.rfind('_') + 1);
    return std::ranges::any_of(data.DeliveryInfoDB.Items, [&](const auto& row) { return row->PackID == packID; });
}

bool RewardExists(const DataManager& data, const std::string& id) {
    if (id.starts_with("FURN_")) return data.FurnitureDB.ContainsID(id);
    if (id.starts_with("CAT_")) return data.CatsDB.ContainsID(id);
    return NamesBasket(data, id);
}

void CheckColours(const IGEventData& row, TableReport& report) {
    for (const std::string* proxy :
         {&row.FillColorProxy, &row.OuterBorderColorProxy, &row.InnerBorderColorProxy, &row.BoostOfferBackingColorProxy,
          &row.BoostOfferTextColorProxy, &row.ProgressBackingColorProxy, &row.ProgressBorderColorProxy,
          &row.ProgressFillColorProxy, &row.ProgressBarRewardImageColorProxy, &row.ProgressRewardBackingColorProxy,
          &row.ProgressRewardDividerColorProxy, &row.TitleTextColorProxy, &row.DescTextColorProxy,
          &row.TimeLeftPointsColorProxy, &row.ButtonFillColorProxy, &row.ButtonLineColorProxy,
          &row.ButtonTextColorProxy}) {
        report.Need(Color::ParseHex(*proxy).has_value(), "\"{0}\" is not a colour such as #F08A3C", *proxy);
    }
}

void CheckLadder(const DataManager& data, const IGEventData& row, TableReport& report) {
    for (const int target : row.TierTargets()) report.Need(target > 0, "a tier's target must be above 0");
    for (const std::string& reward : row.TierRewards()) {
        report.Need(IsRewardID(reward), "a tier gives furniture, a basket or a cat, not \"{0}\"", reward);
        // An id of the wrong kind has had its message above; looking it up as well would search
        // the baskets for it and could report it twice.
        if (IsRewardID(reward)) report.Need(RewardExists(data, reward), "\"{0}\" names nothing to give", reward);
    }
    for (const std::string& basket : {row.ReplacementReward, row.SecondaryReplacementReward}) {
        report.Need(basket.starts_with("BASK_") && NamesBasket(data, basket),
                    "a replacement must be a basket that exists, not \"{0}\"", basket);
    }
    report.Need(std::ranges::find(EventCurrencies, row.EventCurrencyName) != EventCurrencies.end(),
                "\"{0}\" is no event currency", row.EventCurrencyName);
    report.NeedTexts(row.EventCurrencyName, row.EventCurrencyNamePlural);
    report.Need(row.EventCurrencyEarnRateModifier >= 0 && row.EventCurrencyEarnRateModifier < 1,
                "the spread of a basket's event currency must lie in [0, 1)");
}

}  // namespace

void CheckEventTables(const DataManager& data, TableReport& report) {
    const IGEventData* before = nullptr;
    std::set<IGEventType> kinds;
    report.Each(data.InGameEventDB, "InGameEventData", [&](const IGEventData& row) {
        report.Need(row.EventDuration > 0, "an event must last");
        if (before) {
            report.Need(row.EventStartTime >= before->EventStartTime, "starts before {0}, which comes first",
                        before->ID);
            // Comparing neighbours is enough: as long as events end after they start, one that
            // clears its neighbour's end clears the earlier ones too. Starting at the very moment
            // the last one ends passes.
            report.Need(row.EventStartTime >= before->GetEventEndTime(), "starts before {0} has ended", before->ID);
        }
        // Set after the comparisons, or the row would be measured against itself.
        before = &row;
        kinds.insert(row.EventType);
        report.NeedTexts(row.EventTitle, row.EventSubtitle, row.EventDescription);
        CheckColours(row, report);
        if (row.EventType == IGEventType::RegularEvent) CheckLadder(data, row, report);
    });
    report.At("InGameEventData");
    const auto& rows = data.InGameEventDB.Items;
    // The empty test comes first, as front() and back() may not be called on an empty table. The
    // limit leaves two weeks: a start on 14 January 2026 passes, one at midnight on the 15th does
    // not.
    report.Need(!rows.empty() && rows.front()->EventStartTime < DateTime(FirstCalendarYear, 1, 15, 0, 0, 0),
                "the calendar must begin in the first days of {0}", FirstCalendarYear);
    report.Need(!rows.empty() && rows.back()->GetEventEndTime() > DateTime(LastCalendarYear, 12, 15, 0, 0, 0),
                "the calendar must run to the end of {0}", LastCalendarYear);
    for (const auto kind : EnumValues<IGEventType>())
        report.Need(kinds.contains(kind), "the calendar has no event of the kind {0}", kind);
}

}  // namespace Purrlane
