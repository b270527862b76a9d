#include <gmock/gmock.h>

#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_interaction.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/interactive_box.h"
#include "layout/furniture/interactive_furniture_behaviour.h"
#include "layout/rooms/expansion_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/animation/cat_animator.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_assignable.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/cats/personality_animations_data.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/navigation/map_bounds_manager.h"
#include "simulation/navigation/navigation_manager.h"
#include "simulation/navigation/world_bounds.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A customer or a station, as far as a dragged cat can tell: it writes down what it hears.
class TestDropTarget : public Component, public ICatAssignable {
public:
    void Fields(Archive& archive) override { archive("accepts", Accepts); }
    void SetGlowActive(bool active) override { Heard.push_back(active ? "glow" : "no glow"); }
    void SetSelected(bool selected) override { _selected = selected; }
    bool GetSelected() const override { return _selected; }
    void SetInteractionColliderEnabled(bool enabled) override {}
    void HandleBackButtonPressed() override { Heard.push_back("back"); }
    void DraggingCatEnter(const std::shared_ptr<CatInstance>& cat) override {
        if (Heard.empty() || Heard.back() != "enter") Heard.push_back("enter");
    }
    void DraggingCatExit() override { Heard.push_back("exit"); }
    void AssignCat(const std::shared_ptr<CatInstance>& cat) override { Heard.push_back("assign " + cat->ItemID); }
    bool CanAssignCat(const std::shared_ptr<CatInstance>& cat) override { return Accepts; }

    bool Accepts = true;
    std::vector<std::string> Heard;

private:
    bool _selected = false;
};
REGISTER_COMPONENT(TestDropTarget);

/// A cat's card in the picker: the first drag frame on it makes the cat walk and puts it under the finger.
class TestCatCard : public Component, public IDragHandler {
public:
    void OnDrag(PointerEvent& event) override {
        if (!Cat || Cat->IsDragging) return;
        Cat->PickUp(event, {});
    }

    Ref<CatBehaviour> Cat;
};
REGISTER_COMPONENT(TestCatCard);

struct PlacedPiece {
    const char* ID;
    Vec2 Position;
};

struct SavedCat {
    const char* ID;
    int Level = 1;
    bool IsInWorld = true;
    Vec2 Position{};
    bool IsPinned = false;
    bool IsAssignedToStation = false;
};

