#pragma once

#include "engine/core/color.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

struct IGEventData;

/// The seventeen colours that theme the event screen, as one event row gives them.
struct EventColours {
    Color FillColor;
    Color OuterBorderColor;
    Color InnerBorderColor;
    Color BoostOfferBackingColor;
    Color BoostOfferTextColor;
    Color ProgressBackingColor;
    Color ProgressBorderColor;
    Color ProgressFillColor;
    Color ProgressBarRewardImageColor;
    Color ProgressRewardBackingColor;
    Color ProgressRewardDividerColor;
    Color TitleTextColor;
    Color DescTextColor;
    Color TimeLeftPointsColor;
    Color ButtonFillColor;
    Color ButtonLineColor;
    Color ButtonTextColor;

    static EventColours FromRow(const IGEventData& row);
};

}  // namespace Purrlane
