/*
 * Runs a project on a clock the test advances by hand and checks how TimeManager reads and words
 * time. One test sets a server time, lets the host run on and adds cheated time, then compares
 * several readings of that instant. The other feeds a table of durations to the static formatters.
 */
#include "foundation/data/time_manager.h"

#include "game_support/game_test.h"
#include "shell/app/world_manager.h"

namespace Purrlane {
namespace {

using TimeManagerTest = GameTest;

TEST_F(TimeManagerTest, RunsOnFromTheServersTimeAndAddsTheSavedOffset) {
    const ScopedTimeZone zone("Europe/Berlin");
    StartProject();
    TimeManager& clock = Get<TimeManager>();
    const DateTime login(2026, 7, 1, 23, 0, 0, DateTimeKind::Utc);
    // These 500 pass before the server's time is set, so no reading below may contain them.
    _host.Advance(500);
    clock.SetServerTime(login);
    _host.Advance(10.9);
    clock.CheatTime(TimeSpan::FromHours(12));
    clock.CheatTime(TimeSpan::FromHours(12));

    // The cheated day is left out of the server's own time but counted by GetTime and the readings
    // after it.
    EXPECT_EQ(clock.GetServerTimeUTC(), login.AddSeconds(10.9));
    EXPECT_EQ(clock.GetTime(), login.AddDays(1).AddSeconds(10.9));
    // 1 July 23:00 UTC plus the cheated day is 2 July 23:00, and Berlin's two summer hours make it
    // 3 July 01:00.
    EXPECT_EQ(clock.GetLocalisedTime(), DateTime(2026, 7, 3, 1).AddSeconds(10.9));
    // 86'400 cheated seconds plus 10 of the 10.9: the fraction is dropped.
    EXPECT_EQ(clock.GetUnixTime(), login.ToUnixSeconds() + 86'410);
    EXPECT_THAT(Get<WorldManager>().WorldInstance->ToJson(), testing::HasSubstr(R"("TimeCheatedProxy":86400,)"));

    // The second argument moves by days: from 3 July 01:00, -1 gives the start of 2 July.
    const DateTime midnight = TimeManager::Midnight(clock.GetLocalisedTime(), -1);
    EXPECT_EQ(midnight, DateTime(2026, 7, 2));
    EXPECT_EQ(midnight.Kind(), DateTimeKind::Local);
}

TEST_F(TimeManagerTest, WordsDurations) {
    StartProject();
    Get<TimeManager>().LateInitialization();
    // Units that are zero are left out: 86'700 seconds are 1 day and 5 minutes, hence "1d 5m".
    // Short omits seconds, so 59 gives no text. From one day on, Countdown names just the whole
    // days, while Clock puts the days in front and adds minutes.
    const struct {
        double Seconds;
        const char *Short, *Long, *Countdown, *Clock;
    } cases[] = {
        {0, "", "", "00:00:00", "00:00"},
        {59, "", "59s", "00:00:59", "00:00"},
        {2'321, "38m", "38m 41s", "00:38:41", "00:38"},
        {83'045, "23h 4m", "23h 4m 5s", "23:04:05", "23:04"},
        {86'700, "1d 5m", "1d 5m", "1 day", "1:00:05"},
        {176'400, "2d 1h", "2d 1h", "2 days", "2:01:00"},
        {2'554'721, "29d 13h 38m", "29d 13h 38m 41s", "29 days", "29:13:38"},
    };
    for (const auto& expected : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(expected.Seconds);
        EXPECT_EQ(TimeManager::GetFriendlyTimeString(span, false), expected.Short);
        EXPECT_EQ(TimeManager::GetFriendlyTimeString(span, true), expected.Long);
        EXPECT_EQ(TimeManager::GetEventCountdownTimeString(span), expected.Countdown);
        EXPECT_EQ(TimeManager::GetTimeString(span, false), expected.Clock);
    }
    EXPECT_EQ(TimeManager::GetFriendlyTimeString(TimeSpan::FromHours(-30), true), "");
}

}  // namespace
}  // namespace Purrlane