/// The café of a player who owns some cats, started from a hand-written save with its cover lifted.
class CatsTest : public GameTest {
protected:
    void StartCafe(const std::vector<SavedCat>& cats, const std::vector<std::string>& sessionCats = {},
                   const std::vector<PlacedPiece>& furniture = {}) {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        for (const SavedCat& saved : cats) {
            auto cat = std::make_shared<CatInstance>();
            cat->ItemID = saved.ID;
            cat->Level = saved.Level;
            cat->IsInWorld = saved.IsInWorld;
            cat->PositionX = saved.Position.x;
            cat->PositionY = saved.Position.y;
            cat->IsPinned = saved.IsPinned;
            cat->IsAssignedToStation = saved.IsAssignedToStation;
            world.CatInstanceDB->AddInstance(cat);
        }
        for (const std::string& id : sessionCats) {
            // A visit that has just begun, with the customer it belongs to.
            auto customer = std::make_shared<CustomerInstance>();
            customer->InstanceID = "guest-" + id;
            customer->IsInWorld = customer->Arrived = customer->HasPaired = true;
            customer->DesiredLevel = 1;
            customer->ArriveTime = DateTime(2024, 11, 5, 9, 30, 0);
            customer->MaxWaitTime = CustomerInstance::NewCustomerMaxWaitTime;
            world.CustomerInstanceDB->AddInstance(customer);
            auto session = std::make_shared<CatInteractionInstance>();
            session->CatID = id;
            session->CustomerID = customer->InstanceID;
            session->InteractionStartTime = customer->ArriveTime;
            session->SessionTime = TimeSpan::FromSeconds(600);
            world.CatInteractionInstanceDB->AddInstance(session);
        }
        for (const PlacedPiece& placed : furniture) {
            auto piece = std::make_shared<FurnitureInstance>(Get<DataManager>().FurnitureDB.GetByID(placed.ID));
            piece->InstanceID = "piece-" + std::to_string(world.FurnitureInstanceDB->Items.size());
            piece->PositionX = placed.Position.x;
            piece->PositionY = placed.Position.y;
            piece->IsInWorld = true;
            piece->IsPlaced = true;
            world.FurnitureInstanceDB->AddInstance(piece);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    static LoadingScreenUI& Cover() { return Cafe<LoadingScreenUI>(); }
    static CatManager& Roster() { return Cafe<CatManager>(); }
    static std::shared_ptr<CatInstance> Record(const char* id) { return Get<WorldManager>().GetCatForItemID(id); }
    static Ref<CatBehaviour> Body(const char* id) { return Record(id)->Behaviour.As<CatBehaviour>(); }
    static CatAI& Mind(const char* id) { return *Body(id)->CatMind(); }
    static std::vector<std::string> IDs(const CatManager::CatList& cats) {
        std::vector<std::string> ids;
        for (const auto& cat : cats) ids.push_back(cat->ItemID);
        return ids;
    }
    static Rect WorldArea() { return Cafe<MapBoundsManager>().GetCurrentWorldBounds()->Bounds(); }

    /// Presses on the screen point, drags through the points and lets go at the last.
    void Drag(Vec2 from, const std::vector<Vec2>& through) {
        Input::FeedMove(from);
        Input::FeedPress(from);
        Frames();
        for (const Vec2& point : through) {
            Input::FeedMove(point);
            Frames();
        }
        Input::FeedRelease(through.back());
        Frames();
    }
    static Vec2 ScreenOf(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
};

TEST_F(CatsTest, TheRosterSortsItsCatsIntoFreeWalkingPinnedAndIdle) {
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
    EXPECT_THAT(IDs(roster.GetAllFreeCats()),
                ElementsAre("CAT_001", "CAT_010", "CAT_006", "CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"))
        << "neither the station's cat nor the one in a session, nor the one only unlocked";
    // The session's cat walks in to its customer, and the room, full with it, sends its first free walking cat out.
    ASSERT_EQ(roster.CatLimit, Cafe<CustomerManager>().GetTargetCustomerCount() + CatManager::MaxExcessCats);
    EXPECT_THAT(IDs(roster.GetAllFreeCatsInWorld()),
                ElementsAre("CAT_010", "CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"));
    EXPECT_THAT(IDs(roster.GetAllFreeUnpinnedCats()),
                ElementsAre("CAT_008", "CAT_002", "CAT_009", "CAT_012", "CAT_011"));
    EXPECT_THAT(IDs(roster.GetAllInactiveCats()), ElementsAre("CAT_001", "CAT_006"));
    EXPECT_THAT(IDs(roster.GetAllActiveCatsInCurrentRoom()),
                ElementsAre("CAT_010", "CAT_005", "CAT_002", "CAT_009", "CAT_012", "CAT_011"))
        << "the lounge's cat is in the other room";
    EXPECT_EQ(roster.GetNumberOfPinnedCats(), 1);
    EXPECT_FALSE(Record("CAT_003")->Behaviour) << "a cat only unlocked never walks";
    ASSERT_TRUE(Body("CAT_010"));
    EXPECT_TRUE(Body("CAT_010")->GetNode().Name.starts_with("CAT_010 "));
    const Rect area = WorldArea();
    EXPECT_TRUE(area.Contains(Body("CAT_010")->GetNode().Position())) << "it walks in at a free spot of the floor";

    // The cat of a session is never drawn to come in.
    for (int draw = 0; draw < 20; ++draw) {
        const auto candidate = roster.GetCandidateInactiveCat();
        EXPECT_TRUE(!candidate || candidate->ItemID == "CAT_001" || candidate->ItemID == "CAT_006");
    }
}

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
    RunFor(3.1f);
    EXPECT_EQ(active(), before - 1) << "one leaves at a check, every 3 s";
    ASSERT_TRUE(RunUntil([&] { return active() == limit; }, 3.5f * (walking - limit)));
    RunFor(7);
    EXPECT_EQ(active(), limit) << "and then the room stays as it is";
    // The excess check sends out the first free cats in roster order, pinned or not.
    EXPECT_THAT(IDs(roster.GetAllFreeCatsInWorld()),
                ElementsAre("CAT_004", "CAT_005", "CAT_008", "CAT_002", "CAT_009", "CAT_012"));
    EXPECT_FALSE(Record("CAT_001")->Behaviour);

    // A resume brings a new random set: every free cat leaves but the dragged one, and the room fills up again.
    const auto dragged = roster.GetAllFreeCatsInWorld().back();
    dragged->Behaviour.As<CatBehaviour>()->IsDragging = true;
    roster.ShuffleExcessCats();
    EXPECT_TRUE(dragged->IsInWorld);
    EXPECT_EQ(active(), limit);
    dragged->Behaviour.As<CatBehaviour>()->IsDragging = false;
}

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
        EXPECT_EQ(MapContextManager::GetMapIDForPosition(cat->Behaviour->GetNode().Position()), MapID::Lounge);
    }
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
    PersonalityAnimationsData row;
    row.Sit_Idle = true;
    row.Sleep_A = true;
    row.Pers_Friendly = true;
    row.Pers_Adventurous = true;
    animator.SetPersonalityAnimations(row);
    EXPECT_THAT(animator.PosesOf(AnimationMode::Sitting_Floor), ElementsAre("Sit_Idle"));
    EXPECT_THAT(animator.TicksOf("Sit_Idle"), ElementsAre("Sit_Idle_Tick", "Pers_Friendly"));
    EXPECT_THAT(animator.PosesOf(AnimationMode::Walking), ElementsAre("Walk", "Walk2", "Walk_2", "Pers_Adventerous"));
    Mind("CAT_001").FullInterrupt();
    Body("CAT_001")->IsDragging = true;  // Keeps the mind from choosing anew.
    Mind("CAT_001").SetCurrentAction(CatAction::Disabled);
    animator.SetMode(AnimationMode::Sleeping);
    EXPECT_EQ(animator.CurrentPose(), "Sleep_A");
    EXPECT_FALSE(animator.IsBlinking());
    animator.SetMode(AnimationMode::NormalMatch);
    EXPECT_EQ(animator.CurrentPose(), "Idle") << "a mode without poses of its own";
    EXPECT_TRUE(animator.IsBlinking());
    // Sorted by its feet: the far ear one above the body, the head two.
    RunFor(0.1f);
    EXPECT_EQ(animator.LEarRenderer->SortingOrder(), animator.BaseRenderer->SortingOrder() + 1);
    EXPECT_EQ(animator.HeadRenderer->SortingOrder(), animator.BaseRenderer->SortingOrder() + 2);
    Body("CAT_001")->IsDragging = false;
}

