/*
 * Checks the rules for cats in a running café: which count as free or idle, how a room is kept at
 * its limit, and what dragging, upgrades, poses and a restart do to them. Each test opens its own
 * café from rows given to StartCafe, then compares the manager's lists with those rows, in the
 * same order. Some tests let game time pass so that the periodic checks run; others call the
 * manager and read the result at once, before any check can interfere.
 */
#include <gmock/gmock.h>

#include "cats_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

TEST_F(CatsTest, TheRosterSortsItsCatsIntoFreeWalkingPinnedAndIdle) {
    // Three rows are special: CAT_003 is at level 0 and so not adopted, CAT_004 belongs to a
    // station, and CAT_005 is the cat of the session named at the end.
    StartCafe({{"CAT_003", 0, false},
               {"CAT_001", 1, true, {1, -2}},
               {"CAT_010", 2, true, {-1, -2}, true},
               {"CAT_006", 1, false},
               {"CAT_004", 1, false, {}, false, true},
               {"CAT_005", 1, true, {0, -2}},
               {"CAT_008", 3, true, {-50, -2}},
               // Enough walking cats to fill the room's limit, a customer's seat and three spare for each.
               {"CAT_002", 1, true, {2, -2}},
               {"CAT_009", 1, true, {2.5f, -3}},
               {"CAT_012", 1, true, {-2, -3}},
               {"CAT_011", 1, true, {-2.5f, -2}}},
              {"CAT_005"});
    CatManager& roster = Roster();
    // Every walking cat of a save walks in where the player looks; one that has wandered into the lounge since
    // belongs to the other room.
    Record("CAT_008")->PositionX = -50;
    EXPECT_THAT(IDs(roster.GetAllAdoptedCats()), ElementsAre("CAT_001", "CAT_010", "CAT_006", "CAT_004", "CAT_005",
                                                             "CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"));
    // Free does not mean walking: CAT_001 and CAT_006 are out of the world and still listed. Ten
    // adopted cats less the station's and the session's leave these eight.
    EXPECT_THAT(IDs(roster.GetAllFreeCats()),
                ElementsAre("CAT_001", "CAT_010", "CAT_006", "CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"))
        << "neither the station's cat nor the one in a session, nor the one only unlocked";
    // The session's cat walks in to its customer, and the room, full with it, sends its first free walking cat out.
    ASSERT_EQ(roster.CatLimit, Cafe<CustomerManager>().GetTargetCustomerCount() + CatManager::MaxExcessCats);
    EXPECT_THAT(IDs(roster.GetAllFreeCatsInWorld()),
                ElementsAre("CAT_010", "CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"));
    EXPECT_THAT(IDs(roster.GetAllFreeUnpinnedCats()),
                ElementsAre("CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"));
    // The station's cat is out of the world too, but it does not count as idle, and neither does
    // the unadopted one.
    EXPECT_THAT(IDs(roster.GetAllInactiveCats()), ElementsAre("CAT_001", "CAT_006"));
    // Unlike the free lists, this one includes the session's cat, since it goes by who walks in
    // the room and not by who is available.
    EXPECT_THAT(IDs(roster.GetAllActiveCatsInCurrentRoom()),
                ElementsAre("CAT_010", "CAT_005", "CAT_002", "CAT_009", "CAT_012", "CAT_011"))
        << "the lounge's cat is in the other room";
    EXPECT_EQ(roster.GetNumberOfPinnedCats(), 1);
    EXPECT_FALSE(Record("CAT_003")->Behaviour) << "a cat only unlocked never walks";
    ASSERT_TRUE(Body("CAT_010"));
    // The space after the ID is part of the check: the name goes on after it, and a longer ID with
    // the same beginning would not match.
    EXPECT_TRUE(Body("CAT_010")->GetNode().Name.starts_with("CAT_010 "));
    const Rect area = WorldArea();
    EXPECT_TRUE(area.Contains(Body("CAT_010")->GetNode().Position())) << "it walks in at a free spot of the floor";

    // The cat of a session is never drawn to come in.
    for (int draw = 0; draw < 20; ++draw) {
        // The draw is random, so it is repeated to give a wrong candidate a chance to show up. An
        // empty draw is accepted as well.
        const auto candidate = roster.GetCandidateInactiveCat();
        EXPECT_TRUE(!candidate || candidate->ItemID == "CAT_001" || candidate->ItemID == "CAT_006");
    }
}

