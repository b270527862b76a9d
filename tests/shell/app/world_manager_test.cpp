/*
 * Drives the WorldManager of a started game through its public calls and reads the result back
 * from its queries. Records are made by hand with little more than an item id, so each test sets
 * just the fields that its query looks at. The cases cover duplicates, ordering, defaults and
 * whether a returned list is the live one. The last test works on a station and a session directly
 * and moves the host's clock to see them count down.
 */
#include "shell/app/world_manager.h"

#include "customers/visits/customer_instance.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "progression/goals/goal_instance.h"
#include "shop/offers/shop_item_instance.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class WorldManagerTest : public GameTest {
protected:
    // The project has to be started before a manager can be fetched. The server time is fixed so
    // that unlock stamps can be compared with an exact number.
    WorldManagerTest() {
        StartProject();
        Get<TimeManager>().SetServerTime(DateTime::FromUnixSeconds(1'000'000));
    }

    static WorldManager& World() { return Get<WorldManager>(); }
    // Makes a record with only its item id set; the other fields keep their defaults, and the type
    // must have an ItemID member.
    template <class T>
    static std::shared_ptr<T> Record(const char* itemID) {
        auto record = std::make_shared<T>();
        record->ItemID = itemID;
        return record;
    }
};

TEST_F(WorldManagerTest, RefusesASecondCatOrStationOfOneKind) {
    const auto cat = Record<CatInstance>("CAT_003"), twin = Record<CatInstance>("CAT_003");
    World().AddCat(cat);
    World().AddCat(twin);
    EXPECT_THAT(World().GetAllCats(), ElementsAre(cat));
    EXPECT_EQ(cat->UnlockTimestamp, 1'000'000);
    // The refused twin keeps the stamp 0, so the check for duplicates leaves the rejected record
    // unchanged.
    EXPECT_EQ(twin->UnlockTimestamp, 0);

    World().AddCatStationInstance(Record<CatStationInstance>("STATION_002"));
    World().AddCatStationInstance(Record<CatStationInstance>("STATION_002"));
    EXPECT_EQ(World().GetAllCatStationInstances().size(), 1u);
    // The station was added but never levelled up: being in the world is not the same as being
    // unlocked.
    EXPECT_TRUE(World().GetAllUnlockedCatStations().empty());

    // Starting the state afresh drops the cat added above.
    World().InitialiseState();
    EXPECT_FALSE(World().HasPlayerUnlockedCat("CAT_003"));
}

TEST_F(WorldManagerTest, ListsVIPsAfterOrdinaryCustomers) {
    const auto vip = Record<VIPCustomerInstance>("VIP_001");
    const auto guest = Record<CustomerInstance>("");
    vip->InstanceID = "vip";
    vip->IsInWorld = guest->IsInWorld = true;
    World().AddVIPCustomer(vip);
    // This VIP is never marked as being in the world, so the lists below must leave it out.
    World().AddVIPCustomer(Record<VIPCustomerInstance>("VIP_002"));
    World().AddCustomer(guest);
    // The VIP was added first yet comes last: the order goes by kind, not by time of adding.
    EXPECT_THAT(World().GetAllCustomersInWorld(), ElementsAre(guest, vip));
    EXPECT_THAT(World().GetAllNonVIPCustomersInWorld(), ElementsAre(guest));
    EXPECT_EQ(World().GetCustomerForInstanceID("vip"), vip);
}

TEST_F(WorldManagerTest, FurnitureIsUnlockedWhilePlacedOrStored) {
    const auto sofa = Record<FurnitureInstance>("FURN_015");
    World().AddFurnitureToWorld(sofa);
    EXPECT_TRUE(World().HasUnlockedFurnitureForID("FURN_015"));
    World().RemoveFurnitureFromWorld(sofa);
    World().AddFurnitureToStorage(sofa, 0);
    // A stored quantity of 0 does not count as owning the piece.
    EXPECT_FALSE(World().HasUnlockedFurnitureForID("FURN_015"));
    World().AddFurnitureToStorage(sofa, 3);
    EXPECT_EQ(World().GetFurnitureQuantityStoredForID("FURN_015"), 3);
    // The list has one entry per kind, so three stored sofas still make a size of 1.
    EXPECT_EQ(World().GetAllItemsOfType(ItemType::FurnitureStorage)->size(), 1u);
    // A type that the world keeps no list for gives an empty result, which callers must test
    // before using it.
    EXPECT_FALSE(World().GetAllItemsOfType(ItemType::HC));
}