TEST_F(CatsTest, ANewCatOverTheLimitSendsAnUnpinnedCatOutButNeverItselfOrAPinnedOne) {
    StartCafe({{"CAT_001", 1, true, {1, -2}, true}, {"CAT_010", 1, true, {-1, -2}, true}});
    CatManager& roster = Roster();
    roster.CatLimit = 2;
    roster.CreateCatInWorldFromID("CAT_006");
    EXPECT_TRUE(Record("CAT_006")->IsInWorld) << "at the limit when it entered, nobody leaves at once";
    roster.CreateCatInWorldFromID("CAT_004");
    EXPECT_TRUE(Record("CAT_004")->IsInWorld);
    EXPECT_EQ(Record("CAT_004")->Level, 1) << "a new cat made to walk is adopted";
    EXPECT_FALSE(Record("CAT_006")->IsInWorld) << "the only free unpinned cat but the newcomer";
    Record("CAT_004")->IsPinned = true;
    roster.CreateCatInWorldFromID("CAT_005");
    EXPECT_EQ(roster.GetAllActiveCatsInCurrentRoom().size(), 4u) << "everyone else is pinned";
}

TEST_F(CatsTest, UpgradeCostsComeFromTheTablesForTheLevelAheadAndTheLevelHeld) {
    StartCafe({{"CAT_003", 0, false}, {"CAT_001", 10, false}, {"CAT_010", 1, false}});
    CatManager& roster = Roster();
    const auto& table = Get<DataManager>().CatUpgradeDB;
    const auto row = [&](int level) { return table.GetByID(table.Items[static_cast<std::size_t>(level - 1)]->ID); };
    ASSERT_EQ(row(2)->Level, 2);
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::Rare, 2), row(2)->RareSCRequired);
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::Rare, 11), 0);
    EXPECT_EQ(roster.GetSCRequiredToUpgradeForRarityToLevel(ItemRarity::CommonTrait, 2), -1);
    EXPECT_EQ(roster.GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity::Epic, 0), 0);
    EXPECT_EQ(roster.GetHeartRequirementsToUpgradeForRarityAndLevel(ItemRarity::Epic, 3), row(3)->EpicHeartsRequired);
    EXPECT_EQ(roster.GetItemNumberRequiredForUpgradeForRarityAndLevel(ItemRarity::CommonTrait, 4, 2),
              row(4)->SecondItemCommonsRequired)
        << "a trait item counts as a common one";
    EXPECT_EQ(roster.GetUpgradeDataForLevel(0), roster.GetUpgradeDataForLevel(1));

    InventoryManager& wallet = Cafe<InventoryManager>();
    const auto first = Record("CAT_003");
    const std::int64_t adoption =
        roster.GetSCRequiredToUpgradeForRarityToLevel(first->DataAs<CatInfoData>()->Rarity, 1);
    EXPECT_TRUE(roster.GetItemRequirementsToUpgradeForCatInstance(*first).empty());
    wallet.ModifyCurrency(Currency::SC, adoption - wallet.GetCurrency(Currency::SC), false);
    EXPECT_TRUE(roster.CatCanBeUpgraded(*first)) << "an unadopted cat needs only its fish coins";
    EXPECT_TRUE(roster.CatsAreAvailableForUpgrade());
    wallet.ModifyCurrency(Currency::SC, -1, false);
    EXPECT_FALSE(roster.CatsAreAvailableForUpgrade());
    wallet.ModifyCurrency(Currency::SC, 1'000'000, false);
    EXPECT_FALSE(roster.CatCanBeUpgraded(*Record("CAT_001"))) << "level 10 is the top";

    // Holding more than a level asks for leaves a negative number still to find.
    const auto cat = Record("CAT_010");
    const auto needs = roster.GetItemRequirementsToUpgradeForCatInstance(*cat);
    ASSERT_EQ(needs.size(), 2u);
    wallet.ModifyItems({{needs[0].id, needs[0].amount + 3}});
    EXPECT_EQ(roster.GetNumberOfItemRequiredToUpgradeCat(*cat, needs[0].id), -3);
    EXPECT_THAT(IDs(roster.GetAdoptedCatsThatRequireItem(needs[0].id)), testing::Contains("CAT_010"));
}

