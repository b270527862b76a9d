/*
 * Passes worlds through their save text and checks what survives, what is refused and what a load
 * fills in by itself. Most tests fill a WorldInstance with FromJson or by hand, write it with
 * ToJson and compare either the text or the values of a second world. A time zone is pinned where
 * local dates are compared, since saved times are read back as wall times. The remaining tests
 * need no save: they cover list identity, the text of transactions and the matching of photo
 * goals.
 */
#include "shell/app/world_instance.h"

#include <functional>
#include <set>
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/visits/customer_instance.h"
#include "engine/scene/node.h"
#include "foundation/data/schedule_instance.h"
#include "layout/furniture/furniture_instance.h"
#include "minigames/snapshots/snapshot_objective_instance.h"
#include "progression/goals/goal_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/transaction_instance.h"
#include "shop/membership/plush_instance.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/sessions/cat_interaction_instance.h"
#include "support/engine_test.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class WorldInstanceTest : public EngineTest {
protected:
    // Sends _world through its save text into a new world, so a test sees just what saving keeps.
    // The result is separate from _world, and a later change to _world needs another call to show
    // up.
    WorldInstance Reloaded() {
        WorldInstance loaded;
        loaded.FromJson(_world.ToJson());
        return loaded;
    }

    WorldInstance _world;
};

TEST_F(WorldInstanceTest, AFullWorldComesBackUnchangedInEveryTimeZone) {
    // Parsing and writing the fixture once gives it the writer's own spacing; without this the
    // comparison below would fail on layout alone.
    const std::string text = Json::Parse(Fixture("full-world.json")).ToString();
    // Berlin and New York change their clocks on different dates, and Kolkata lies a half hour off
    // the full hours, so a conversion that is right only in UTC or for whole hours fails here.
    for (const char* name : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
        // The zone must be in force before the world is made and until it is written, because both
        // steps may turn local times into text or back.
        const ScopedTimeZone zone(name);
        WorldInstance world;
        world.FromJson(text);
        EXPECT_EQ(world.ToJson(), text) << name;
    }
}

// Takes out each member of the full world in turn: if the save still reads the same, the fixture holds the value
// that a new record starts with, and the round trip above proves nothing about that member.
TEST_F(WorldInstanceTest, TheFullWorldGivesEverySavedMemberAValueOfItsOwn) {
    // Values that the game's rules fix: the current format, today (a load moves any other day to today), and the
    // looks of a VIP, whose come from its table row.
    const std::set<std::string> fixed = {
        "SaveInformationInstance/SaveVersion",
        "InventoryInstance/_currentDayProxy",
        "VIPCustomerDB/Items/0/RandomCustomerInstance",
    };
    const ScopedTimeZone zone("Europe/Berlin");
    Json world = Json::Parse(Fixture("full-world.json"));
    const std::string text = world.ToString();
    // Collects the paths whose removal made no difference, so one run names each weak spot in the
    // fixture.
    std::vector<std::string> unchanged;

    // The lambda calls itself, which needs a named std::function captured by reference. Paths grow
    // by a name or index and a slash, as in VIPCustomerDB/Items/0/, and must match the spelling
    // used in the fixed set.
    const std::function<void(Json&, const std::string&)> visit = [&](Json& node, const std::string& path) {
        // List entries are walked but not removed themselves; the members inside them are what
        // gets taken out.
        if (node.IsArray()) {
            for (std::size_t i = 0; i < node.AsArray().size(); ++i)
                visit(node.AsArray()[i], path + std::to_string(i) + "/");
            return;
        }
        auto& members = node.AsObject();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string name = path + members[i].Name;
            // Skipping here leaves out the member and everything below it, since the descent comes
            // later.
            if (fixed.contains(name)) continue;
            const Json& value = members[i].Value;
            // Only the first entry decides whether a list holds records. Lists of plain values and
            // empty lists count as one value and are taken out whole.
            const bool isRecordOrList =
                value.IsObject() || (value.IsArray() && !value.AsArray().empty() && value.AsArray()[0].IsObject());
            // An empty object is treated as a plain value: descending into it would find no
            // members and pass it over untested.
            if (isRecordOrList && !(value.IsObject() && value.AsObject().empty())) {
                visit(members[i].Value, name + "/");
                continue;
            }
            // The member is moved out, the world is written without it, and it then goes back to
            // the same index. If it stayed out, later rounds would lack two members and the loop
            // would skip the next one.
            Json::Member taken = std::move(members[i]);
            members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
            WorldInstance loaded;
            loaded.FromJson(world.ToString());
            // An equal text means that the default filled the gap with the very value the fixture
            // holds.
            if (loaded.ToJson() == text) unchanged.push_back(name);
            members.insert(members.begin() + static_cast<std::ptrdiff_t>(i), std::move(taken));
        }
    };
    visit(world, "");
    EXPECT_THAT(unchanged, testing::IsEmpty());
}

