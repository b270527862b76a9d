/*
 * Starts a café offline from a save built in memory, lets frames run, and checks who is in it,
 * what they want and what they leave behind. StartCafe turns the small saved records into world
 * instances and opens the café, after which the tests read the world through Present, Names and
 * Body. Most tests then switch CheckForCustomerArrival off, so that an ordinary arrival can't
 * disturb the one effect they look at. Time moves with the frames or, for a stay in the
 * background, with _host.Advance between the pause and resume triggers.
 */
#include <gmock/gmock.h>

#include <set>

#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/unique_customer_data.h"
#include "engine/core/files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/schedule_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_agent.h"
#include "simulation/navigation/navigation_cell.h"
#include "simulation/navigation/navigation_grid.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

// Name serves twice: as the first name that the tests compare, and, behind the prefix "customer-",
// as the instance ID that a SavedSession points to.
struct SavedCustomer {
    const char* Name;
    int DesiredLevel = 1;
    // Set for the customers that also have a SavedSession; StartCafe doesn't derive one from the
    // other, so a test has to keep the two in step.
    bool HasPaired = false;
    /// How long ago it came in.
    TimeSpan Waited{};
    Vec2 Position{-2, 0.6f};
};

// Customer is the bare name of a SavedCustomer, to which StartCafe adds the prefix, while Cat is
// the full item ID. A session that began 9 minutes ago and lasts 5 is already over at the start;
// one that began 5 s ago and lasts 20 s has 15 s left.
struct SavedSession {
    const char* Customer;
    const char* Cat;
    /// When it began, before the start, and how long it lasts.
    TimeSpan StartedAgo;
    TimeSpan Length;
};

// Saved times are offsets back from this moment, so the tests don't depend on the day they run.
const DateTime Start(2024, 11, 5, 9, 30, 0);