TEST_F(CatsTest, TheSaveKeepsEachCatsRecordAndTheWalkingCatsWalkAgainAfterARestart) {
    StartCafe({{"CAT_001", 4, true, {1, -2}, true}, {"CAT_010", 2, false}});
    const auto cat = Record("CAT_001");
    cat->IncrementTotalHeartsEarned(100);
    cat->UpdateHeartsForLevel(20);
    cat->IncrementTotalHeartsEarned(5);
    EXPECT_EQ(cat->TotalHeartsEarned(), 105);
    EXPECT_EQ(cat->HeartsForLevel(), 25);
    cat->GiveXPForNextMatch = false;
    const std::string instanceID = cat->InstanceID;
    EXPECT_FALSE(instanceID.empty()) << "given when it first walked";
    Body("CAT_001")->GetNode().SetPosition({1.5f, -2.5f});
    Get<PersistenceManager>().SaveGame();

    const Json saved = Json::Parse(Files::Read(_dataFolder.Path / "WorldInstance.json").value());
    const Json& record = saved["CatInstanceDB"]["Items"].AsArray().front();
    EXPECT_EQ(record["ItemID"].AsString(), "CAT_001");
    EXPECT_FLOAT_EQ(record["PositionX"].AsFloat(), 1.5f) << "where the body stood when saved";
    EXPECT_EQ(record["_totalHeartsEarned"].AsInt64(), 105);
    EXPECT_EQ(record["_heartsForLevel"].AsInt64(), 25);
    EXPECT_TRUE(record["IsPinned"].AsBool());

    ASSERT_TRUE(OpenCafe());
    const auto loaded = Record("CAT_001");
    EXPECT_EQ(loaded->InstanceID, instanceID);
    EXPECT_EQ(loaded->Level, 4);
    EXPECT_EQ(loaded->HeartsForLevel(), 25);
    EXPECT_FALSE(loaded->GiveXPForNextMatch);
    EXPECT_TRUE(loaded->IsInWorld);
    EXPECT_TRUE(Body("CAT_001")) << "a walking cat walks again";
    EXPECT_EQ(loaded->Data, Get<DataManager>().CatsDB.GetByID("CAT_001")) << "linked to its row";
    EXPECT_EQ(Record("CAT_010")->Level, 2);

    Roster().RefreshMatchXPForAllCats();
    EXPECT_TRUE(loaded->GiveXPForNextMatch);
}

TEST_F(CatsTest, ACatDecidesByItsPrioritiesAndATiredCatAlwaysRestsFirst) {
    StartCafe({{"CAT_008", 1, true, {1, -2}}, {"CAT_001", 1, true, {-1, -2}}});
    CatAI& goofy = Mind("CAT_008");
    ASSERT_EQ(Record("CAT_008")->DataAs<CatInfoData>()->Traits.front(), CatTrait::Goofy);
    // Each cat first wanders, after a moment, and rests once it has arrived.
    EXPECT_EQ(goofy.CurrentAction, CatAction::MoveToPoint);
    EXPECT_TRUE(goofy.HasDoneInitialAction());
    ASSERT_TRUE(RunUntil([&] { return goofy.CurrentAction == CatAction::Wait; }, 20));
    EXPECT_FALSE(goofy.IsTired());
    EXPECT_THAT(Body("CAT_008")->Animator()->GetCurrentMode(),
                testing::AnyOf(AnimationMode::Sitting_Floor, AnimationMode::Sleeping));

    // Over many rolls from a tired cat only rest comes; from a rested one every branch the café allows.
    std::map<CatAction, int> tired, rested;
    for (int roll = 0; roll < 400; ++roll) {
        for (auto* counts : {&tired, &rested}) {
            goofy.SetCurrentAction(CatAction::Unsure);
            if (counts == &tired) goofy.SetCurrentAction(CatAction::ActGoofy);  // It tires the cat at once.
            goofy.SetCurrentAction(CatAction::Unsure);
            if (counts == &rested) goofy.SetCurrentAction(CatAction::Wait);  // Resting makes it fresh.
            goofy.SetCurrentAction(CatAction::Unsure);
            goofy.DetermineNextAction();
            ++(*counts)[goofy.CurrentAction];
        }
    }
    EXPECT_EQ(tired.size(), 1u);
    EXPECT_EQ(tired[CatAction::Wait], 400);
    EXPECT_GT(rested[CatAction::ActGoofy], 60) << "0.3 of the rolls that reach it";
    EXPECT_GT(rested[CatAction::MoveToPoint], 200) << "with no toy in the café, a cat that would play wanders";
    EXPECT_EQ(rested[CatAction::InteractWithFurniture], 0);
    EXPECT_EQ(rested[CatAction::SleepOnFurniture], 0) << "nor a bed";
    EXPECT_EQ(rested[CatAction::ActPlayful], 0) << "a goofy cat is not playful";
    EXPECT_EQ(rested[CatAction::ScratchPost], 0) << "the café has no post";

    // Choosing the action it already has neither stops nor restarts its routine.
    goofy.SetCurrentAction(CatAction::Wait);
    const auto task = goofy.CurrentRunningTask();
    goofy.SetCurrentAction(CatAction::Wait);
    EXPECT_EQ(goofy.CurrentRunningTask(), task);
    EXPECT_TRUE(task->Task.IsRunning());
}

TEST_F(CatsTest, ARoutineThatHandsOverInItsFirstStepLeavesTheFollowUpStoppable) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    CatAI& mind = Mind("CAT_001");
    RunFor(0.5f);
    // With no toy in the café, using one turns at once into a wander: the wander's task is the one held.
    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint);
    ASSERT_TRUE(mind.CurrentRunningTask());
    EXPECT_TRUE(mind.CurrentRunningTask()->Task.IsRunning());
    RunFor(0.3f);
    const Vec2 walking = Body("CAT_001")->GetNode().Position();
    ASSERT_FALSE(Body("CAT_001")->HasReachedTarget);

    // The player's hand stops the wander, which then neither walks on nor resets the action when it would arrive.
    mind.FullInterrupt();
    mind.SetCurrentAction(CatAction::Disabled);
    Body("CAT_001")->IsDragging = true;
    RunFor(10);
    EXPECT_EQ(mind.CurrentAction, CatAction::Disabled);
    EXPECT_LT(glm::distance(Body("CAT_001")->GetNode().Position(), walking), 0.05f);
    Body("CAT_001")->IsDragging = false;
    RunFor(0.2f);
    EXPECT_NE(mind.CurrentAction, CatAction::Disabled) << "let go, it decides again";
}