TEST_F(WorldInstanceTest, LoadedValuesAreLive) {
    const ScopedTimeZone zone("Europe/Berlin");
    _world.FromJson(Fixture("full-world.json"));

    // This is 2^53 + 1, the first whole number that a double cannot hold. Reading it through a
    // double would give a value ending in 992.
    EXPECT_EQ(_world.InventoryInstance->GetCurrency(Currency::SC), 9'007'199'254'740'993);
    EXPECT_EQ(_world.InventoryInstance->GetItemAmount("I_TRAIT_0"), 4);
    EXPECT_EQ(_world.VIPCustomerDB->GetByItemID("VIP_001")->MaxWaitTime, TimeSpan::FromMinutes(30));
    EXPECT_EQ(_world.GoalInstanceDB->Items.at(0)->SnapshotObjectiveInstance()->RequiredCount, 2);
    // Local midnights stay midnights in summer and in winter, and half past two comes twice when summer time ends.
    EXPECT_EQ(_world.PlushInstance->LastRenewalDate, DateTime(2025, 7, 1));
    EXPECT_EQ(_world.PlushInstance->LastBonusCurrencyClaimedDate, DateTime(2026, 1, 15));
    // Berlin's clocks go back from 03:00 to 02:00 on this night, so 02:30 names both 00:30 and
    // 01:30 UTC. Both members must read as that wall time.
    EXPECT_EQ(_world.ScheduleInstance->LastVideoWatchedTime, DateTime(2025, 10, 26, 2, 30));
    EXPECT_EQ(_world.ScheduleInstance->LastInterstitialWatchedTime, DateTime(2025, 10, 26, 2, 30));
}

TEST_F(WorldInstanceTest, AFreshWorldComesBackUnchangedButForToday) {
    const ScopedTimeZone zone("Europe/Berlin");
    WorldInstance fresh, loaded;
    EXPECT_EQ(fresh.ScheduleInstance->LastVideoWatchedTime.Kind(), DateTimeKind::Local);
    // Time passes between making the worlds and loading, so a load that stamped the current time
    // over a saved one would show up as a difference.
    _host.Advance(60);
    loaded.FromJson(fresh.ToJson());

    // Loading moves the inventory's day to the test clock's date. Setting the same midnight in the
    // first world removes that one expected difference before the texts are compared.
    fresh.InventoryInstance->CurrentDay = DateTime(2027, 3, 10, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(loaded.ToJson(), fresh.ToJson());
    EXPECT_TRUE(loaded.IsNewSave());
    // When the format number rises, the SaveVersion texts in the damage table further down must
    // change with it, or their search finds nothing.
    EXPECT_EQ(loaded.SaveVersion(), 34);
}

TEST_F(WorldInstanceTest, ReadingKeepsWhatTheTextLacks) {
    // The pointer is taken before the load. Reading SC as 3 through it shows that the load fills
    // the existing record and does not put a new one in its place.
    const auto inventory = _world.InventoryInstance;
    inventory->HC = 7;
    const DateTime lastVideo = _world.ScheduleInstance->LastInterstitialWatchedTime;
    // ScheduleInstance is present but has only an unknown member, which is passed over, so its
    // times must stay. PlushInstance is absent altogether and must stay too.
    _world.FromJson(R"({"ScheduleInstance":{"Unknown":1},"InventoryInstance":{"SC":3,
        "UpgradeItemsProxy":[{"id":"a","amount":1},{"id":"a","amount":2}]}})");
    EXPECT_EQ(inventory->HC, 7);
    EXPECT_EQ(inventory->SC, 3);
    // Of two entries with the same id the later one wins: the amount is 2, not the sum 3.
    EXPECT_EQ(inventory->GetItemAmount("a"), 2);
    EXPECT_TRUE(_world.PlushInstance);
    EXPECT_EQ(_world.ScheduleInstance->LastInterstitialWatchedTime, lastVideo);
}