/// The café of a player with some free cats and perhaps some customers, started from a hand-written save.
class CustomersTest : public GameTest {
protected:
    // May be called again within a test to start over with a new save. A failed assertion at its
    // end leaves this helper but not the calling test, which then goes on without an open café.
    void StartCafe(const std::vector<std::pair<const char*, int>>& cats, int playerLevel = 1,
                   const std::vector<SavedCustomer>& customers = {}, const std::vector<SavedSession>& sessions = {}) {
        StartOffline(Start);
        WorldInstance world = ReturningWorld(playerLevel);
        // No regular is due yet.
        world.ScheduleInstance->LastUniqueCustomerArrivalTime = Start;
        for (const auto& [id, level] : cats) {
            const auto cat = AddCat(world, id, level);
            cat->PositionX = 1;
            cat->PositionY = -2;
        }
        for (const SavedCustomer& saved : customers) {
            auto customer = std::make_shared<CustomerInstance>();
            customer->InstanceID = std::string("customer-") + saved.Name;
            customer->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
            customer->RandomCustomerInstance->FirstName = saved.Name;
            customer->HasRandomInstanceGenerated = true;
            // Saved as already arrived, so that the customer counts as waiting from the first
            // frame and has no walk in ahead of it.
            customer->IsInWorld = customer->Arrived = true;
            customer->HasPaired = saved.HasPaired;
            customer->DesiredLevel = saved.DesiredLevel;
            customer->DesiredTraits = {CatTrait::Friendly};
            // A wait of 31 minutes gives an arrival at 8:59, against which the maximum wait below
            // is measured.
            customer->ArriveTime = Start - saved.Waited;
            customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            customer->PositionX = saved.Position.x;
            customer->PositionY = saved.Position.y;
            world.CustomerInstanceDB->AddInstance(customer);
        }
        for (const SavedSession& saved : sessions) {
            auto session = std::make_shared<CatInteractionInstance>();
            session->CustomerID = std::string("customer-") + saved.Customer;
            session->CatID = saved.Cat;
            session->InteractionStartTime = Start - saved.StartedAgo;
            session->SessionTime = saved.Length;
            world.CatInteractionInstanceDB->AddInstance(session);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static CustomerManager& Customers() { return Cafe<CustomerManager>(); }
    static InstanceList<CustomerInstance> Present() { return Get<WorldManager>().GetAllCustomersInWorld(); }
    // Keeps the order of the list, on which the ElementsAre checks rely.
    static std::vector<std::string> Names(const InstanceList<CustomerInstance>& customers) {
        std::vector<std::string> names;
        for (const auto& customer : customers) names.push_back(Customers().GetCustomerName(*customer));
        return names;
    }
    static Ref<CustomerBehaviour> Body(const std::shared_ptr<CustomerInstance>& customer) {
        return customer->Behaviour.As<CustomerBehaviour>();
    }
};

TEST_F(CustomersTest, CustomersComeAtTheCadenceUntilTheWaitingLineOrTheFreeCatsAreFull) {
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}, {"CAT_006", 1}});
    std::vector<DateTime> arrivals;
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frames();
        const auto present = Present();
        // Records growth of the crowd, not heads: two customers coming in during one frame would
        // give a single entry, and the count of three below would fail.
        if (present.size() > seen) {
            seen = present.size();
            arrivals.push_back(Cafe<TimeManager>().GetTime());
        }
    }
    // Three waiting customers for three free cats, and then nobody more.
    ASSERT_EQ(arrivals.size(), 3u);
    // Starts at the second arrival, since the first has no earlier one to measure from.
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        EXPECT_GE((arrivals[i] - arrivals[i - 1]).TotalSeconds(), 7.0);
        // The checks come every 3 s, so an arrival waits for the first check after its cadence.
        EXPECT_LE((arrivals[i] - arrivals[i - 1]).TotalSeconds(), 7.0 + 3.0 + 1.5);
    }
    for (const auto& customer : Present()) {
        EXPECT_TRUE(customer->Arrived) << Customers().GetCustomerName(*customer);
        EXPECT_EQ(customer->DesiredLevel, 1) << "below player level 6 everyone wants level 1";
        ASSERT_TRUE(Body(customer));
        // Checked after the last frame, so the third customer too must have finished walking in by
        // then.
        EXPECT_EQ(Body(customer)->CustomerMind()->CurrentAction, CustomerAction::WaitForService);
    }
    // A session's start pushes the next arrival a cadence away.
    Customers().ResetCustomerArrivalDelay();
    // No frame runs between the reset and this read, so the two times can be compared exactly.
    EXPECT_EQ(Customers().LastCustomerArrivalTime(), Cafe<TimeManager>().GetTime());
}

TEST_F(CustomersTest, NobodyComesWhenTheWaitingCustomersMatchTheFreeCats) {
    StartCafe({{"CAT_001", 1}}, 1, {{"Tess"}});
    RunFor(30);
    EXPECT_THAT(Names(Present()), testing::ElementsAre("Tess"));
}

TEST_F(CustomersTest, AWishedLevelSkipsTheCatsThatWaitingCustomersHaveTaken) {
    // Free cats of levels 4 and 2, and one waiting customer who wants 3: the level-4 cat is theirs.
    StartCafe({{"CAT_001", 4}, {"CAT_010", 2}}, 6, {{"Tess", 3}});
    Customers().CheckForCustomerArrival = false;
    // Those that the start-up fill brought in go again.
    for (const auto& customer : Present()) {
        if (Customers().GetCustomerName(*customer) != "Tess") Customers().RemoveCustomer(customer);
    }
    // Lets the removals finish, as a removed body goes at the end of a frame.
    Frames();
    ASSERT_THAT(Names(Present()), testing::ElementsAre("Tess"));
    std::set<int> levels;
    // The level is drawn at random, so the set gathers which levels can come up, not how often
    // each does.
    for (int draw = 0; draw < 200; ++draw) levels.insert(Customers().GetRandomLevelRequiredForNewCustomer());
    // Tess takes the level-4 cat, which leaves the level-2 cat as the highest on offer: levels 1
    // and 2 may be wished, 3 and 4 may not.
    EXPECT_THAT(levels, testing::ElementsAre(1, 2));
}