TEST_F(CatsTest, ACatDraggedOntoATargetThatTakesItIsHandedOverAndElsewhereItStaysWhereItFalls) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    LoadScene(R"({"name": "Targets", "children": [
        {"name": "Card", "position": [0.6, 2], "components": {"TestCatCard": {}, "BoxCollider": {"size": [1, 0.6]}}},
        {"name": "Takes", "tag": "CatAssignable", "position": [-2, -1],
         "components": {"TestDropTarget": {}, "BoxCollider": {"size": [1, 1]}}},
        {"name": "Refuses", "tag": "CatAssignable", "position": [2, -1],
         "components": {"TestDropTarget": {"accepts": false}, "BoxCollider": {"size": [1, 1]}}}]})",
              "Targets", LoadMode::Additive);
    Frames();
    TestDropTarget& takes = *NodeAt("Targets/Takes").GetComponent<TestDropTarget>();
    TestDropTarget& refuses = *NodeAt("Targets/Refuses").GetComponent<TestDropTarget>();
    NodeAt("Targets/Card").GetComponent<TestCatCard>()->Cat = Body("CAT_001");
    ItemSelectionScrollViewManager& picker = Cafe<ItemSelectionScrollViewManager>();
    const Vec2 card = ScreenOf({0.6f, 2});
    ASSERT_EQ(Input::NodesAt(card).front(), Ref<Node>(NodeAt("Targets/Card")));

    // Served: the picker's target lights up, hears the cat come over it, and takes it at the drop.
    picker.SetTarget(Ref<ICatAssignable>(&takes));
    Drag(card, {card + Vec2(0, 30), ScreenOf({-1, -2}), ScreenOf({-2, -1}), ScreenOf({-2, -1.05f})});
    EXPECT_THAT(takes.Heard, ElementsAre("glow", "enter", "exit", "assign CAT_001"));
    EXPECT_FALSE(Body("CAT_001")->IsDragging);
    RunFor(0.2f);

    // Refused, or dropped in the open, the cat stays where it was let go; past the floor's edge it comes back in.
    picker.SetTarget(Ref<ICatAssignable>(&refuses));
    Drag(card, {card + Vec2(0, 30), ScreenOf({2, -1})});
    EXPECT_THAT(refuses.Heard, ElementsAre("glow", "enter", "exit"));
    EXPECT_EQ(takes.Heard.back(), "no glow");
    EXPECT_LT(glm::distance(Body("CAT_001")->GetNode().Position(), Camera::Main()->ScreenToWorld(ScreenOf({2, -1}))),
              0.01f);
    picker.SetTarget(nullptr);
    const Rect area = WorldArea();
    Drag(card, {card + Vec2(0, 30), ScreenOf({0.5f, area.Max.y + 1})});
    const Vec2 dropped = Body("CAT_001")->GetNode().Position();
    EXPECT_NEAR(dropped.y, area.Max.y, 0.01f) << "dropped on the wall, it comes down to the floor";
    EXPECT_NEAR(dropped.x, 0.5f, 0.05f);
    EXPECT_EQ(Body("CAT_001")->Animator()->SkeletonView->SortingLayer(), CatBehaviour::DefaultLayerName);
}

TEST_F(CatsTest, PuttingABedAwayUnderACatOnItsWayToNapLeavesTheCatUnsureAndHarmless) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    const auto bedRow = Get<DataManager>().FurnitureDB.GetByID("FURN_131");
    ASSERT_EQ(bedRow->InteractionTag, FurnitureInteractionType::CatSleep_Offset);
    auto bed = std::make_shared<FurnitureInstance>(bedRow);
    bed->PositionX = -2;
    bed->PositionY = -1.6f;
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    furniture.CreateFurnitureInWorldFromInstance(bed);
    Frames();
    CatAI& mind = Mind("CAT_001");
    RunFor(0.5f);
    Body("CAT_001")->GetNode().SetPosition({2.5f, -3});
    mind.SetCurrentAction(CatAction::SleepOnFurniture);
    ASSERT_EQ(mind.CurrentAction, CatAction::SleepOnFurniture);
    const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->Occupied);
    RunFor(0.5f);
    ASSERT_FALSE(Body("CAT_001")->HasReachedTarget) << "still on the way to the front of the bed";
    furniture.RemoveFurniture(bed, false);
    ASSERT_TRUE(RunUntil([&] { return mind.CurrentAction != CatAction::SleepOnFurniture; }, 10));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(mind.TargetFurnitureInteraction);
    RunFor(1);
    EXPECT_NE(mind.CurrentAction, CatAction::SleepOnFurniture);
}