// A root member lost to a changed letter, or one of the wrong kind, would open a café without it and save that.
TEST_F(WorldInstanceTest, ASaveWithoutItsOwnRootOrWithValuesNoPlayReachesIsUnreadable) {
    const std::string full = Json::Parse(Fixture("full-world.json")).ToString();
    // Replaces the first match only. An empty result means that the pattern is not in the fixture,
    // and the ASSERT below then reports it instead of counting it as a refused save.
    const auto edited = [&](std::string_view from, std::string_view to) {
        const std::size_t at = full.find(from);
        return at == std::string::npos ? std::string()
                                       : full.substr(0, at) + std::string(to) + full.substr(at + from.size());
    };
    // Each row keeps the text well-formed JSON, so the refusal has to come from reading the world.
    // Where a record is replaced, its old body moves under the name Was to keep the braces
    // balanced.
    const std::pair<const char*, const char*> damage[] = {
        {R"("InventoryInstance":)", R"("InventorYInstance":)"},
        {R"("PlushInstance":{)", R"("PlushInstance":null,"Was":{)"},
        {R"("CatInstanceDB":{)", R"("CatInstanceDB":7,"Was":{)"},
        {R"("Level":)", R"("Level":-)"},
        {R"("SC":)", R"("SC":-)"},
        {R"("SaveVersion":34)", R"("SaveVersion":35)"},
        {R"("SaveVersion":34)", R"("SaveVersion":-1)"},
    };
    for (const auto& [from, to] : damage) {
        const std::string text = edited(from, to);
        ASSERT_FALSE(text.empty()) << from;
        WorldInstance loaded;
        EXPECT_THROW(loaded.FromJson(text), JsonError) << to;
    }

    // Each bit flipped in each name of the root of a new world's save, at a letter that moves along the name.
    const std::string fresh = WorldInstance().ToJson();
    const Json root = Json::Parse(fresh);
    std::vector<std::string> unnoticed;
    for (std::size_t member = 0; member < root.AsObject().size(); ++member) {
        const std::string& name = root.AsObject()[member].Name;
        // The quotes and the colon keep the search from stopping inside a longer name, and + 1
        // steps over the opening quote to the first letter.
        const std::size_t start = fresh.find('"' + name + "\":") + 1;
        for (std::size_t bit = 0; bit < 8; ++bit) {
            std::string text = fresh;
            // For member 3 with a name of 5 letters, bit 4 lands on letter (3 + 4) % 5 = 2. The
            // remainder keeps the index inside short names.
            char& letter = text[start + (member + bit) % name.size()];
            // Bit 5 swaps upper and lower case, bit 7 leaves ASCII, and bit 6 turns a b into a
            // quotation mark that ends the name early.
            letter = static_cast<char>(letter ^ (1 << bit));
            WorldInstance loaded;
            try {
                loaded.FromJson(text);
                // Reached only if the load did not throw. An exception other than JsonError is not
                // caught and fails the test.
                unnoticed.push_back(text.substr(start, name.size()));
            } catch (const JsonError&) {
            }
        }
    }
    EXPECT_THAT(unnoticed, testing::IsEmpty());
}