TEST_F(WorldManagerTest, KeepsAFloorAndAWallForEachMap) {
    World().SetCustomisationID(FurnitureType::WorldWall, "FURN_900", MapID::Lounge);
    // Only the wall of the Lounge was set. The Cafe's wall and the Lounge's floor must still
    // return their own defaults.
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Lounge), "FURN_900");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_023");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Lounge), "FURN_177");
    // A rug is neither floor nor wall: the answer is an empty id and a warning, not an exception.
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::Rug, MapID::Cafe), "");
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains("No ID found for furniture type Rug"));
}

TEST_F(WorldManagerTest, ADailyOfferKeepsItsPackAcrossASave) {
    const auto rug = std::make_shared<FurnitureInfoData>();
    rug->ID = "FURN_021";
    rug->Cost = 40;
    World().AddShopItem(std::make_shared<ShopItemInstance>(rug, DateTime::Now()));
    // With false the caller gets a copy, so clearing it leaves the offer in the world for the save
    // below. With true, at the end of the test, it is the live list that is emptied.
    World().GetAllShopItems(false)->clear();
    // The world is loaded over itself, so the pack read next has to come from what was saved with
    // the offer.
    World().WorldInstance->FromJson(World().WorldInstance->ToJson());

    const auto pack = World().GetAllShopItems(false)->at(0)->ShopPackData();
    EXPECT_EQ(pack->Price, 40);
    EXPECT_EQ(pack->PriceCurrency, Currency::Tokens);
    EXPECT_THAT(pack->Contents, ElementsAre("FURN_021"));
    World().GetAllShopItems(true)->clear();
    EXPECT_TRUE(World().GetAllShopItems(false)->empty());
}

TEST_F(WorldManagerTest, ClaimingARewardRemovesOneOfItsEntries) {
    const auto goal = Record<GoalInstance>("GOAL_1");
    World().AddUnclaimedReward(goal);
    // The same goal may wait twice. Claiming must take one entry, where removing by value would
    // take both.
    World().AddUnclaimedReward(goal);
    World().RemoveUnclaimedReward(goal);
    EXPECT_THAT(World().GetUnclaimedRewards(), ElementsAre(goal));
}

TEST_F(WorldManagerTest, TheClubsClaimDateMustBeAMidnight) {
    // Midnight is judged by whole seconds: 00:00:00.5 is accepted and kept with its fraction,
    // while 00:00:01 is refused and leaves the earlier date.
    const DateTime midnight = DateTime(2027, 3, 10).AddSeconds(0.5);
    World().SetPlushLastBonusCurrencyClaimedDate(midnight);
    World().SetPlushLastBonusCurrencyClaimedDate(DateTime(2027, 3, 11, 0, 0, 1));
    EXPECT_EQ(World().GetPlushLastBonusCurrencyClaimedDate(), midnight);
}

TEST_F(WorldManagerTest, StationsAndSessionsCountDownInGameTime) {
    const auto row = std::make_shared<CatStationInfoData>();
    FromJsonText(R"({"InteractionTime": 60, "Unlock_1": "QUEUE"})", *row);
    CatStationInstance station(row);
    // At level 0 the station has no queue places, so it counts as full even without cats. Level 1
    // brings the QUEUE unlock from the row and opens one.
    EXPECT_TRUE(station.QueueIsFull());
    EXPECT_EQ(station.GetTimeUntilAllInteractionsEnd(), TimeSpan());
    station.Level = 1;
    EXPECT_FALSE(station.QueueIsFull());

    CatInteractionInstance session;
    session.InteractionStartTime = station.InteractionStartTime = Get<TimeManager>().GetTime();
    session.SessionTime = TimeSpan::FromSeconds(20);
    session.InteractionSuspendDuration = TimeSpan::FromSeconds(5);
    // After 20 of 60 seconds the current cat has 40 left. Two more cats at 60 each bring the total
    // to 40 + 120 = 160.
    station.AssignedCats = {"a", "b", "c"};
    _host.Advance(20);
    EXPECT_EQ(station.GetTimeUntilCurrentInteractionEnds().TotalSeconds(), 40);
    EXPECT_EQ(station.GetTimeUntilAllInteractionsEnd().TotalSeconds(), 160);
    EXPECT_TRUE(session.InteractionAlmostEnded());
    // The session lasts 20 seconds plus 5 suspended, so it may end at 25 and not at 20. The flag
    // changes only when this check is called, and the limit itself counts as ended.
    session.CheckShouldStopInteraction();
    EXPECT_FALSE(session.InteractionShouldConclude);
    _host.Advance(5);
    session.CheckShouldStopInteraction();
    EXPECT_TRUE(session.InteractionShouldConclude);
}

}  // namespace
}  // namespace Purrlane