TEST_F(CatsTest, ACatBacksOntoTheTopOfACatTreeAndNapsThereItsWholeNap) {
    StartCafe({{"CAT_001", 1, true}}, {}, {{"FURN_006", {-2.2f, -2.3f}}});
    CatAI& mind = Mind("CAT_001");
    const auto cat = Body("CAT_001");
    RunFor(3);
    mind.FullInterrupt();
    mind.SetCurrentAction(CatAction::SleepOnFurniture);
    const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
    ASSERT_TRUE(spot);
    ASSERT_EQ(spot->InteractionType, FurnitureInteractionType::CatSleep_Offset);
    ASSERT_TRUE(RunUntil([&] { return cat->Animator()->GetCurrentMode() == AnimationMode::Sleeping; }, 20));
    // The walk onto the top lands there but for the rounding of the positions, and the nap holds.
    RunFor(CatAI::SleepMinSeconds - 1);
    EXPECT_EQ(mind.CurrentAction, CatAction::SleepOnFurniture);
    EXPECT_EQ(mind.TargetFurnitureInteraction, spot);
    EXPECT_EQ(cat->Animator()->GetCurrentMode(), AnimationMode::Sleeping);
    EXPECT_LT(glm::distance(cat->GetNode().Position(), spot->GetNode().Position()), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return mind.CurrentAction != CatAction::SleepOnFurniture; },
                         CatAI::SleepMaxSecondsExcluded - CatAI::SleepMinSeconds + 5));
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint) << "it climbs down and wanders off";
    EXPECT_FALSE(spot->Occupied);
}

TEST_F(CatsTest, AGoofyCatSkipsTheHopsThatWouldLandItInFurniture) {
    StartCafe({{"CAT_008", 1, true}}, {}, {{"FURN_131", {2.6f, -2.3f}}});
    CatAI& mind = Mind("CAT_008");
    const auto cat = Body("CAT_008");
    RunFor(3);
    mind.FullInterrupt();
    cat->GetNode().SetPosition({1.5f, -2.3f});
    // Facing the bed, each hop of 0.8 would land on it: all three are skipped, and the cat, tired, sits down.
    cat->Animator()->SetFaceLeft(false);
    mind.SetCurrentAction(CatAction::ActGoofy);
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        ASSERT_LT(cat->GetNode().Position().x, 1.55f) << "at frame " << frame;
    }
    EXPECT_EQ(mind.CurrentAction, CatAction::Wait);

    // Facing away, it hops left and then, as the sign of its step flips, right again; the third hop, onto the bed, is
    // skipped.
    mind.FullInterrupt();
    cat->Animator()->SetFaceLeft(true);
    mind.SetCurrentAction(CatAction::ActGoofy);
    float leftmost = 1.5f;
    for (int frame = 0; frame < 300 && mind.CurrentAction == CatAction::ActGoofy; ++frame) {
        Frames();
        leftmost = std::min(leftmost, cat->GetNode().Position().x);
        ASSERT_LT(cat->GetNode().Position().x, 1.55f) << "at frame " << frame;
    }
    EXPECT_NE(mind.CurrentAction, CatAction::ActGoofy);
    EXPECT_NEAR(leftmost, 0.7f, 0.01f);
}

TEST_F(CatsTest, ACatHopsIntoTheBoxSitsBetweenItsBackAndFrontAndLeavesWhenItsTimeIsUp) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    auto box = std::make_shared<FurnitureInstance>(Get<DataManager>().FurnitureDB.GetByID("FURN_123"));
    box->PositionX = -1.6f;
    box->PositionY = -1.4f;
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    furniture.CreateFurnitureInWorldFromInstance(box);
    RunFor(0.5f);
    const auto toy = box->Behaviour.As<InteractiveFurnitureBehaviour>();
    auto& animator = dynamic_cast<InteractiveBox&>(*toy->InteractiveFurnitureAnimator);
    CatAI& mind = Mind("CAT_001");
    const auto cat = Body("CAT_001");
    const auto shadow = [&] { return cat->GetNode().GetComponentInChildren<ShadowRenderer>()->Sprite()->IsEnabled(); };
    ASSERT_TRUE(shadow());

    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    ASSERT_EQ(mind.CurrentAction, CatAction::InteractWithFurniture);
    EXPECT_TRUE(animator.FurnitureInteraction->Occupied);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInteractingWithCat; }, 20));
    RunFor(2);
    CatAnimator& puppet = *cat->Animator();
    EXPECT_EQ(puppet.SkeletonView->CurrentAnimation(), "Int_Box_Idle");
    EXPECT_EQ(animator.SkeletonView->CurrentAnimation(), "Int_Box_Idle");
    EXPECT_TRUE(puppet.GetIsFacingLeft());
    EXPECT_FALSE(shadow());
    const int back = animator.BaseRenderer()->SortingOrder();
    EXPECT_EQ(animator.FrontSideRenderer()->SortingOrder(), back + 5);
    EXPECT_EQ(puppet.BaseRenderer->SortingOrder(), back + 1) << "in front of the box's back";
    EXPECT_LT(puppet.HeadRenderer->SortingOrder(), back + 5) << "and behind its front panel";

    // Forty to eighty seconds later it climbs out and wanders off, and the box is free again.
    ASSERT_TRUE(RunUntil([&] { return !animator.IsInteractingWithCat; }, 85));
    RunFor(0.5f);
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint);
    EXPECT_FALSE(animator.FurnitureInteraction->Occupied);
    EXPECT_FALSE(puppet.ReferenceBehaviour);
    EXPECT_TRUE(shadow());
    EXPECT_EQ(animator.SkeletonView->CurrentAnimation(), "Int_Box_Pre");

    // Picked up mid-visit, the cat lets go of the toy at once; a visit that ends in furniture mode keeps the shadow
    // hidden, as the room's entities are.
    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInteractingWithCat; }, 20));
    furniture.OnFurnitureModeSet.Raise(true);
    mind.FullInterrupt();
    Frames(2);
    EXPECT_FALSE(animator.IsInteractingWithCat);
    EXPECT_FALSE(animator.FurnitureInteraction->Occupied);
    EXPECT_FALSE(shadow());
    EXPECT_FALSE(puppet.ReferenceBehaviour) << "lifted out, the cat no longer sorts by the box";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

