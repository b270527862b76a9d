/*
 * Pins down the small helpers for text, durations, dates, numbers, collections, random draws,
 * background jobs and timing. Most tests compare exact results at the edges: empty input, zero
 * steps, values already on a boundary. The random draws are checked by their share over many tries
 * instead, and the background jobs need frames to pass before their callbacks have been heard.
 */
#include <map>
#include <set>

#include "foundation/lib/background_worker_queue.h"
#include "foundation/lib/catmull_rom_spline.h"
#include "foundation/lib/date_time_extensions.h"
#include "foundation/lib/dictionary_extensions.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/lib/math_extensions.h"
#include "foundation/lib/perf_timer.h"
#include "foundation/lib/random_extensions.h"
#include "foundation/lib/string_extensions.h"
#include "foundation/lib/time_span_extension.h"
#include "foundation/lib/value_interpolator.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, TextsAreTakenLetterByLetter) {
    using namespace StringExtensions;
    // A space goes before a capital that follows something other than a capital or a space. The
    // run "VIPC" therefore stays together, "2G" is split, the space already there is not doubled,
    // and accented capitals count as capitals.
    EXPECT_EQ(AddSpacesToSentence("TheVIPCat2Go Café\u00C9clair"), "The VIPCat2 Go Café \u00C9clair");
    // The no-break space counts as whitespace too.
    EXPECT_EQ(RemoveWhitespace(" a\u00A0b\r\n\t"), "ab");
    EXPECT_EQ(FirstLetterToUpperCase("éclair"), "Éclair");
    // The comparison passed in decides whether case matters: Ordinal does not match é with É. The
    // culture's comparison does, even when the é is written as an e followed by a combining
    // accent.
    EXPECT_FALSE(CaseInsensitiveContains("Café", "FÉ", StringComparison::Ordinal));
    EXPECT_TRUE(CaseInsensitiveContains("Cafe\u0301", "FÉ", StringComparison::CultureIgnoreCase));
}

TEST_F(HelpersTest, DurationsShowTheirLargestUnits) {
    using namespace TimeSpanExtension;
    // The columns are seconds, ToPrettyString, ToHourString and ToHoursHrsMinsSecs. 93630 seconds
    // are 1 day, 2 hours and 30 seconds: the first text shows all four fields, the second names
    // the hours within the day, and the third stops after its two largest units.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {{0, "00:00", "00:00", ""},
                                                                            {59, "00:59", "00:59", "59s"},
                                                                            {2700, "45:00", "45 minutes", "45m"},
                                                                            {3723, "01:02:03", "1 hour", "1h2m"},
                                                                            {93630, "1:02:00:30", "2 hours", "1d2h"}};
    for (const auto& [seconds, pretty, hours, brief] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(seconds);
        EXPECT_THAT((std::array{ToPrettyString(span), ToHourString(span), ToHoursHrsMinsSecs(span)}),
                    ElementsAre(pretty, hours, brief));
    }
    // 3605 seconds have no whole minutes, so the empty names for minutes are never needed. A count
    // of 1 takes the singular and 5 the plural.
    EXPECT_EQ(ToHoursHrsMinsSecsTranslated(TimeSpan::FromSeconds(3605), {"hour", "hours"}, {}, {"second", "seconds"}),
              "1 hour 5 seconds");
}

TEST_F(HelpersTest, DatesAreRoundedAndMovedOutOfTheNight) {
    using namespace DateTimeExtensions;
    const auto at = [](int hour, int minute) { return DateTime(2009, 12, 31, hour, minute); };
    // The month comes first, and the year 2009 shrinks to a single 9.
    EXPECT_EQ(ConvertDateTimeToDDMMYY(at(0, 0)), "12/31/9");
    EXPECT_EQ(RoundUp(at(10, 7), TimeSpan::FromMinutes(15)), at(10, 15));
    // A time already on a multiple of the step stays where it is.
    EXPECT_EQ(RoundUp(at(10, 15), TimeSpan::FromMinutes(15)), at(10, 15));
    // A segment from 22 to 6 runs over midnight: 23:30 moves to 6:00 of the next day, but 5:00 to
    // 6:00 of the same day.
    EXPECT_EQ(SkipTimeOfDaySegment(at(23, 30), 22, 6), at(6, 0).AddDays(1));
    EXPECT_EQ(SkipTimeOfDaySegment(at(5, 0), 22, 6), at(6, 0));
    // The end hour no longer belongs to the segment, so 17:00 is not moved.
    EXPECT_EQ(SkipTimeOfDaySegment(at(17, 0), 9, 17), at(17, 0));
    EXPECT_THROW(SkipTimeOfDaySegment(at(0, 0), 0, 24), std::out_of_range);
}

