/*
 * Holds one row of the event table in two forms: the plain values named by `Fields`, and the start
 * time and colours that `OnAfterDeserialize` derives from the `Proxy` values. That call has to
 * follow reading, and follow any later change to a proxy, because `GetEventEndTime` uses the
 * derived start. The tier helpers turn the six numbered members into lists indexed from 0, which
 * is how the event manager addresses tiers. It also writes rewards back through them when the
 * player already owns one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "foundation/data/base_data.h"
#include "progression/events/event_theme.h"
#include "progression/events/ig_event_type.h"

namespace Purrlane {

/// One timed event: its texts, its window, its ladder of six rewards and the colours of its screen.
struct IGEventData : BaseData {
    std::string EventTitle;
    std::string EventSubtitle;
    std::string EventDescription;
    std::string EventImagePath;
    IGEventType EventType{};
    // The type is qualified because the member has the same name and would hide it inside the
    // struct.
    Purrlane::EventTheme EventTheme{};
    /// Unix seconds.
    std::int64_t EventStartTimeProxy = 0;
    // Seconds, counted from the start; three days are 259200.
    std::int64_t EventDuration = 0;
    int TargetEventCurrencyQuantity = 0;
    // Given by the event manager in place of a floor or wall piece that the player has already
    // unlocked.
    std::string ReplacementReward;
    // The same for a cat that the player has already unlocked.
    std::string SecondaryReplacementReward;
    std::string EventNameLocalizationKey;
    std::string EventCurrencyName;
    // May be left empty in the data; `OnAfterDeserialize` then copies the singular.
    std::string EventCurrencyNamePlural;
    /// Each tier's own target, not the running total.
    int Tier1Target = 0;
    // With targets 10, 20 and 30, the first three tiers are reached at 10, 30 and 60.
    int Tier2Target = 0;
    int Tier3Target = 0;
    int Tier4Target = 0;
    int Tier5Target = 0;
    int Tier6Target = 0;
    std::string Tier1Reward;
    std::string Tier2Reward;
    std::string Tier3Reward;
    std::string Tier4Reward;
    std::string Tier5Reward;
    std::string Tier6Reward;
    // The fraction taken off a gain to get its lower bound: at 0.2, an amount of 12 gives at least
    // 9 after truncation.
    float EventCurrencyEarnRateModifier = 0;
    // The colour proxies are hex text. Each has a `Color` of the same name without the suffix
    // further down, and the two must be kept in step in `OnAfterDeserialize`.
    std::string FillColorProxy;
    std::string OuterBorderColorProxy;
    std::string InnerBorderColorProxy;
    std::string BoostOfferBackingColorProxy;
    std::string BoostOfferTextColorProxy;
    std::string ProgressBackingColorProxy;
    std::string ProgressBorderColorProxy;
    std::string ProgressFillColorProxy;
    std::string ProgressBarRewardImageColorProxy;
    std::string ProgressRewardBackingColorProxy;
    std::string ProgressRewardDividerColorProxy;
    std::string TitleTextColorProxy;
    std::string DescTextColorProxy;
    std::string TimeLeftPointsColorProxy;
    std::string ButtonFillColorProxy;
    std::string ButtonLineColorProxy;
    std::string ButtonTextColorProxy;

    // Worked out from the proxies after reading.
    DateTime EventStartTime;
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

    // The first moment after the event, since the manager treats the end as outside the window. It
    // is wrong to call this before `EventStartTime` has been derived.
    DateTime GetEventEndTime() const { return EventStartTime.AddSeconds(static_cast<double>(EventDuration)); }
    // A fresh list on each call, so changing it does not touch the row. Index 0 is `Tier1Target`,
    // and the order must match `TierRewards`, because one tier index is used for both.
    std::vector<int> TierTargets() const {
        return {Tier1Target, Tier2Target, Tier3Target, Tier4Target, Tier5Target, Tier6Target};
    }
    std::vector<std::string> TierRewards() const {
        return {Tier1Reward, Tier2Reward, Tier3Reward, Tier4Reward, Tier5Reward, Tier6Reward};
    }
    // Needs at least six entries; any beyond the sixth are ignored. `at` throws
    // `std::out_of_range` on a shorter list, and the tiers before the gap are already overwritten
    // by then: four entries set tiers 1 to 4, then throw.
    void SetTierRewards(const std::vector<std::string>& rewards) {
        Tier1Reward = rewards.at(0);
        Tier2Reward = rewards.at(1);
        Tier3Reward = rewards.at(2);
        Tier4Reward = rewards.at(3);
        Tier5Reward = rewards.at(4);
        Tier6Reward = rewards.at(5);
    }

    void OnAfterDeserialize() {
        EventStartTime = DateTime::FromUnixSeconds(EventStartTimeProxy);
        // Text that does not parse as a colour becomes white, so one bad value does not stop the
        // row from loading.
        const auto parse = [](const std::string& text) { return Color::ParseHex(text).value_or(Color::White()); };
        FillColor = parse(FillColorProxy);
        OuterBorderColor = parse(OuterBorderColorProxy);
        InnerBorderColor = parse(InnerBorderColorProxy);
        BoostOfferBackingColor = parse(BoostOfferBackingColorProxy);
        BoostOfferTextColor = parse(BoostOfferTextColorProxy);
        ProgressBackingColor = parse(ProgressBackingColorProxy);
        ProgressBorderColor = parse(ProgressBorderColorProxy);
        ProgressFillColor = parse(ProgressFillColorProxy);
        ProgressBarRewardImageColor = parse(ProgressBarRewardImageColorProxy);
        ProgressRewardBackingColor = parse(ProgressRewardBackingColorProxy);
        ProgressRewardDividerColor = parse(ProgressRewardDividerColorProxy);
        TitleTextColor = parse(TitleTextColorProxy);
        DescTextColor = parse(DescTextColorProxy);
        TimeLeftPointsColor = parse(TimeLeftPointsColorProxy);
        ButtonFillColor = parse(ButtonFillColorProxy);
        ButtonLineColor = parse(ButtonLineColorProxy);
        ButtonTextColor = parse(ButtonTextColorProxy);
        // The copy is made once. Changing the singular name afterwards does not change a plural
        // that is already filled.
        if (EventCurrencyNamePlural.empty()) EventCurrencyNamePlural = EventCurrencyName;
    }

    // The derived start time and colours are left out, as they can be rebuilt from the proxies. A
    // new member has to be added here to be part of the data, and the keys are what existing data
    // is matched by.
    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("EventTitle", EventTitle);
        archive("EventSubtitle", EventSubtitle);
        archive("EventDescription", EventDescription);
        archive("EventImagePath", EventImagePath);
        archive("EventType", EventType);
        archive("EventTheme", EventTheme);
        archive("EventStartTimeProxy", EventStartTimeProxy);
        archive("EventDuration", EventDuration);
        archive("TargetEventCurrencyQuantity", TargetEventCurrencyQuantity);
        archive("ReplacementReward", ReplacementReward);
        archive("SecondaryReplacementReward", SecondaryReplacementReward);
        archive("EventNameLocalizationKey", EventNameLocalizationKey);
        archive("EventCurrencyName", EventCurrencyName);
        archive("EventCurrencyNamePlural", EventCurrencyNamePlural);
        archive("Tier1Target", Tier1Target);
        archive("Tier2Target", Tier2Target);
        archive("Tier3Target", Tier3Target);
        archive("Tier4Target", Tier4Target);
        archive("Tier5Target", Tier5Target);
        archive("Tier6Target", Tier6Target);
        archive("Tier1Reward", Tier1Reward);
        archive("Tier2Reward", Tier2Reward);
        archive("Tier3Reward", Tier3Reward);
        archive("Tier4Reward", Tier4Reward);
        archive("Tier5Reward", Tier5Reward);
        archive("Tier6Reward", Tier6Reward);
        archive("EventCurrencyEarnRateModifier", EventCurrencyEarnRateModifier);
        archive("FillColorProxy", FillColorProxy);
        archive("OuterBorderColorProxy", OuterBorderColorProxy);
        archive("InnerBorderColorProxy", InnerBorderColorProxy);
        archive("BoostOfferBackingColorProxy", BoostOfferBackingColorProxy);
        archive("BoostOfferTextColorProxy", BoostOfferTextColorProxy);
        archive("ProgressBackingColorProxy", ProgressBackingColorProxy);
        archive("ProgressBorderColorProxy", ProgressBorderColorProxy);
        archive("ProgressFillColorProxy", ProgressFillColorProxy);
        archive("ProgressBarRewardImageColorProxy", ProgressBarRewardImageColorProxy);
        archive("ProgressRewardBackingColorProxy", ProgressRewardBackingColorProxy);
        archive("ProgressRewardDividerColorProxy", ProgressRewardDividerColorProxy);
        archive("TitleTextColorProxy", TitleTextColorProxy);
        archive("DescTextColorProxy", DescTextColorProxy);
        archive("TimeLeftPointsColorProxy", TimeLeftPointsColorProxy);
        archive("ButtonFillColorProxy", ButtonFillColorProxy);
        archive("ButtonLineColorProxy", ButtonLineColorProxy);
        archive("ButtonTextColorProxy", ButtonTextColorProxy);
    }
};

}  // namespace Purrlane