std::string Where(Vec2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

/// What a cat is seen doing, in the soak below.
enum class Pastime { Wander, Sit, Sleep, Scratch, Toy };

/// Eight cats in a furnished café for half an hour of game time, or longer until each has been seen at each of its
/// pastimes. None walks through furniture, stands frozen or leaves the floor; a bed put away under a sleeping cat is
/// harmless.
TEST_F(CatsTest, EightCatsLiveHalfAnHourInAFurnishedCafe) {
    const std::vector<const char*> ids{"CAT_001", "CAT_003", "CAT_004", "CAT_005",
                                       "CAT_006", "CAT_007", "CAT_008", "CAT_010"};
    std::vector<SavedCat> cats;
    for (const char* id : ids) cats.push_back({id, 1, true});
    // The draw of a café whose room lets six of the eight walk in at once.
    _host.Generator = RandomGenerator(5);
    // Every piece stands where the grid would snap it.
    StartCafe(cats, {},
              {{"FURN_007", {-0.6f, -2.7f}},   // a basket
               {"FURN_006", {-2.2f, -2.3f}},   // a cat tree, whose top the cat backs onto
               {"FURN_131", {2.6f, -2.3f}},    // another of those
               {"FURN_008", {-3.4f, -0.9f}},   // a scratching post
               {"FURN_035", {3.0f, -0.9f}},    // another
               {"FURN_122", {2.2f, 0.7f}},     // the television
               {"FURN_123", {0.8f, -0.9f}},    // the box
               {"FURN_185", {2.0f, -0.9f}},    // the fishbowl
               {"FURN_124", {-0.4f, 0.7f}}});  // the butterfly
    // The first room takes fewer cats than eight; this one takes them all.
    CatManager& roster = Roster();
    roster.CatLimit = static_cast<int>(ids.size());
    ASSERT_TRUE(RunUntil([&] { return roster.GetAllActiveCatsInCurrentRoom().size() == ids.size(); }, 30));
    NavigationManager& grid = Cafe<NavigationManager>();
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    const Rect area = WorldArea();
    // The cells each piece covers, less a band along their edges. The walkers' steering swings round the turns of a
    // path and cuts a piece's corner by up to a third of a cell; a cat any deeper in walks through it.
    const float edgeBand = grid.GetCellSize() * 0.4f;
    std::map<std::string, Rect> footprints;
    for (const auto& piece : Get<WorldManager>().GetAllFurnitureInWorld()) {
        const auto row = piece->DataAs<FurnitureInfoData>();
        const Vec2 size = grid.GetCellSize() * Vec2(row->GridSizeX, row->GridSizeY);
        const Rect cells = Rect::FromCenter(piece->Behaviour->GetNode().Position(), size);
        ASSERT_FALSE(grid.IsPointFree(cells.Min + Vec2(0.1f))) << piece->ItemID << " blocks its cells";
        footprints[piece->InstanceID] = Rect::FromCenter(cells.Center(), size - 2 * edgeBand);
    }
    const auto insideFurniture = [&](Vec2 point) {
        return std::ranges::any_of(footprints, [&](const auto& entry) { return entry.second.Contains(point); });
    };

    // The longest a cat keeps still in one action: a visit to a toy or a post.
    constexpr float LongestStill = CatAI::FURNITURE_INTERACT_MAX_SECONDS + 1;
    // How long a cat that has got off a piece takes to swing onto its path and away.
    constexpr float StepOffSeconds = 2;
    // Every third frame is looked at. The clock keeps the game's own pace: the walkers' steering cuts deeper into
    // corners at longer frames.
    constexpr int Stride = 3;
    constexpr float SampleSeconds = static_cast<float>(Stride) / Runtime::FramesPerSecond;
    struct Watch {
        Vec2 Last{};
        CatAction Action = CatAction::Unsure;
        /// The run of the action's routine: a post scratched twice in a row is two runs.
        std::shared_ptr<AIBase::TaskEntry> Run;
        float Still = 0;
        /// On a piece, or still stepping off one.
        bool OnPiece = false;
        /// When it last stepped off a piece.
        float SteppedOffAt = -1000;
        std::set<Pastime> Seen;
    };
    std::map<std::string, Watch> watches;
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& id, float at, const std::string& what) {
        if (faults.size() < 12) faults.push_back(id + " at " + std::to_string(static_cast<int>(at)) + " s: " + what);
    };
    std::string napper;  // The cat whose bed is put away.
    float putAwayAt = -1;
    bool napperWalkedOn = false;
    // A path along the floor's edge swings past it by up to three quarters of a cell; a cat a whole cell out has left.
    const float swing = grid.GetCellSize();
    const Rect swingArea{area.Min - Vec2(swing), area.Max + Vec2(swing)};

    constexpr float Soak = 30 * 60;
    // A post is a rare choice, and half an hour may pass before a cat happens to pick one: the watch goes on, with all
    // its checks, until every cat has been seen at every pastime, for an hour at most.
    constexpr std::size_t PastimeCount = 5;
    const auto everyPastimeSeen = [&] {
        return std::ranges::all_of(ids, [&](const char* id) { return watches[id].Seen.size() == PastimeCount; });
    };
    for (float now = 0; now < Soak || (now < 2 * Soak && !everyPastimeSeen()); now += SampleSeconds) {
        Frames(Stride);
        for (const char* id : ids) {
            const auto body = Body(id);
            if (!body) {
                fault(id, now, "left the café");
                continue;
            }
            CatAI& mind = *body->CatMind();
            CatAnimator& puppet = *body->Animator();
            const Vec2 at = body->GetNode().Position();
            const CatAction action = mind.CurrentAction;
            Watch& watch = watches[id];
            const bool moved = glm::distance(at, watch.Last) > 1e-4f;

            if (!swingArea.Contains(at)) fault(id, now, "off the floor while " + EnumName(action) + " at " + Where(at));
            const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
            const bool onItsPiece = spot &&
                                    (action == CatAction::SleepOnFurniture ||
                                     action == CatAction::InteractWithFurniture || action == CatAction::ScratchPost) &&
                                    glm::distance(at, spot->GetNode().Position()) < 1.0f;
            // A cat that the rules put on a piece gets off it by walking out of its cells.
            const bool free = !insideFurniture(at);
            const bool wasOnPiece = watch.OnPiece;
            watch.OnPiece = onItsPiece || (watch.OnPiece && !free);
            if (wasOnPiece && !watch.OnPiece) watch.SteppedOffAt = now;
            // The first heading of a walk is wherever the steering starts it, and the walker swings onto its path from
            // there: a cat that has just got off a piece may swing back over its edge on its way out.
            const bool steppingOff = now - watch.SteppedOffAt < StepOffSeconds;
            if (!free && !watch.OnPiece && !steppingOff) {
                fault(id, now,
                      "inside furniture while " + EnumName(action) + " at " + Where(at) + ", before " +
                          EnumName(watch.Action) + " at " + Where(watch.Last));
            }
            const bool sameRun = action == watch.Action && mind.CurrentRunningTask() == watch.Run;
            watch.Still = !moved && sameRun ? watch.Still + SampleSeconds : 0;
            if (watch.Still > LongestStill) {
                fault(id, now, "frozen in " + EnumName(action));
                watch.Still = 0;
            }
            watch.Last = at;
            watch.Action = action;
            watch.Run = mind.CurrentRunningTask();

            if (action == CatAction::MoveToPoint && moved) {
                watch.Seen.insert(Pastime::Wander);
                napperWalkedOn = napperWalkedOn || id == napper;
            }
            if (puppet.GetCurrentMode() == AnimationMode::Sitting_Floor) watch.Seen.insert(Pastime::Sit);
            if (puppet.GetCurrentMode() == AnimationMode::Sleeping) watch.Seen.insert(Pastime::Sleep);
            if (action == CatAction::ScratchPost && puppet.SkeletonView->CurrentAnimation() == "Int_Scratch_Pole") {
                watch.Seen.insert(Pastime::Scratch);
            }
            if (action == CatAction::InteractWithFurniture && spot) {
                const auto toy = spot->FurnitureBehaviour.As<InteractiveFurnitureBehaviour>();
                if (toy && toy->InteractiveFurnitureAnimator->IsInteractingWithCat) watch.Seen.insert(Pastime::Toy);
            }

            // Halfway, the bed goes into storage under the first cat found asleep on one.
            if (putAwayAt < 0 && now > Soak / 2 && action == CatAction::SleepOnFurniture && spot &&
                puppet.GetCurrentMode() == AnimationMode::Sleeping) {
                const Ref<FurnitureBehaviour> bed = spot->FurnitureBehaviour;
                footprints.erase(bed->Instance()->InstanceID);
                furniture.RemoveFurniture(bed->Instance(), false);
                napper = id;
                putAwayAt = now;
                EXPECT_THAT(TakeErrors(), IsEmpty()) << "storing the bed under " << id;
            }
        }
        if (putAwayAt >= 0 && now - putAwayAt < 1 && now - putAwayAt + SampleSeconds >= 1) {
            EXPECT_NE(Mind(napper.c_str()).CurrentAction, CatAction::SleepOnFurniture) << napper << " got up";
            EXPECT_FALSE(Mind(napper.c_str()).TargetFurnitureInteraction);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GE(putAwayAt, 0) << "somebody slept on a bed in the second quarter hour";
    EXPECT_TRUE(napperWalkedOn) << napper << " went on with its day";
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const std::map<Pastime, std::string> pastimes{{Pastime::Wander, "wander"},
                                                  {Pastime::Sit, "sit"},
                                                  {Pastime::Sleep, "sleep"},
                                                  {Pastime::Scratch, "scratch"},
                                                  {Pastime::Toy, "play with a toy"}};
    for (const char* id : ids) {
        std::vector<std::string> missing;
        for (const auto& [pastime, name] : pastimes) {
            if (!watches[id].Seen.contains(pastime)) missing.push_back(name);
        }
        EXPECT_THAT(missing, IsEmpty()) << id << " was never seen to do these";
    }
}

}  // namespace
}  // namespace Purrlane
