/*
 * Checks which notices the game leaves scheduled on the device when it is paused. A test opens a
 * café at a given level and time, sets the world's timers or the clock, pauses and resumes the
 * runtime, and then reads what the desktop device holds as pending. The order matters, because the
 * timers are read at the pause and a later change shows up only at the next one. Café notices are
 * compared as a family and a delay, with the family worked out from the text. Event notices are
 * found by their exact delay or by their text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "device/desktop/desktop_notifications.h"
#include "engine/core/strings.h"
#include "engine/os/preferences.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "services/notifications/push_notification_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The usual opening time of a café, and also the moment after which RegularEventEndingOn() looks
// for an event.
const DateTime Opening(2027, 1, 12, 11, 0, 0);
// The delays of the two reminders in seconds: 24 * 3600 is 86400, and seven times that is 604800.
constexpr int OneDay = 86400;
constexpr int OneWeek = 604800;

/// The families whose notices come from the café's own timers, in the order of the key table.
enum Family { Stations, Customers, Basket, FreeBasket, CustomersAndBasket, FreeBasketAndBasket, Day, Week, Event };

/// A notice as the tests compare it: its family and its delay in whole seconds.
using Notice = std::pair<Family, int>;

class NotificationsTest : public GameTest {
protected:
    NotificationsTest() {
        // Set before the project starts, so that the start already finds no network.
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
    }

    // The cast to a reference throws std::bad_cast if another kind of device is bound, so a wrong
    // setup fails at once.
    DesktopNotifications& Device() { return dynamic_cast<DesktopNotifications&>(Get<ILocalNotifications>()); }
    // The manager belongs to the open café, so fetch it anew after RestartEngine() instead of
    // keeping a reference.
    PushNotificationManager& Manager() { return Cafe<PushNotificationManager>(); }
    // The game's clock, which the tests move with SetServerTime(). It is not the system clock of
    // DateTime::Now().
    DateTime Now() { return Get<TimeManager>().GetTime(); }

    /// A café of that level with no cats at work, no baskets and a free basket long overdue.
    void OpenTheCafe(int level, DateTime opening = Opening) {
        // The clock is set first, so that the café already opens at that moment.
        Get<TimeManager>().SetServerTime(opening);
        WorldInstance world = ReturningWorld(level);
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = opening - TimeSpan::FromDays(3);
        ASSERT_TRUE(OpenCafeOn(world));
    }

    /// The customers' sessions end, the basket opens and the free basket arrives in that many seconds; 0 is none,
    /// and a negative session has run out.
    void SetTimers(int customers, int basket, int freeBasket) {
        // Clears what an earlier call left behind, so that several cases can share one café.
        WorldManager& world = Get<WorldManager>();
        for (const auto& session : world.GetAllCatInteractions()) world.RemoveCatInteraction(session);
        for (const auto& each : world.GetAllEarnedDeliveries()) world.RemoveEarnedDelivery(each);
        // Tests for nonzero rather than positive, so that -5 still adds a session, one that ended
        // five seconds ago.
        if (customers != 0) {
            auto session = std::make_shared<CatInteractionInstance>();
            session->InteractionStartTime = Now();
            session->SessionTime = TimeSpan::FromSeconds(customers);
            world.AddCatInteraction(session);
            // A shorter one beside it: the notice waits for the last.
            auto shorter = std::make_shared<CatInteractionInstance>();
            shorter->InteractionStartTime = Now();
            // Half as long: beside 1000 s it ends at 500 s, and a notice at 500 would show that
            // the wrong session was chosen.
            shorter->SessionTime = TimeSpan::FromSeconds(customers / 2.0);
            world.AddCatInteraction(shorter);
        }
        if (basket > 0) {
            const auto row = Get<DataManager>().DeliveryInfoDB.Items.front();
            // One waiting its turn first: only a basket whose timer runs counts.
            world.AddEarnedDelivery(std::make_shared<DeliveryInstance>(row, 0));
            auto opening = std::make_shared<DeliveryInstance>(row, 1);
            opening->TimerIsCountingDown = true;
            // Leaves basket - 1 seconds to run, and the notice is expected one second after the
            // timer ends. With a Time of 3600 and a basket of 60, the timer started 3541 s ago,
            // has 59 s left and gives a notice at 60.
            opening->DeliveryOpenStartTime = Now() - TimeSpan::FromSeconds(row->Time + 1 - basket);
            world.AddEarnedDelivery(opening);
        }
        // Sets the last arrival back so that the next one falls freeBasket seconds from now. With
        // 4 hours between arrivals and 3000 s asked for, the last one came 11400 s ago. For none,
        // it is put three days back, long overdue.
        const auto hours = Get<DataManager>().MiscConfigData->HoursBetweenFreeDeliveries;
        world.WorldInstance->FreeDeliveryTrackerInstance->LastDeliveryArrivedTime =
            freeBasket > 0 ? Now() - TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(freeBasket)
                           : Now() - TimeSpan::FromDays(3);
    }

    /// Which family a scheduled text was drawn from: its text is one of the family's with anything for {0} and {1}.
    Family FamilyOf(const std::string& text) {
        // Built on first use, when the project has started and its texts can be looked up, then
        // kept for the rest of the test.
        if (_patterns.empty()) {
            const auto families = PushNotificationManager::KeyFamilies();
            for (std::size_t index = 0; index < families.size(); ++index) {
                // Keys count from 1 and are padded to three digits, so a family's first key is its
                // prefix followed by 001.
                for (int number = 1; number <= families[index].Count; ++number) {
                    const std::string format =
                        Get<LocalizationManager>().GetString(Format("{0}{1:D3}", families[index].Prefix, number));
                    // Escapes the characters that mean something in a regular expression, so that
                    // a full stop or question mark in a text matches only itself. The braces are
                    // escaped too, which the next step counts on: "{0} naps." becomes "\{0\}
                    // naps\." here and ".* naps\." there.
                    const std::string escaped =
                        std::regex_replace(format, std::regex(R"([.^$|()\[\]*+?\\{}])"), R"(\$&)");
                    // Relies on the key table having the order of Family. From index 8 on, all
                    // families belong to events and are folded into Event.
                    _patterns.emplace_back(static_cast<Family>(std::min<std::size_t>(index, Event)),
                                           std::regex(std::regex_replace(escaped, std::regex(R"(\\\{\d\\\})"), ".*")));
                }
            }
        }
        // The whole text has to match, and the first family in table order wins.
        for (const auto& [family, pattern] : _patterns) {
            if (std::regex_match(text, pattern)) return family;
        }
        // Marks the test as failed but lets it run on. The Event returned then keeps the unknown
        // notice out of CafeNotices().
        ADD_FAILURE() << "no family has the text " << text;
        return Event;
    }

    static int DelayOf(const DesktopNotifications::Scheduled& scheduled) {
        // Measured from the moment of scheduling, so it does not matter when a test reads it.
        // Rounding absorbs fractions of a second.
        return static_cast<int>(std::lround((scheduled.Notification.FireTime - scheduled.ScheduledAt).TotalSeconds()));
    }

    /// What is scheduled now, the events' notices left out.
    std::vector<Notice> CafeNotices() {
        std::vector<Notice> notices;
        for (const auto& each : Device().Pending()) {
            const Family family = FamilyOf(each.Notification.Text);
            if (family != Event) notices.emplace_back(family, DelayOf(each));
        }
        return notices;
    }

    // Looks at all pending notices, those of events included, and gives an empty list if none has
    // exactly this delay.
    std::vector<std::string> TextsAt(int seconds) {
        std::vector<std::string> texts;
        for (const auto& each : Device().Pending())
            if (DelayOf(each) == seconds) texts.push_back(each.Notification.Text);
        return texts;
    }

    /// The texts of a family filled in as the manager fills them.
    std::vector<std::string> Filled(const PushNotificationManager::KeyList& keys, const std::string& first = {},
                                    const std::string& second = {}) {
        // Gives one text for each key. A notice carries one text of its family, so tests look for
        // it among all of these.
        std::vector<std::string> texts;
        for (const std::string& key : keys)
            texts.push_back(Format(Get<LocalizationManager>().GetString(key), first, second));
        return texts;
    }

    /// The first regular event after the opening whose final prize contains the text.
    std::shared_ptr<IGEventData> RegularEventEndingOn(const std::string& prize) {
        // The prize is matched as a part of the last tier's reward ID, such as "CAT". The result
        // is null if no event fits.
        for (const auto& row : Get<DataManager>().InGameEventDB.Items) {
            if (row->EventType == IGEventType::RegularEvent && row->EventStartTime > Opening &&
                Strings::Contains(row->TierRewards().back(), prize))
                return row;
        }
        return nullptr;
    }

    std::vector<std::pair<Family, std::regex>> _patterns;

    void Pause() {
        // The resume must not clear what the pause has scheduled, since the tests read the pending
        // notices after it.
        Runtime::Current().SetPaused(true);
        Runtime::Current().SetPaused(false);
        Frames(1);
    }
};

TEST_F(NotificationsTest, APauseSchedulesTheCafesTimersMergedAndWithTheirMinimumDelay) {
    struct Case {
        const char* Name;
        int Level;
        int Customers, Basket, FreeBasket;
        std::vector<Notice> Expected;
    };
    // Notices close together are merged or one gives way. Customers at 1000 and a basket at 1900
    // become one notice at the later time, while 1200 s between them keeps both. Against the
    // lounge's 1800, a basket at 2500 or a free basket at 700 takes its place, customers at 1000
    // yield to it, and customers at 3500 stand beside it.
    const Case cases[] = {
        {"a basket 60 s away, early in the game", 4, 0, 60, 0, {{Basket, 60}}},
        {"a basket too close to tell from level 5, and the empty lounge", 5, 0, 60, 0, {{Stations, 1800}}},
        {"nothing running", 12, 0, 0, 0, {}},
        {"customers that have gone already", 12, -5, 0, 0, {}},
        {"customers alone", 12, 1000, 0, 0, {{Customers, 1000}}},
        {"customers and a basket 900 s apart", 12, 1000, 1900, 0, {{CustomersAndBasket, 1900}}},
        {"customers and a basket 1200 s apart stay apart", 12, 1000, 2200, 0, {{Customers, 1000}, {Basket, 2200}}},
        {"the basket pairs with the free basket, not the customers 1300 s before",
         12,
         1000,
         2300,
         2400,
         {{Customers, 1000}, {FreeBasketAndBasket, 2400}}},
        {"a free basket alone", 12, 0, 0, 3000, {{FreeBasket, 3000}}},
        {"the empty lounge before level 12", 11, 0, 0, 0, {{Stations, 1800}}},
        {"the lounge gives way to a basket near it", 11, 0, 2500, 0, {{Basket, 2500}}},
        {"the lounge gives way to a free basket near it", 11, 0, 0, 700, {{FreeBasket, 700}}},
        {"customers near the lounge give way to it", 11, 1000, 0, 0, {{Stations, 1800}}},
        {"customers far from the lounge stay", 11, 3500, 0, 0, {{Stations, 1800}, {Customers, 3500}}},
    };
    // No café is open yet. Rows of the same level stand together in the table, so the engine
    // restarts just three times, on the way from level 4 to 5, 12 and 11.
    int level = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Level != level) {
            if (level >= 0) {
                RestartEngine();
                StartProject({.SaveLocally = true});
            }
            OpenTheCafe(level = c.Level);
        }
        SetTimers(c.Customers, c.Basket, c.FreeBasket);
        Pause();
        std::vector<Notice> expected = c.Expected;
        // The day and week reminders are expected in all cases, so the table leaves them out.
        expected.insert(expected.end(), {{Day, OneDay}, {Week, OneWeek}});
        // The match is exact apart from the order, so a notice still pending from the case before
        // would fail it too.
        EXPECT_THAT(CafeNotices(), UnorderedElementsAreArray(expected));
    }
}

TEST_F(NotificationsTest, TheSwitchesPersistAndTakeEffectAtTheNextPause) {
    OpenTheCafe(4);
    // The timers lie 2000 s apart, too far to merge, which gives three notices besides the day and
    // week reminders.
    SetTimers(1000, 3000, 5000);
    Pause();
    EXPECT_EQ(CafeNotices().size(), 5u);

    PushNotificationManager& manager = Manager();
    manager.ToggleCustomerNotifications(false);
    manager.ToggleBasketNotifications(false);
    manager.ToggleFreeBasketNotifications(false);
    // Nothing is cancelled until the game goes away again.
    EXPECT_EQ(CafeNotices().size(), 5u);
    Pause();
    EXPECT_THAT(CafeNotices(), UnorderedElementsAreArray(std::vector<Notice>{{Day, OneDay}, {Week, OneWeek}}));
    // The fallback of -1 tells a switch stored as off from one never stored: the customers' switch
    // reads 0, the untouched stations' switch -1.
    EXPECT_EQ(Preferences::GetInt("AllowCustomerNotifications", -1), 0);
    EXPECT_EQ(Preferences::GetInt("AllowStationNotifications", -1), -1);

    // A new café reads them back; a switch turned on again is on at once.
    RestartEngine();
    // With the old café gone, the switches below can come only from the stored preferences.
    StartProject({.SaveLocally = true});
    OpenTheCafe(4);
    EXPECT_FALSE(Manager().AllowCustomerNotifications);
    EXPECT_FALSE(Manager().AllowBasketNotifications);
    EXPECT_FALSE(Manager().AllowFreeBasketNotifications);
    EXPECT_TRUE(Manager().AllowStationNotifications);
    Manager().ToggleBasketNotifications(true);
    SetTimers(1000, 3000, 5000);
    Pause();
    // The basket is back, while the customers and the free basket are still off although their
    // timers run.
    EXPECT_THAT(CafeNotices(),
                UnorderedElementsAreArray(std::vector<Notice>{{Basket, 3000}, {Day, OneDay}, {Week, OneWeek}}));
}

TEST_F(NotificationsTest, WithoutPermissionOrWithNotificationsOffNothingIsScheduledOrCancelled) {
    // Must come before the café opens, because opening it already asks for permission.
    Device().Grants = false;
    OpenTheCafe(4);
    EXPECT_EQ(Device().PermissionRequests, 1);
    // A marker put on the device past the manager. As long as it is the single pending notice,
    // nothing has been scheduled or cancelled.
    Device().Schedule({.Text = "kept", .FireTime = DateTime::Now().AddSeconds(60)}, "purr_lane");
    SetTimers(1000, 0, 0);
    Pause();
    Manager().CancelAllNotifications();
    ASSERT_EQ(Device().Pending().size(), 1u);
    EXPECT_EQ(Device().Pending()[0].Notification.Text, "kept");

    // Granted, but delayed registration asks nothing and schedules nothing.
    Device().Grants = true;
    // The device would now say yes, but with true the manager does not ask. The count of requests
    // stays at 1 and the marker survives the next pause.
    Manager().Setup(true);
    Frames(2);
    EXPECT_EQ(Device().PermissionRequests, 1);
    Pause();
    EXPECT_EQ(Device().Pending().size(), 1u);

    // Asked again, the permission lets the next pause replace everything.
    Manager().Setup(false);
    Frames(2);
    EXPECT_EQ(Device().PermissionRequests, 2);
    SetTimers(1000, 0, 0);
    Pause();
    // The marker was 60 s ahead, so an empty list shows that the pause cleared the old notices
    // before the new ones went in.
    EXPECT_THAT(TextsAt(60), IsEmpty());
    EXPECT_THAT(CafeNotices(), Contains(Notice{Customers, 1000}));
}

TEST_F(NotificationsTest, TheDayReminderNamesTheNewestCatAndEveryNoticeGoesOutOnTheCafesChannel) {
    OpenTheCafe(4);
    // No cat yet: the first cat's name.
    const std::string first = Get<LocalizationManager>().GetString(Get<DataManager>().CatsDB.GetByID("CAT_003")->Name);
    EXPECT_EQ(Manager().GetLocalizedLatestCatName(), first);
    Pause();
    // Found by its delay, since the text depends on the cat's name.
    const auto day = TextsAt(OneDay);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_THAT(Filled(PushNotificationManager::oneDayKeys, first), Contains(day[0]));
    for (const auto& each : Device().Pending()) {
        EXPECT_EQ(each.Channel, "purr_lane");
        EXPECT_EQ(each.Notification.SmallIcon, "pl_icon_small");
        EXPECT_EQ(each.Notification.Title, Get<LocalizationManager>().GetString("ANDROID_NOTIFICATION_TITLE"));
    }
}

TEST_F(NotificationsTest, AnEventToComeIsNotifiedWithNoMinimumDelay) {
    const auto row = RegularEventEndingOn("CAT");
    ASSERT_TRUE(row);
    // Opens the café a minute before the event, so that the event is still to come when the clock
    // is set again.
    OpenTheCafe(10, row->EventStartTime - TimeSpan::FromSeconds(60));
    // Set again right before the pause, so that 20 s remain however long the opening took. The
    // notice is expected at those 20 s, although a basket 60 s away gets none from level 5 on.
    Get<TimeManager>().SetServerTime(row->EventStartTime - TimeSpan::FromSeconds(20));
    Pause();
    const auto& texts = Get<LocalizationManager>();
    const std::string title = texts.GetString(row->EventTitle);
    const std::string cat = texts.GetString(Get<DataManager>().CatsDB.GetByID(row->TierRewards().back())->Name);
    const auto starting = TextsAt(20);
    ASSERT_EQ(starting.size(), 1u);
    EXPECT_THAT(Filled(PushNotificationManager::regularCatEventStartingKeys, title, cat), Contains(starting[0]));
}

// An event whose grand prize is a basket names the basket, by its size.
TEST_F(NotificationsTest, AnEventWhoseGrandPrizeIsABasketNamesTheBasket) {
    // The prize decides the wording: a basket uses the regular event's texts and a fixed basket
    // name, where a cat has its own texts and its name from the cats' table.
    const auto row = RegularEventEndingOn("BASK");
    ASSERT_TRUE(row);
    OpenTheCafe(10, row->EventStartTime - TimeSpan::FromSeconds(60));
    Get<TimeManager>().SetServerTime(row->EventStartTime - TimeSpan::FromSeconds(20));
    Pause();
    const auto& texts = Get<LocalizationManager>();
    const auto starting = TextsAt(20);
    ASSERT_EQ(starting.size(), 1u);
    EXPECT_THAT(Filled(PushNotificationManager::regularEventStartingKeys, texts.GetString(row->EventTitle),
                       texts.GetString("DELIVERY_BASKET_AMAZING")),
                Contains(starting[0]));
}

TEST_F(NotificationsTest, ARegularEventEndingIsNotifiedThreeAndAHalfHoursAheadUnlessItsLadderWasCompleted) {
    const auto row = RegularEventEndingOn("FURN");
    ASSERT_TRUE(row);
    // The notice is due 3.5 hours before the end, so from here it is 1.5 hours away, which is the
    // 5400 s looked for below.
    const DateTime fiveHoursBefore = row->GetEventEndTime() - TimeSpan::FromHours(5);
    OpenTheCafe(10, fiveHoursBefore);
    IGEventManager& events = Cafe<IGEventManager>();
    // The ending notice needs an event that is already running, so the test stops here if the café
    // opened without one.
    ASSERT_TRUE(events.EventIsActive);
    Get<TimeManager>().SetServerTime(fiveHoursBefore);
    Pause();
    const auto& texts = Get<LocalizationManager>();
    const std::string furniture =
        texts.GetString(Get<DataManager>().FurnitureDB.GetByID(row->TierRewards().back())->Name);
    const auto endings =
        Filled(PushNotificationManager::regularEventEndingKeys, texts.GetString(row->EventTitle), furniture);
    const auto ending = TextsAt(5400);
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_THAT(endings, Contains(ending[0]));

    // One completion of the ladder is enough to drop the notice at the next pause.
    events.SetNumCompletions(1);
    Pause();
    EXPECT_THAT(TextsAt(5400), IsEmpty());

    // Three hours before the end is too late for a notice three and a half hours before it.
    events.SetNumCompletions(0);
    Get<TimeManager>().SetServerTime(fiveHoursBefore + TimeSpan::FromHours(2));
    Pause();
    // Compared by text, because a notice whose moment passed half an hour ago has no delay to look
    // for.
    for (const auto& each : Device().Pending()) EXPECT_THAT(endings, testing::Not(Contains(each.Notification.Text)));
}

TEST_F(NotificationsTest, TheTestOfAllNoticesSchedulesEachDistinctTextOnceHalfAMinuteAhead) {
    OpenTheCafe(4);
    // Clears what opening the café may have scheduled, so that the pending notices all come from
    // the test call.
    Device().CancelAll();
    Manager().TestAllNotifications();
    std::vector<std::string> texts;
    for (const auto& each : Device().Pending()) {
        EXPECT_EQ(DelayOf(each), 30);
        texts.push_back(each.Notification.Text);
    }
    // Sorting puts equal texts side by side, so adjacent_find() reports any text that was
    // scheduled twice.
    std::ranges::sort(texts);
    EXPECT_EQ(std::ranges::adjacent_find(texts), texts.end());
    for (const std::string& text : Filled(PushNotificationManager::bonusBasketAndBasketReadKeys))
        EXPECT_THAT(texts, Contains(text));
    // The reminder must be there once for each cat in the table, with that cat's name filled in,
    // and not just for the newest cat.
    for (const auto& cat : Get<DataManager>().CatsDB.Items) {
        for (const std::string& text :
             Filled(PushNotificationManager::oneDayKeys, Get<LocalizationManager>().GetString(cat->Name)))
            EXPECT_THAT(texts, Contains(text));
    }
    const auto row = RegularEventEndingOn("CAT");
    const std::string cat =
        Get<LocalizationManager>().GetString(Get<DataManager>().CatsDB.GetByID(row->TierRewards().back())->Name);
    // Event texts are expected with real names too, here the title and the prize cat of the first
    // such event.
    for (const std::string& text : Filled(PushNotificationManager::regularCatEventEndingKeys,
                                          Get<LocalizationManager>().GetString(row->EventTitle), cat))
        EXPECT_THAT(texts, Contains(text));
}

}  // namespace
}  // namespace Purrlane