// Nine cats walk in the save, more than the room takes, and CAT_007 is adopted but stays out. The
// surplus has to leave one by one, which is why the test counts again as game time passes.
TEST_F(CatsTest, SpareCatsComeAndGoOneACheckUntilTheRoomIsAtItsLimit) {
    StartCafe({{"CAT_001", 1, true, {1, -2}},
               {"CAT_010", 1, true, {-1, -2}, true},
               {"CAT_006", 1, true, {2, -3}},
               {"CAT_004", 1, true, {-2, -3}},
               {"CAT_005", 1, true, {0, -3}},
               {"CAT_008", 1, true, {0.5f, -2}},
               {"CAT_002", 1, true, {1.5f, -3}},
               {"CAT_009", 1, true, {-1.5f, -2}},
               {"CAT_012", 1, true, {2.5f, -2}},
               {"CAT_007", 1, false}});
    CatManager& roster = Roster();
    const int limit = roster.CatLimit;
    constexpr int walking = 9;
    ASSERT_EQ(limit, Cafe<CustomerManager>().GetTargetCustomerCount() + CatManager::MaxExcessCats)
        << "a cat for each customer the café holds, and some spare";
    ASSERT_LT(limit, walking) << "the save holds more walking cats than the room takes";
    const auto active = [&] { return static_cast<int>(roster.GetAllActiveCatsInCurrentRoom().size()); };
    const int before = active();
    // Just over one interval of 3 s, so one check has come round.
    RunFor(3.1f);
    EXPECT_EQ(active(), before - 1) << "one leaves at a check, every 3 s";
    // Allows 3.5 s for each surplus cat, a little more than the interval between checks; three
    // cats too many would get 10.5 s.
    ASSERT_TRUE(RunUntil([&] { return active() == limit; }, 3.5f * (walking - limit)));
    // Long enough for two more checks, neither of which may send a cat out of a room that is at
    // its limit.
    RunFor(7);
    EXPECT_EQ(active(), limit) << "and then the room stays as it is";
    // The excess check sends out the first free cats in roster order, pinned or not.
    EXPECT_THAT(IDs(roster.GetAllFreeCatsInWorld()),
                ElementsAre("CAT_004", "CAT_005", "CAT_008", "CAT_002", "CAT_009", "CAT_012"));
    EXPECT_FALSE(Record("CAT_001")->Behaviour);

    // A resume brings a new random set: every free cat leaves but the dragged one, and the room fills up again.
    const auto dragged = roster.GetAllFreeCatsInWorld().back();
    // Set by hand in place of a real drag, so no release will clear it and the test does so itself
    // at the end.
    dragged->Behaviour.As<CatBehaviour>()->IsDragging = true;
    roster.ShuffleExcessCats();
    EXPECT_TRUE(dragged->IsInWorld);
    // No frame has run since the shuffle, so the leaving and the refilling both happen inside that
    // one call.
    EXPECT_EQ(active(), limit);
    dragged->Behaviour.As<CatBehaviour>()->IsDragging = false;
}