TEST_F(HelpersTest, ValuesReachTheirGoals) {
    using namespace MathExtensions;
    // A time beyond 1 gives exactly the goal, although the spring overshoots it on the way, as at
    // 0.6.
    EXPECT_EQ(Spring(0, 10, 2), 10);
    EXPECT_GT(Spring(0, 10, 0.6f), 10);
    // Results are multiples of the step, for negative numbers too: 6 / 4 is 1.5 and goes up to 2
    // steps, or 8. A step of 0 gives 0 rather than a division by zero.
    EXPECT_THAT((std::array{RoundIntByStep(7, 5), RoundIntByStep(-8, 5), RoundIntByStep(6, 4), RoundIntByStep(5, 0)}),
                ElementsAre(5, -10, 8, 0));
    // The curve runs between the two middle points, so at 1 it has arrived at the third.
    EXPECT_EQ(CatmullRomSpline::CalculateCatmullRomPoint(1, {0, 0}, {1, 2}, {3, 5}, {9, 9}), Vec2(3, 5));
    EXPECT_EQ(CatmullRomSpline::CatmullRomClampListPos(9, 5, true), 1);

    ValueInterpolator value{.GoalValue = 10};
    // 0.1 covers 0.4 of the way from 0 to 10. A longer update stops at the goal and does not shoot
    // past it.
    EXPECT_FLOAT_EQ(value.Update(0.1f), 4);
    EXPECT_EQ(value.Update(1), 10);
    float angle = 350;
    // The short way from 350 to 10 leads over 360 and is 20 long. 0.2 covers 0.8 of it, which is
    // 16, so 366 wraps to 6.
    ValueInterpolator::InterpolateLooped(
        0.2f, 360, [] { return 10.0f; }, [&] { return angle; }, [&](float to) { angle = to; });
    EXPECT_NEAR(angle, 6, 0.001);
}

TEST_F(HelpersTest, ListsAndMapsGiveUpTheRightElements) {
    using namespace ListExtensions;
    std::vector list{1, 2, 3, 4, 5, 6};
    // The element is also taken out of the list, which the next checks rely on.
    EXPECT_EQ(PopFirstOrDefault(list, [](int n) { return n % 2 == 0; }), 2);
    // Asking for 7 of the 5 remaining items gives them all, in their old order.
    EXPECT_EQ(ListExtensions::ToString(UniqueRandomItems(list, 7), ","), "1,3,4,5,6");
    EXPECT_THAT(Shuffle(list), testing::UnorderedElementsAreArray(list));
    std::set<int> four;
    HashsetExtensions::AddRange(four, UniqueRandomItems(list, 4));
    // A set would merge repeated items, so a size of 4 proves that the four were different.
    EXPECT_EQ(four.size(), 4u);
    EXPECT_TRUE(four.contains(RandomItem(four)));
    EXPECT_EQ(RandomItem(std::vector<int>()), 0);
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()));

    std::map<int, int> map{{1, 1}, {2, 5}, {3, 3}};
    DictionaryExtensions::RemoveWhere(map, [](const auto& entry) { return entry.first == entry.second; });
    EXPECT_THAT(map, ElementsAre(std::pair(2, 5)));
}

TEST_F(HelpersTest, DrawsFollowTheirWeights) {
    using namespace RandomExtensions;
    // The share of 4000 draws that came out true. Its standard deviation is at most about 0.0075
    // for the chances below, so the tolerance of 0.03 is roughly four of them.
    const auto share = [](auto draw) {
        constexpr int draws = 4000;
        return static_cast<double>(std::ranges::count_if(std::views::iota(0, draws), [&](int) { return draw(); })) /
               draws;
    };
    const auto yes = [] { return true; };
    const auto no = [] { return false; };
    const OrderedMap<char, int> letters{{'A', 3}, {'B', 0}, {'C', 1}};
    const std::vector<float> weights{0, 1, 3, 0};
    RandomGenerator generator(7);
    // 3 of a total weight of 4; the entry with weight 0 adds nothing.
    EXPECT_NEAR(share([&] { return WeightedDictionary<char>::GetWeightedValue(letters) == 'A'; }), 0.75, 0.03);
    EXPECT_NEAR(share([&] { return WeightedRandomIndex(generator, weights) == 2; }), 0.75, 0.03);
    EXPECT_NEAR(share([&] { return RandomWeightedAction<bool>({{1, yes}, {9, no, [] { return 1; }}})(); }), 0.667,
                0.03);
    // The draws that miss the 0.25 return the false given as the first argument.
    EXPECT_NEAR(share([&] { return RandomPercentWeightedAction(false, {{0.25f, yes}})(); }), 0.25, 0.03);
    // The index with weight 0 is not drawn. The result still has one slot per weight, and its last
    // one holds 0.
    EXPECT_THAT(RandomUniqueOrder(generator, {5, 0, 5}), testing::AnyOf(ElementsAre(0, 2, 0), ElementsAre(2, 0, 0)));
    EXPECT_EQ(WeightedRandomIndex(generator, {}), -1);
    EXPECT_FALSE(RandomWeightedRoutine({}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HelpersTest, BackgroundJobsFinishInOrderAndAFailureStallsNothing) {
    BackgroundWorkerQueue queue;
    std::vector<int> results;
    const Callback<const std::any&> note(&_owner, [&](const std::any& result) {
        // An empty result is noted as -1, so a failed job can be told from a finished one.
        results.push_back(result.has_value() ? std::any_cast<int>(result) : -1);
    });
    const auto twice = [](const std::any& number) { return 2 * std::any_cast<int>(number); };
    queue.Enqueue(1, twice, note);
    // The any_cast in twice throws for a text. The callback still runs, with an empty result, and
    // the jobs behind it go on.
    queue.Enqueue("no number", twice, note);
    // Without work and without a callback, this job leaves no note.
    queue.Enqueue(2, nullptr);
    queue.Enqueue(3, twice, note);
    Frames(5);
    EXPECT_THAT(results, ElementsAre(2, -1, 6));

    PerfTimer("nap").Dispose();
    EXPECT_THAT(Logged(LogType::Log),
                ElementsAre(testing::MatchesRegex("<color=red>Profiled nap: [0-9]+\\.00ms</color>")));
}

}  // namespace
}  // namespace Quillmoor