TEST_F(CustomersTest, ARegularComesFromTheTableAndTheFourthAsksForEarlGreysLevel) {
    StartCafe({{"CAT_001", 1}, {"CAT_010", 3}});
    Customers().CheckForCustomerArrival = false;
    // Naming the pending regular takes chance out of the first half; the second half tests the
    // draw itself.
    Customers().PendingUniqueCustomer = Get<DataManager>().UniqueCustomerDB.GetByID("CUST_004");
    // Moves the clock away from Start, which the save holds as the last regular's arrival time.
    // Without it the last check of this half could pass though nothing was recorded.
    RunFor(5);
    const auto regular = Customers().ArriveUniqueCustomer();
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->ItemID, "CUST_004");
    // The wish equals the level that CAT_010 was saved with, not the level 1 of the other cat.
    EXPECT_EQ(regular->DesiredLevel, 3);
    EXPECT_EQ(Customers().GetCustomerName(*regular), "Wren");
    EXPECT_EQ(Customers().GetDisplayableCustomerOccupation(*regular), "Cloud Spotter");
    EXPECT_FALSE(Customers().GetCustomerParts(*regular).empty());
    EXPECT_EQ(Get<WorldManager>().GetLastUniqueCustomerArrivalTime(), Cafe<TimeManager>().GetTime());

    // With nobody pending, a regular already in the café is never drawn again.
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}});
    Customers().CheckForCustomerArrival = false;
    const int rows = static_cast<int>(Get<DataManager>().UniqueCustomerDB.Items.size());
    std::set<std::string> drawn;
    // One draw for each row of the table: if none repeats, all the regulars are in after the loop
    // and the next draw has to come back empty.
    for (int draw = 0; draw < rows; ++draw) {
        const auto next = Customers().ArriveUniqueCustomer();
        ASSERT_TRUE(next);
        EXPECT_TRUE(drawn.insert(next->ItemID).second) << next->ItemID;
        // The draw hands back a record; the test itself puts it into the world, so that the next
        // draw finds this regular present.
        next->IsInWorld = true;
        Get<WorldManager>().AddCustomer(next);
    }
    EXPECT_FALSE(Customers().ArriveUniqueCustomer()) << "every regular is in";
}

TEST_F(CustomersTest, VisitsThatRanOutWhileAwayEndWithTheirNotesAndWhoWaitedTooLongIsDropped) {
    // One customer for each outcome: Tess has waited too long without a cat, Molly's 5-minute
    // session began 9 minutes ago, Elena has 15 s of hers left, and Ada has waited 5 minutes and
    // may stay.
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}, {"CAT_006", 1}}, 1,
              {{"Tess", 1, false, TimeSpan::FromMinutes(31)},
               {"Molly", 1, true, TimeSpan::FromMinutes(10), {-1, 0.6f}},
               {"Elena", 1, true, TimeSpan::FromMinutes(2), {0, 0.6f}},
               {"Ada", 1, false, TimeSpan::FromMinutes(5), {1, 0.6f}}},
              {{"Molly", "CAT_010", TimeSpan::FromMinutes(9), TimeSpan::FromMinutes(5)},
               {"Elena", "CAT_006", TimeSpan::FromSeconds(5), TimeSpan::FromSeconds(20)}});
    Customers().CheckForCustomerArrival = false;
    // Tess waited 31 minutes, Molly's session ran out while the game was away.
    EXPECT_THAT(Names(Present()), testing::ElementsAre("Elena", "Ada"));
    EXPECT_EQ(Get<WorldManager>().GetAllCatInteractions().size(), 1u);
    // Molly left her thank-you note for the hearts of her visit with Earl Grey.
    const auto notes = Get<WorldManager>().GetAllCollectables();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->CustomerName, "Molly");
    EXPECT_EQ(notes[0]->CatID, "CAT_010");
    // The note tells the length of the session, 5 minutes, not the 9 minutes that passed since it
    // began.
    EXPECT_EQ(notes[0]->TimeTaken, TimeSpan::FromMinutes(5));
    EXPECT_GT(notes[0]->CurrencyAmount, 0);
    EXPECT_FALSE(notes[0]->ShouldDisplayBonusRibbon);
    for (const auto& customer : Present()) EXPECT_TRUE(Body(customer)) << Customers().GetCustomerName(*customer);

    // Elena's visit runs out while the game is in the background: on resume it ends, and her note lies where she was.
    auto& pause = Cafe<GamePauseManager>();
    pause.TriggerOnGamePaused();
    // A minute is longer than the 15 s or less that Elena has left, yet adds too little to Ada's 5
    // minutes to send her away.
    _host.Advance(60);
    pause.TriggerOnGameResumed();
    EXPECT_THAT(Names(Present()), testing::ElementsAre("Ada"));
    EXPECT_TRUE(Get<WorldManager>().GetAllCatInteractions().empty());
    const auto after = Get<WorldManager>().GetAllCollectables();
    ASSERT_EQ(after.size(), 2u);
    // The new note comes after Molly's, which is still lying there, so index 1 is Elena's.
    EXPECT_EQ(after[1]->CustomerName, "Elena");
    EXPECT_EQ(after[1]->CatID, "CAT_006");
}