// CAT_001 is pinned and CAT_004 belongs to a station, so the move shows how each of them is
// treated next to ordinary free cats.
TEST_F(CatsTest, AMoveToTheLoungeSendsEveryFreeCatOutAndFillsTheLoungeUpToItsLimit) {
    StartCafe({{"CAT_001", 1, true, {1, -2}, true},
               {"CAT_010", 1, true, {-1, -2}},
               {"CAT_006", 1, true, {2, -3}},
               {"CAT_004", 1, false, {}, false, true},
               {"CAT_005", 1, false},
               {"CAT_008", 1, false}});
    MapContextManager& maps = Cafe<MapContextManager>();
    maps.RequestContextSwitch(MapID::Lounge);
    ASSERT_TRUE(RunUntil([&] { return !maps.IsMapContextTransitionInProgress(); }, 10));
    CatManager& roster = Roster();
    EXPECT_EQ(roster.CatLimit, CatManager::ExcessCatsPerCatStationUnlocked) << "one station at least";
    const auto walking = roster.GetAllActiveCatsInCurrentRoom();
    EXPECT_EQ(walking.size(), 3u);
    for (const auto& cat : walking) {
        // Judged by where the body stands, not by the position in the record.
        EXPECT_EQ(MapContextManager::GetMapIDForPosition(cat->Behaviour->GetNode().Position()), MapID::Lounge);
    }
    // Counts over all cats and not just the current room: three here and three in the lounge mean
    // that nobody was left behind in the café.
    std::size_t inWorld = 0;
    for (const auto& cat : Get<WorldManager>().GetAllCats()) inWorld += cat->IsInWorld;
    EXPECT_EQ(inWorld, 3u) << "the café's cats went, pinned ones too";
    EXPECT_FALSE(Record("CAT_004")->IsInWorld) << "a station's cat is not a spare one";
}

TEST_F(CatsTest, APersonalityNarrowsTheCatsPosesAndSleepStopsItsBlinking) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    CatAnimator& animator = *Body("CAT_001")->Animator();
    EXPECT_EQ(animator.SkeletonView->SkinName(), "001");
    EXPECT_THAT(animator.PosesOf(AnimationMode::Walking), testing::Contains("Walk"));
    // Only these four flags are switched on, so each pose expected below can be traced to one of
    // them or to a pose that needs none of them.
    PersonalityAnimationsData row;
    row.Sit_Idle = true;
    row.Sleep_A = true;
    row.Pers_Friendly = true;
    row.Pers_Adventurous = true;
    animator.SetPersonalityAnimations(row);
    EXPECT_THAT(animator.PosesOf(AnimationMode::Sitting_Floor), ElementsAre("Sit_Idle"));
    // A personality flag can add a tick to a pose instead of a pose of its own: Pers_Friendly
    // joins the ticks of Sit_Idle.
    EXPECT_THAT(animator.TicksOf("Sit_Idle"), ElementsAre("Sit_Idle_Tick", "Pers_Friendly"));
    // The three walks stay although the row sets no flag for them. The last name is spelled
    // differently from the row's field and is compared letter by letter.
    EXPECT_THAT(animator.PosesOf(AnimationMode::Walking), ElementsAre("Walk", "Walk2", "Walk_2", "Pers_Adventerous"));
    // The mind is stopped before any mode is set by hand; an action it chose later could change
    // the pose under the checks.
    Mind("CAT_001").FullInterrupt();
    Body("CAT_001")->IsDragging = true;  // Keeps the mind from choosing anew.
    Mind("CAT_001").SetCurrentAction(CatAction::Disabled);
    animator.SetMode(AnimationMode::Sleeping);
    // Sleep_A is the one sleeping pose the row allows, so the choice is certain.
    EXPECT_EQ(animator.CurrentPose(), "Sleep_A");
    EXPECT_FALSE(animator.IsBlinking());
    animator.SetMode(AnimationMode::NormalMatch);
    EXPECT_EQ(animator.CurrentPose(), "Idle") << "a mode without poses of its own";
    EXPECT_TRUE(animator.IsBlinking());
    // Sorted by its feet: the far ear one above the body, the head two.
    RunFor(0.1f);
    // Compared with the body's own order because that depends on where the cat stands: with the
    // body at 40, the ear is at 41 and the head at 42.
    EXPECT_EQ(animator.LEarRenderer->SortingOrder(), animator.BaseRenderer->SortingOrder() + 1);
    EXPECT_EQ(animator.HeadRenderer->SortingOrder(), animator.BaseRenderer->SortingOrder() + 2);
    Body("CAT_001")->IsDragging = false;
}

