/*
 * Gathers an event row's separate colour columns into one value for the event screen.
 */
#include "progression/events/screen/event_colours.h"

#include "progression/events/ig_event_data.h"

namespace Purrlane {

// The values are matched by position, not by name, so this order must follow the one EventColours
// expects. Two swapped colours would still compile.
EventColours EventColours::FromRow(const IGEventData& row) {
    return {row.FillColor,
            row.OuterBorderColor,
            row.InnerBorderColor,
            row.BoostOfferBackingColor,
            row.BoostOfferTextColor,
            row.ProgressBackingColor,
            row.ProgressBorderColor,
            row.ProgressFillColor,
            row.ProgressBarRewardImageColor,
            row.ProgressRewardBackingColor,
            row.ProgressRewardDividerColor,
            row.TitleTextColor,
            row.DescTextColor,
            row.TimeLeftPointsColor,
            row.ButtonFillColor,
            row.ButtonLineColor,
            row.ButtonTextColor};
}

}  // namespace Purrlane