TEST_F(WorldInstanceTest, ListsGoByIdentityNotByIds) {
    DeliveryProvider baskets;
    const auto first = baskets.AddInstance(std::make_shared<DeliveryInstance>());
    const auto second = baskets.AddInstance(std::make_shared<DeliveryInstance>());
    // Adding the same pointer again leaves the list as it is.
    baskets.AddInstance(first);
    // The two records are equal by Equals, yet both are in the list. Removing the second must
    // therefore go by pointer, or the first would be the one to leave.
    EXPECT_TRUE(first->Equals(*second));
    EXPECT_THAT(baskets.Items, ElementsAre(first, second));

    baskets.RemoveInstance(second);
    EXPECT_FALSE(baskets.RemoveInstanceForUniqueID("nobody"));
    EXPECT_THAT(baskets.Items, ElementsAre(first));
}

// Stands in for a furniture body: SetBehaviour writes the record into the ItemInstance member. The
// type needs its namespace in front because the member has the same name.
struct RecordBody : Component {
    std::shared_ptr<Purrlane::ItemInstance> ItemInstance;
};
// Registration lets the scene text below create the component by its name.
REGISTER_COMPONENT(RecordBody);

TEST_F(WorldInstanceTest, FurnitureIsSavedWhereItsBodyLastStoodButNeverInMidDrag) {
    LoadScene(R"({"name": "Sofa", "components": {"RecordBody": {}}})");
    Node& node = NodeAt("Sofa");
    const auto sofa = _world.FurnitureInstanceDB->AddInstance(std::make_shared<FurnitureInstance>());
    sofa->SetBehaviour(*node.GetComponent<RecordBody>());
    const std::string id = sofa->InstanceID;
    // Attaching the body a second time must keep the id given before; the last line of the test
    // compares it.
    sofa->SetBehaviour(*node.GetComponent<RecordBody>());
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(node.GetComponent<RecordBody>()->ItemInstance, sofa);

    node.SetPosition({4, 2});
    EXPECT_EQ(Reloaded().FurnitureInstanceDB->Items.at(0)->GetMapID(), MapID::Lounge);  // Still at 0, on the line.
    // Until now the save ignored the node's move to x = 4. Once the piece is placed, the body's
    // position is used and the map changes from Lounge to Cafe.
    sofa->IsPlaced = true;
    EXPECT_EQ(Reloaded().FurnitureInstanceDB->Items.at(0)->GetMapID(), MapID::Cafe);

    // With the body gone the record has to supply the position itself, so x must still be 4 after
    // the node is destroyed.
    Destroy(node);
    Frames();
    EXPECT_EQ(Reloaded().FurnitureInstanceDB->Items.at(0)->PositionX, 4);
    EXPECT_EQ(sofa->InstanceID, id);
}

TEST_F(WorldInstanceTest, PlainHeartsDoNotComeBackAsANote) {
    // Both entries hold 3 hearts. The second has an empty but present component list, so a save
    // must keep an empty list apart from none.
    _world.CollectibleInstanceDB->Items = {
        std::make_shared<CollectibleInstance>(Currency::Hearts, 3),
        std::make_shared<CollectibleInstance>(Currency::Hearts, 3, InstanceList<CustomerComponentInstance>(), "CAT_003",
                                              "Mara"),
    };
    const auto loaded = Reloaded().CollectibleInstanceDB->Items;
    EXPECT_FALSE(loaded.at(0)->CustomerComponents);
    EXPECT_TRUE(loaded.at(1)->CustomerComponents);
}