TEST_F(CatsTest, ANewCatOverTheLimitSendsAnUnpinnedCatOutButNeverItselfOrAPinnedOne) {
    StartCafe({{"CAT_001", 1, true, {1, -2}, true}, {"CAT_010", 1, true, {-1, -2}, true}});
    CatManager& roster = Roster();
    // Two cats walk already, so the room starts exactly at its limit. No game time passes in this
    // test, which keeps out the periodic check, since that one sends pinned cats away too.
    roster.CatLimit = 2;
    roster.CreateCatInWorldFromID("CAT_006");
    EXPECT_TRUE(Record("CAT_006")->IsInWorld) << "at the limit when it entered, nobody leaves at once";
    // Three cats walk when this one enters, one over the limit of 2, so one has to go: CAT_001 and
    // CAT_010 are pinned, which leaves CAT_006.
    roster.CreateCatInWorldFromID("CAT_004");
    EXPECT_TRUE(Record("CAT_004")->IsInWorld);
    EXPECT_EQ(Record("CAT_004")->Level, 1) << "a new cat made to walk is adopted";
    EXPECT_FALSE(Record("CAT_006")->IsInWorld) << "the only free unpinned cat but the newcomer";
    Record("CAT_004")->IsPinned = true;
    // Again three walk at the entry, but now all of them are pinned. Nobody can be sent out, the
    // newcomer is spared, and the room ends with four.
    roster.CreateCatInWorldFromID("CAT_005");
    EXPECT_EQ(roster.GetAllActiveCatsInCurrentRoom().size(), 4u) << "everyone else is pinned";
}

TEST_F(CatsTest, UpgradeCostsComeFromTheTablesForTheLevelAheadAndTheLevelHeld) {
    StartCafe({{"CAT_003", 0, false}, {"CAT_001", 10, false}, {"CAT_010", 1, false}});
    CatManager& roster = Roster();
    const auto& table = Get<DataManager>().CatUpgradeDB;
    // Relies on the table being sorted by level from 1 up, so row(2) reads Items[1]; the assertion
    // after it checks that. Level 0 would index far outside the table.
    const auto row = [&](int level) { return table.GetByID(table.Items[static_cast<std::size_t>(level - 1)]->ID); };
    ASSERT_EQ(row(2)->Level, 2);
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::Rare, 2), row(2)->RareSCRequired);
    // Past the top level the price is 0, while a rarity without a price of its own gives -1, so
    // callers have to tell the two apart.
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::Rare, 11), 0);
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::CommonTrait, 2), -1);
    EXPECT_EQ(roster.GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity::Epic, 0), 0);
    // Hearts are looked up by the level held and coins by the level to be reached: going from 3 to
    // 4 takes its hearts from row 3 and its coins from row 4.
    EXPECT_EQ(roster.GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity::Epic, 3), row(3)->EpicHeartsRequired);
    EXPECT_EQ(roster.GetItemNumberRequiredForUpgradeForRarityAndLevel(ItemRarity::CommonTrait, 4, 2),
              row(4)->SecondItemCommonsRequired)
        << "a trait item counts as a common one";
    // Level 0 has no row of its own and is given that of level 1.
    EXPECT_EQ(roster.GetUpgradeDataForLevel(0), roster.GetUpgradeDataForLevel(1));

    InventoryManager& wallet = Cafe<InventoryManager>();
    const auto first = Record("CAT_003");
    const std::int64_t adoption =
        roster.GetSCRequiredToUpgradeForRarityToLevel(first->DataAs<CatInfoData>()->Rarity, 1);
    EXPECT_TRUE(roster.GetItemRequirementsToUpgradeForCatInstance(*first).empty());
    // ModifyCurrency takes a change and not a new balance: with 500 held and a price of 200 it is
    // passed -300, which leaves exactly the price.
    wallet.ModifyCurrency(Currency::SC, adoption - wallet.GetCurrency(Currency::SC), false);
    EXPECT_TRUE(roster.CatCanBeUpgraded(*first)) << "an unadopted cat needs only its fish coins";
    EXPECT_TRUE(roster.CatsAreAvailableForUpgrade());
    wallet.ModifyCurrency(Currency::SC, -1, false);
    // One coin short is enough to turn the answer, which also shows that neither of the other two
    // cats could be upgraded.
    EXPECT_FALSE(roster.CatsAreAvailableForUpgrade());
    // With this much in the wallet, a lack of coins cannot be why the level 10 cat is refused.
    wallet.ModifyCurrency(Currency::SC, 1'000'000, false);
    EXPECT_FALSE(roster.CatCanBeUpgraded(*Record("CAT_001"))) << "level 10 is the top";

    // Holding more than a level asks for leaves a negative number still to find.
    const auto cat = Record("CAT_010");
    const auto needs = roster.GetItemRequirementsToUpgradeForCatInstance(*cat);
    ASSERT_EQ(needs.size(), 2u);
    // Adds three more than are needed: where 5 are asked for, 8 go in, and 5 - 8 gives the -3
    // expected next.
    wallet.ModifyItems({{needs[0].id, needs[0].amount + 3}});
    EXPECT_EQ(roster.GetNumberOfItemRequiredToUpgradeCat(*cat, needs[0].id), -3);
    // The cat is still listed although the wallet now holds more than enough, so the list goes by
    // what the level asks for and not by what is missing.
    EXPECT_THAT(IDs(roster.GetAdoptedCatsThatRequireItem(needs[0].id)), testing::Contains("CAT_010"));
}