TEST_F(CustomersTest, ARemovedCustomerStopsAtOnceAndLetsGoOfItsCells) {
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}});
    ASSERT_TRUE(RunUntil([] { return !Present().empty(); }, 30));
    Customers().CheckForCustomerArrival = false;
    ASSERT_TRUE(RunUntil([] { return Present().front()->Arrived; }, 30));
    const auto customer = Present().front();
    // Body and mind are held as Refs, which turn false when their objects are destroyed; the end
    // of the test uses that to see both go.
    const Ref<CustomerBehaviour> body = Body(customer);
    const Ref<CustomerAI> mind = body->CustomerMind();
    // There must be running tasks now, or finding none after the removal would prove nothing.
    ASSERT_GT(mind->TaskCount(), 0);
    NavigationGrid& grid = *Cafe<MapBoundsManager>().GetCurrentNavigationGrid();
    // Worked out before the removal, because position and agent size come from the body that is
    // about to go.
    const Rect footprint = Rect::FromCenter(body->GetNode().Position(), body->NavigationAgent->AgentSize);
    const auto reservedCells = [&] {
        int count = 0;
        for (const NavigationCell* cell : grid.GetCellsInBounds(footprint).Cells) {
            count += cell->NavigationState == NavigationState::Reserved;
        }
        return count;
    };
    // A customer that stops walking holds the cells where it stands.
    mind->MoveInterrupt();
    ASSERT_GT(reservedCells(), 0);

    Customers().RemoveCustomer(customer);
    // Before the body is gone at the frame's end, nothing of it runs or holds a cell any more.
    EXPECT_EQ(mind->TaskCount(), 0);
    EXPECT_EQ(reservedCells(), 0);
    // The objects themselves go at the end of this frame, unlike their tasks and cells, which had
    // to be free before it.
    Frames();
    EXPECT_FALSE(body);
    EXPECT_FALSE(mind);
    EXPECT_TRUE(Present().empty());
}

TEST_F(CustomersTest, ALongPauseAtLevelSevenRefillsTheWaitingAreaWithOneCustomer) {
    StartCafe({{"CAT_001", 1}, {"CAT_010", 1}, {"CAT_006", 1}}, 7);
    // With the regular checks off, whoever is present after the pause was brought in by the
    // refill.
    Customers().CheckForCustomerArrival = false;
    RunFor(1);
    // With the café empty the refill would bring two, but run as the load task it ends with its first customer.
    for (const auto& customer : Present()) Customers().RemoveCustomer(customer);
    Frames();
    auto& pause = Cafe<GamePauseManager>();
    pause.TriggerOnGamePaused();
    // Three minutes bring the refill and the one minute further down does not, so the limit
    // between a long and a short pause lies between the two.
    _host.Advance(3 * 60);
    pause.TriggerOnGameResumed();
    RunFor(3);
    ASSERT_EQ(Present().size(), 1u);
    // The refill ended early, and its running mark must be cleared all the same.
    EXPECT_FALSE(Customers().IsPuttingCustomerIntoWorld());

    // A short pause refills nothing.
    Customers().RemoveCustomer(Present().back());
    Frames();
    pause.TriggerOnGamePaused();
    _host.Advance(60);
    pause.TriggerOnGameResumed();
    RunFor(3);
    EXPECT_TRUE(Present().empty());
}

}  // namespace
}  // namespace Purrlane