TEST_F(WorldInstanceTest, SavingKeepsOnlyASessionsLastAnimation) {
    const auto session = _world.CatInteractionInstanceDB->AddInstance(std::make_shared<CatInteractionInstance>());
    session->AnimationHistory = {"Greet", "Pat", "Hug"};
    EXPECT_THAT(Reloaded().CatInteractionInstanceDB->Items.at(0)->AnimationHistory, ElementsAre("Hug"));
}

TEST_F(WorldInstanceTest, ADamagedPhotoGoalDoesNotCostTheSave) {
    // The goal's VarString is itself meant to be JSON and is broken here, while the save around it
    // is valid. The objective comes back null with one warning, and the string is written out
    // again untouched.
    _world.FromJson(R"({"GoalInstanceDB":{"Items":[{"Type":14,"VarString":"{oops"}]}})");
    EXPECT_FALSE(_world.GoalInstanceDB->Items.at(0)->SnapshotObjectiveInstance());
    EXPECT_EQ(Logged(LogType::Warning).size(), 1u);
    EXPECT_EQ(Reloaded().GoalInstanceDB->Items.at(0)->VarString, "{oops");
}

TEST(TransactionTest, ARollbackUndoesTheChangeUnderItsOwnId) {
    // The tick count has 3 in its upper 32 bits and 5 in its lower. Its 12,884,901,893 ticks of
    // 100 ns make 1288 seconds, hence 00:21:28 in both texts. The rollback keeps the time, turns
    // -5 into +5 and has a different id.
    const auto spend =
        std::make_shared<TransactionInstance>(Currency::HC, -5, DateTime((3LL << 32) + 5, DateTimeKind::Utc));
    EXPECT_EQ(TransactionReceiptInstance(spend, 9, 4, true).ToString(), "6 [00:21:28]: -5 HC: success (9 -> 4)");
    EXPECT_EQ(spend->GetRollbackTransaction()->ToString(), "5 [00:21:28]: +5 HC");
}

TEST(PhotoGoalTest, CountsTheSubjectsThatFitThePattern) {
    using enum SnapshotInteractionState;
    using Type = SnapshotObjectiveType;
    // One cat that interacts, one that does not, and one customer: the counts in the cases below
    // refer to these three subjects.
    const std::vector<SnapshotContentInstance> picture = {{"CAT_003", Type::Cat, Interacting},
                                                          {"CAT_010", Type::Cat, NotInteracting},
                                                          SnapshotContentInstance(CustomerInstance())};
    // A dash accepts any subject and None accepts any state. Two relaxing cats are not met, since
    // only CAT_010 fits, while a free goal of 3 counts the customer as well.
    const struct {
        SnapshotObjectiveInstance Objective;
        bool IsMet;
        const char* Key;
    } cases[] = {
        {{3, "-", Type::Free, None}, true, "error creating objective string"},
        {{2, "-", Type::Cat, NotInteracting}, false, "SNAPSHOT_GOAL_RELAXING_CATS"},
        {{1, "-", Type::Cat, Interacting}, true, "SNAPSHOT_GOAL_INTERACTION"},
        {{1, "CAT_003", Type::Cat, None}, true, "SNAPSHOT_GOAL_SPECIFIC_SUBJECT"},
        {{1, "CAT_004", Type::Cat, None}, false, "SNAPSHOT_GOAL_SPECIFIC_SUBJECT"},
        {{1, "-", Type::Customer, None}, true, "SNAPSHOT_GOAL_SPECIFIC_SUBJECT"},
        {{1, "-", Type::FullCafe, None}, false, "SNAPSHOT_GOAL_FULL_CAFE"},
    };
    for (const auto& [objective, isMet, key] : cases) {
        EXPECT_EQ(objective.AttemptContentMatch(picture), isMet) << objective.ToString();
        EXPECT_EQ(objective.GetLocalisationKeyForObjective(), key);
    }
}

}  // namespace
}  // namespace Purrlane