TEST_F(CatsTest, TheSaveKeepsEachCatsRecordAndTheWalkingCatsWalkAgainAfterARestart) {
    StartCafe({{"CAT_001", 4, true, {1, -2}, true}, {"CAT_010", 2, false}});
    const auto cat = Record("CAT_001");
    // Hearts earned go to two counters, the lifetime total and the one for the level. The update
    // then replaces the level's 100 with 20 and leaves the total alone, so 5 more make 105 and 25.
    cat->IncrementTotalHeartsEarned(100);
    cat->UpdateHeartsForLevel(20);
    cat->IncrementTotalHeartsEarned(5);
    EXPECT_EQ(cat->TotalHeartsEarned(), 105);
    EXPECT_EQ(cat->HeartsForLevel(), 25);
    cat->GiveXPForNextMatch = false;
    const std::string instanceID = cat->InstanceID;
    EXPECT_FALSE(instanceID.empty()) << "given when it first walked";
    // Moves the body alone; the record has to catch up with it by the time the save is written.
    Body("CAT_001")->GetNode().SetPosition({1.5f, -2.5f});
    Get<PersistenceManager>().SaveGame();

    const Json saved = Json::Parse(Files::Read(_dataFolder.Path / "WorldInstance.json").value());
    const Json& record = saved["CatInstanceDB"]["Items"].AsArray().front();
    EXPECT_EQ(record["ItemID"].AsString(), "CAT_001");
    EXPECT_FLOAT_EQ(record["PositionX"].AsFloat(), 1.5f) << "where the body stood when saved";
    // The keys are the record's field names, underscore included, so a rename that changes the
    // save format shows up here.
    EXPECT_EQ(record["_totalHeartsEarned"].AsInt64(), 105);
    EXPECT_EQ(record["_heartsForLevel"].AsInt64(), 25);
    EXPECT_TRUE(record["IsPinned"].AsBool());

    // Opens without being handed a world, so what follows comes from the save just written.
    // Records are looked up anew, because cat still points to the one from before the restart.
    ASSERT_TRUE(OpenCafe());
    const auto loaded = Record("CAT_001");
    EXPECT_EQ(loaded->InstanceID, instanceID);
    EXPECT_EQ(loaded->Level, 4);
    EXPECT_EQ(loaded->HeartsForLevel(), 25);
    EXPECT_FALSE(loaded->GiveXPForNextMatch);
    EXPECT_TRUE(loaded->IsInWorld);
    EXPECT_TRUE(Body("CAT_001")) << "a walking cat walks again";
    // The row is shared game data, so the loaded record must point to the very entry in the table.
    EXPECT_EQ(loaded->Data, Get<DataManager>().CatsDB.GetByID("CAT_001")) << "linked to its row";
    EXPECT_EQ(Record("CAT_010")->Level, 2);

    // The flag was saved as false and loaded as false, so only this call can have turned it on.
    Roster().RefreshMatchXPForAllCats();
    EXPECT_TRUE(loaded->GiveXPForNextMatch);
}

}  // namespace
}  // namespace Purrlane
