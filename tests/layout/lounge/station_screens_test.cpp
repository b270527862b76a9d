/*
 * Opens the lounge's station screens on saved cafés and checks what they show and what their
 * buttons do to the records. StartCafe builds the world from a case's stations, player level, gems
 * and items; SwitchTo and OpenInfo then wait until the map or the panel has settled. The tests
 * read the details by node path, press buttons by calling their handlers and compare the outcome
 * with the running game's records and inventory. A test that changes a record behind open details
 * calls PopulatePanel before reading them again, and one that changes a row of the DataManager's
 * tables sets it back at its end.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/screens/station_info_ui.h"
#include "layout/lounge/screens/station_info_ui_controller.h"
#include "layout/lounge/screens/station_info_widgets.h"
#include "layout/lounge/screens/station_inventory_card.h"
#include "layout/lounge/screens/station_inventory_ui.h"
#include "layout/lounge/screens/station_inventory_ui_controller.h"
#include "layout/lounge/screens/station_queue_ui.h"
#include "layout/lounge/screens/station_queue_ui_controller.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

// The clock starts at this moment and so do the saved interactions, so a cat on a station has its
// whole turn ahead of it when the café opens.
const DateTime Start(2024, 11, 5, 9, 30, 0);

// A station as the save holds it. Level 0 means locked. The first id in Queue is the cat on the
// station and the others wait behind it; each must be one of Cats, because StartCafe looks it up
// in the world.
struct SavedStation {
    const char* ID;
    int Level = 0;
    std::vector<std::string> Queue = {};
    // Counts toward the next level only: 5 hearts on a station of level 2 show as 5/16 for level
    // 3.
    int HeartsCollected = 0;
};

/// Cats of levels 3, 2, 1 and 4.
const std::vector<std::pair<const char*, int>> Cats = {{"CAT_001", 3}, {"CAT_003", 2}, {"CAT_010", 1}, {"CAT_006", 4}};

/// The café of a player with four cats, some gems and station items, and the lounge's stations as the case saved them.
class StationScreensTest : public GameTest {
protected:
    void StartCafe(const std::vector<SavedStation>& stations, int playerLevel, std::int64_t gems = 0,
                   const std::vector<std::pair<const char*, int>>& items = {}) {
        // The order matters: the cats are added before the stations, whose queues look them up,
        // and the café opens last, on the finished world. Cafe, Record and the panel helpers are
        // for use after this call.
        StartOffline(Start);
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->Level = playerLevel;
        // HC holds the gems that a top-up spends.
        world.InventoryInstance->HC = gems;
        for (const auto& [id, amount] : items) world.InventoryInstance->ModifyItem(id, amount);
        for (const auto& [id, level] : Cats) {
            const auto cat = AddCat(world, id, level);
            cat->PositionX = 1;
            cat->PositionY = -2;
        }
        for (const SavedStation& saved : stations) {
            auto station = std::make_shared<CatStationInstance>();
            station->ItemID = saved.ID;
            station->Level = saved.Level;
            station->AssignedCats = saved.Queue;
            station->HeartsCollectedThisLevel = saved.HeartsCollected;
            station->InteractionStartTime = Start;
            // Each queued cat counts as assigned, but just the first is in the world. For CAT_001
            // and CAT_003, CAT_001 stands in the lounge at (-55, 0) while CAT_003 has its place in
            // the queue and no body on the map.
            for (std::size_t index = 0; index < saved.Queue.size(); ++index) {
                const auto cat = world.CatInstanceDB->GetByItemID(saved.Queue[index]);
                cat->IsAssignedToStation = true;
                cat->IsInWorld = index == 0;
                cat->PositionX = -55;
                cat->PositionY = 0;
            }
            world.CatStationInstanceDB->AddInstance(station);
        }
        ASSERT_TRUE(OpenCafeOn(world));
    }

    void SwitchTo(MapID map) {
        // The switch takes a while, so the helper waits for two things: the new map is the current
        // one, and the loading screen no longer covers it.
        Cafe<MapContextManager>().RequestContextSwitch(map);
        ASSERT_TRUE(RunUntil(
            [map] {
                return Cafe<MapContextManager>().CurrentMapContext() == map && !Cafe<LoadingScreenUI>().IsShowing;
            },
            10));
        // The lounge's first visit queues its introduction; it is not what these tests look at.
        RunFor(1);
        // One dialogue may follow another, so the closing repeats with a second in between. Five
        // tries keep the loop finite if a dialogue stays open.
        for (int tries = 0; tries < 5 && Cafe<ModalDialogueController>().IsShowing; ++tries) {
            Cafe<ModalDialogueController>().TriggerCloseOfCurrentDialogue(true);
            RunFor(1);
        }
    }

    // This is the running game's record, not the one StartCafe saved. A level set through it is
    // what the panel shows when it is next populated.
    static std::shared_ptr<CatStationInstance> Record(const char* id) {
        return Get<WorldManager>().GetCatStationInstance(id);
    }
    // These accessors are static so that the lambdas given to RunUntil can call them without
    // capturing the test.
    static StationInfoUIController& Info() { return Cafe<StationInfoUIController>(); }
    static StationInventoryUIController& List() { return Cafe<StationInventoryUIController>(); }
    static StationQueueUIController& Queue() { return Cafe<StationQueueUIController>(); }
    static std::int64_t Held(const char* item) { return Cafe<InventoryManager>().GetCatUpgradeItemQuantityForID(item); }

    // Waits out the opening animation as well. An ASSERT in a helper leaves only the helper, so
    // after a failure here the calling test still runs on to its end.
    void OpenInfo(const char* id) {
        Info().ShowInfoPanel(Record(id));
        ASSERT_TRUE(RunUntil([] { return Info().IsShowing && !Info().IsAnimating(); }, 5));
    }
    // The behaviour is there once the panel is open, so OpenInfo comes before this and the helpers
    // built on it.
    static StationInfoUIBehaviour& Panel() { return *Info().UIBehaviour.As<StationInfoUIBehaviour>(); }
    // Paths start below the panel's own node and must name a node that exists. Hidden nodes are
    // found too, which is what lets Shows answer false.
    static Node& OnPanel(std::string_view path) { return *Panel().GetNode().Find(path); }
    static bool Shows(std::string_view path) { return OnPanel(path).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return OnPanel(path).GetComponentInChildren<Text>()->GetText(); }
    // The name is that of a row's node: Item1 to Item3 for the items a step asks for, CatHearts
    // for the hearts.
    static StationUpgradeRequirementDisplay& Requirement(std::string_view name) {
        return *OnPanel(std::string("Window/InfoBG/Mask/Content/UpgradeSection/Requirements/Row/") + std::string(name))
                    .GetComponent<StationUpgradeRequirementDisplay>();
    }
    // UpgradeButton unlocks the station or raises its level; TopUpButton buys the missing items
    // with gems.
    static StationInfoDisableableButtonBehaviour& Button(std::string_view name) {
        return *OnPanel(std::string("Window/InfoBG/Mask/Content/UpgradeSection/Buttons/") + std::string(name))
                    .GetComponent<StationInfoDisableableButtonBehaviour>();
    }
    /// The words of the floating notes on screen, which then run their course.
    std::vector<std::string> Notes() {
        // The words are collected before the time passes, as the notes would be gone afterwards.
        // The three seconds count for the rest of the game too, and outlast the 2.5 seconds in
        // which a top-up waits for its second tap.
        std::vector<std::string> notes;
        for (const auto& note : Scenes::FindComponents<FloatyTextBehaviour>())
            notes.push_back(note->GetNode().GetComponentInChildren<Text>()->GetText());
        RunFor(3);
        return notes;
    }
};

// The three looks of the details: locked, on its way up, and at the top.

TEST_F(StationScreensTest, ALockedStationHidesBehindItsCoverAndAsksOnlyForTheItemsOfItsUnlock) {
    // The unlock asks for one common, one uncommon and one rare item. Only the common is held, so
    // one row is met and two are short.
    StartCafe({{"STATION_002", 0}}, 5, 0, {{"I_ST_C1", 1}});
    OpenInfo("STATION_002");
    EXPECT_EQ(TextOf("Window/NamePlate/Title"), "???");
    EXPECT_EQ(OnPanel("Window/Portrait/Image").GetComponent<Image>()->GetSprite()->Address,
              "LoungeUI/Cover/STATION_002");
    EXPECT_FALSE(Shows("Window/LevelAndQueue"));
    EXPECT_EQ(Requirement("Item1").AmountText(), "1/1");
    EXPECT_EQ(Requirement("Item2").AmountText(), "0/1");
    EXPECT_EQ(Requirement("Item3").AmountText(), "0/1");
    EXPECT_EQ(Requirement("Item3").ItemID(), "I_ST_R1");
    // Hearts are asked for only once the station is open, so the unlock has no row for them.
    EXPECT_FALSE(Requirement("CatHearts").GetNode().IsActive());
    EXPECT_FALSE(Shows("Window/InfoBG/Mask/Content/UpgradeSection/NextReward"));
    EXPECT_FALSE(Shows("Window/InfoBG/Mask/Content/Description"));
    EXPECT_EQ(Button("TopUpButton").CostText(), "7") << "one uncommon at 2 and one rare at 5";
    EXPECT_EQ(Button("UpgradeButton").DescriptionText(), "UNLOCK");
    // The two missing items keep the unlock from being pressed.
    EXPECT_FALSE(Button("UpgradeButton").IsEnabled());
}

TEST_F(StationScreensTest, AStationOnItsWayUpShowsItsLevelPlacesNeedsRewardAndStory) {
    // The save holds exactly the items level 3 asks for but only 5 of its 16 hearts, so the hearts
    // alone keep the button off. With 500 gems at hand, the missing top-up button cannot be put
    // down to an empty purse.
    StartCafe({{"STATION_002", 2, {}, 5}}, 9, 500, {{"I_ST_C1", 3}, {"I_ST_U1", 2}, {"I_ST_R1", 1}});
    OpenInfo("STATION_002");
    EXPECT_EQ(TextOf("Window/NamePlate/Title"), "Feeding Bowls");
    EXPECT_EQ(TextOf("Window/LevelAndQueue/LevelBadge/Value"), "2");
    EXPECT_EQ(TextOf("Window/LevelAndQueue/CapacityBadge/Value"), "1");
    // Level 3 asks 3 commons, 2 uncommons, a rare and 16 hearts; all the items are held, so nothing is to buy.
    EXPECT_EQ(Requirement("Item1").AmountText(), "3/3");
    EXPECT_EQ(Requirement("CatHearts").AmountText(), "5/16");
    EXPECT_FALSE(Button("TopUpButton").GetNode().IsActive()) << "hearts cannot be bought";
    EXPECT_FALSE(Button("UpgradeButton").IsEnabled());
    EXPECT_EQ(Button("UpgradeButton").DescriptionText(), "LEVEL UP");
    const auto& reward = *OnPanel("Window/InfoBG/Mask/Content/UpgradeSection/NextReward/Reward")
                              .GetComponent<StationInfoNextRewardDisplay>();
    EXPECT_TRUE(reward.ShowsQueueIcon());
    EXPECT_EQ(reward.RewardText(), "Queue grows to 2 places");
    EXPECT_EQ(TextOf("Window/InfoBG/Mask/Content/UpgradeSection/NextReward/XP/Amount"), "+90");
    EXPECT_THAT(TextOf("Window/InfoBG/Mask/Content/Description"), testing::HasSubstr("crunchies"));

    // At level 3 the next step is a boost's.
    Record("STATION_002")->Level = 3;
    // The record was changed behind the open panel, so the panel is filled again. It reuses its
    // reward display, and the reference taken above sees the new text.
    Panel().PopulatePanel(Record("STATION_002"));
    EXPECT_FALSE(reward.ShowsQueueIcon());
    EXPECT_EQ(reward.RewardText(), "Treasure Hunt boost gets stronger");
}

TEST_F(StationScreensTest, AStationAtTheTopShowsOnlyItsCardAndStory) {
    // Level 10 has no next step, so the whole upgrade section goes, with its rows, reward and
    // buttons, while the story stays.
    StartCafe({{"STATION_002", 10}}, 30);
    OpenInfo("STATION_002");
    EXPECT_EQ(TextOf("Window/LevelAndQueue/LevelBadge/Value"), "10");
    EXPECT_EQ(TextOf("Window/LevelAndQueue/CapacityBadge/Value"), "5");
    EXPECT_FALSE(Shows("Window/InfoBG/Mask/Content/UpgradeSection"));
    EXPECT_TRUE(Shows("Window/InfoBG/Mask/Content/Description"));
}

// The multiplier of a station scales every item it asks for.
TEST_F(StationScreensTest, TheStationsMultiplierScalesEachItemRow) {
    StartCafe({{"STATION_002", 2}}, 9);
    // This is the table's own row, not a copy, so a change to it reaches the panel. It has to be
    // made before OpenInfo, which fills the rows.
    const auto row = Get<DataManager>().CatStationInfoDB.GetByID("STATION_002");
    const int original = row->RequiredItemMultiplier;
    row->RequiredItemMultiplier = 2;
    OpenInfo("STATION_002");
    // Level 3 asks for 3, 2 and 1 of the items, and the multiplier of 2 makes that 6, 4 and 2.
    // None are held, so the price covers them all.
    EXPECT_EQ(Requirement("Item1").AmountText(), "0/6");
    EXPECT_EQ(Requirement("Item2").AmountText(), "0/4");
    EXPECT_EQ(Requirement("Item3").AmountText(), "0/2");
    EXPECT_EQ(Button("TopUpButton").CostText(), "24") << "6 x 1 + 4 x 2 + 2 x 5 gems";
    // A failed check above does not skip this line: EXPECT carries on, and the ASSERT in OpenInfo
    // leaves only OpenInfo. The table thus gets its loaded value back.
    row->RequiredItemMultiplier = original;
}

// Paying for a step.

TEST_F(StationScreensTest, UnlockingWithTheItemsHeldSpendsThemAndTheDetailsTurnToTheOpenStation) {
    StartCafe({{"STATION_002", 0}}, 5, 0, {{"I_ST_C1", 1}, {"I_ST_U1", 1}, {"I_ST_R1", 1}});
    OpenInfo("STATION_002");
    // One of each item is exactly what the unlock asks for, so it can be pressed and there is
    // nothing to top up.
    ASSERT_TRUE(Button("UpgradeButton").IsEnabled());
    EXPECT_FALSE(Button("TopUpButton").GetNode().IsActive());
    // The handler pays, raises the level and fills the panel again within the call, so the next
    // checks need no frame in between. Only the experience arrives later and has to be waited for.
    Panel().OnStationUpgradeButtonPressed();
    EXPECT_EQ(Record("STATION_002")->Level, 1);
    EXPECT_EQ(Held("I_ST_C1") + Held("I_ST_U1") + Held("I_ST_R1"), 0);
    EXPECT_EQ(TextOf("Window/NamePlate/Title"), "Feeding Bowls");
    EXPECT_TRUE(Shows("Window/LevelAndQueue"));
    EXPECT_EQ(Button("UpgradeButton").DescriptionText(), "LEVEL UP");
    EXPECT_TRUE(Requirement("CatHearts").GetNode().IsActive());
    // Either sign will do, because reaching a new level may take the experience counter back below
    // 40.
    ASSERT_TRUE(RunUntil(
        [] {
            const auto& inventory = *Get<WorldManager>().GetInventory();
            return inventory.XP >= 40 || inventory.Level > 5;
        },
        10))
        << "the unlock's experience reaches the counter (and may lift the café a level)";
}

TEST_F(StationScreensTest, AStationWaitsWhileAnEarlierOneIsBelowLevelTwoAndSaysSo) {
    // The player's level reaches STATION_003 and its three items are held, so the one thing in its
    // way is STATION_002 at level 1.
    StartCafe({{"STATION_002", 1}, {"STATION_003", 0}}, 8, 0, {{"I_ST_C1", 1}, {"I_ST_U1", 1}, {"I_ST_R1", 1}});
    OpenInfo("STATION_003");
    EXPECT_FALSE(Button("UpgradeButton").IsEnabled());
    // The handler is called although the button is off: it has to refuse by itself, leave the
    // level alone and say why.
    Panel().OnStationUpgradeButtonPressed();
    EXPECT_EQ(Record("STATION_003")->Level, 0);
    EXPECT_THAT(Notes(), ElementsAre("Bring the earlier stations to level 2 first"));
    // Raising the earlier station to level 2 is enough; nothing about STATION_003 or the items has
    // changed.
    Record("STATION_002")->Level = 2;
    Panel().PopulatePanel(Record("STATION_003"));
    EXPECT_TRUE(Button("UpgradeButton").IsEnabled());
}

TEST_F(StationScreensTest, ATopUpAsksForASecondTapWithinItsWindowAndThenBuysWhatIsMissing) {
    // With none of the three items held, the top-up costs 1 + 2 + 5 = 8 of the 100 gems.
    StartCafe({{"STATION_002", 0}}, 5, 100);
    OpenInfo("STATION_002");
    // The first tap buys nothing; it opens the window for the second and shows the note.
    Panel().OnTopupStationUpgradeItemsButtonPressed();
    EXPECT_THAT(Notes(), ElementsAre("Tap again to confirm")) << "runs out the 2.5 s window";
    // Notes let three seconds pass, so this tap comes too late and counts as a first one again.
    // The next follows without a frame in between, so it falls inside the new window and buys.
    Panel().OnTopupStationUpgradeItemsButtonPressed();
    EXPECT_EQ(Held("I_ST_C1"), 0) << "a tap after the window only asks again";
    EXPECT_TRUE(Panel().topupConfirmationIsActive);
    Panel().OnTopupStationUpgradeItemsButtonPressed();
    EXPECT_EQ(Held("I_ST_C1") + Held("I_ST_U1") + Held("I_ST_R1"), 3);
    EXPECT_EQ(Get<WorldManager>().GetInventory()->HC, 100 - 8);
    EXPECT_FALSE(Button("TopUpButton").GetNode().IsActive());
    EXPECT_TRUE(Button("UpgradeButton").IsEnabled());
}

TEST_F(StationScreensTest, AConfirmedTopUpWithoutTheGemsOffersMoreAndBuysNothing) {
    // The player has 3 gems against a price of 8. Both taps fall within one window, so the second
    // is a proper confirmation and the refusal comes from the gems alone.
    StartCafe({{"STATION_002", 0}}, 5, 3);
    OpenInfo("STATION_002");
    Panel().OnTopupStationUpgradeItemsButtonPressed();
    Panel().OnTopupStationUpgradeItemsButtonPressed();
    EXPECT_EQ(Held("I_ST_C1"), 0);
    EXPECT_EQ(Get<WorldManager>().GetInventory()->HC, 3);
    // The offer need not open within the tap itself, so it gets up to three seconds to appear.
    EXPECT_TRUE(RunUntil([] { return Cafe<ModalDialogueController>().IsShowing; }, 3));
}

// The list.

TEST_F(StationScreensTest, TheListGoesByUnlockLevelKeepingTheTablesOrderForEqualLevels) {
    // The order depends on the id's row and its unlock level alone, so bare rows are enough and no
    // café has to be opened.
    const auto row = [](const char* id, int level) {
        auto data = std::make_shared<CatStationInfoData>();
        data->ID = id;
        data->LevelUnlocked = level;
        return data;
    };
    // B and D both open at level 5 and must stay in the order in which they came, so the sort has
    // to be a stable one. The levels 10, 5, 1, 5 become 1, 5, 5, 10, with B still ahead of D.
    const auto sorted =
        StationInventoryUIBehaviour::RowsInUnlockOrder({row("A", 10), row("B", 5), row("C", 1), row("D", 5)});
    std::vector<std::string> ids;
    for (const auto& data : sorted) ids.push_back(data->ID);
    EXPECT_THAT(ids, ElementsAre("C", "B", "D", "A"));
}

TEST_F(StationScreensTest, TheListHidesDisabledStationsAndShowsLockedOnesByWhatTheyNeed) {
    StartCafe({{"STATION_002", 2}, {"STATION_003", 0}, {"STATION_004", 0}, {"STATION_005", 0}}, 8, 0,
              {{"I_ST_C1", 1}, {"I_ST_U1", 1}, {"I_ST_R1", 1}});
    // The statuses are set before the list opens, so it opens on them: Disabled removes a station
    // from view, while ComingSoon leaves it in the list.
    auto& rows = Get<DataManager>().CatStationInfoDB;
    rows.GetByID("STATION_004")->IsActiveStatus = ActiveStatus::Disabled;
    rows.GetByID("STATION_005")->IsActiveStatus = ActiveStatus::ComingSoon;
    SwitchTo(MapID::Lounge);
    List().ShowUI();
    ASSERT_TRUE(RunUntil([] { return List().IsShowing && !List().IsAnimating(); }, 5));
    // The disabled station keeps its card, merely hidden, so these indexes differ from those of
    // the shown ids. cards[1] is STATION_003, cards[2] the hidden STATION_004 and cards[3]
    // STATION_005.
    const auto& cards = List().UIBehaviour.As<StationInventoryUIBehaviour>()->CardInventory;
    std::vector<std::string> shown;
    for (const auto& card : cards)
        if (card->GetNode().IsActive()) shown.push_back(card->CatStationInfoData->ID);
    EXPECT_THAT(shown, ElementsAre("STATION_002", "STATION_003", "STATION_005", "STATION_006", "STATION_007"))
        << "every station of the lounge has its record";
    // Level 8 reaches STATION_003, and its items are held: it offers its unlock, with the arrow.
    EXPECT_TRUE(cards[1]->ShowsLockedLayout());
    EXPECT_TRUE(cards[1]->ShowsAvailableBacking());
    EXPECT_EQ(cards[1]->LockedText(), "Unlock");
    EXPECT_TRUE(cards[1]->ShowsArrow());
    // STATION_005 opens at 14: the plain backing and its level, and a tap only says when it opens.
    const auto& later = cards[3];
    EXPECT_FALSE(later->ShowsAvailableBacking());
    EXPECT_EQ(later->LockedText(), "Level 14");
    later->OpenStationInfoUI();
    later->OpenStationInfoUI();
    EXPECT_THAT(Notes(), ElementsAre("Opens at level 14")) << "one note at a time";
    EXPECT_FALSE(Info().IsShowing);
    // Both statuses were written into the DataManager's own table, so they are set back there.
    rows.GetByID("STATION_004")->IsActiveStatus = ActiveStatus::Active;
    rows.GetByID("STATION_005")->IsActiveStatus = ActiveStatus::Active;
}

// The queue.

struct QueueCase {
    const char* Name;
    int Level;
    // The first cat is on the station and takes no slot; the others fill the slots from the first
    // one on.
    std::vector<std::string> Queue;
    const char* Title;
    // One look for each slot. The whole lists are compared, so there must be exactly SlotCount
    // entries.
    std::vector<StationQueueDisplayCatCard::Look> Slots;
    // The length of a turn times the number of waiting cats, or empty when none waits.
    const char* Time;
};

// GoogleTest finds this function by the type of its argument and uses it to print a case in its
// messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const QueueCase& test, std::ostream* out) {
    *out << test.Name;
}

// Adds the parameter that TEST_P needs, while the TEST_F cases of the base fixture go without one.
class StationQueueTest : public StationScreensTest, public testing::WithParamInterface<QueueCase> {};

using enum StationQueueDisplayCatCard::Look;
// At level 5 two slots are open to waiting cats and three are locked. With CAT_001 and CAT_003
// queued, CAT_001 plays, CAT_003 takes the first slot, the second stays empty and the wait is one
// turn, 2m x 1. GoogleTest numbers the cases in the test names; the Name of each shows up through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationQueueTest,
    testing::Values(QueueCase{"OneCat", 5, {"CAT_001"}, "Waiting in line", {Empty, Empty, Locked, Locked, Locked}, ""},
                    QueueCase{"TwoCats",
                              5,
                              {"CAT_001", "CAT_003"},
                              "Waiting in line",
                              {Occupied, Empty, Locked, Locked, Locked},
                              "2m x 1"},
                    QueueCase{"ThreeCatsFill",
                              5,
                              {"CAT_001", "CAT_003", "CAT_010"},
                              "Waiting in line - Full",
                              {Occupied, Occupied, Locked, Locked, Locked},
                              "2m x 2"}));

TEST_P(StationQueueTest, ThePanelShowsTheWaitingCatsTheFreePlacesTheLocksAndTheWait) {
    const QueueCase& test = GetParam();
    // The player's level only has to be high enough for the lounge; the number of open slots
    // follows from the station's level.
    StartCafe({{"STATION_002", test.Level, test.Queue}}, 9);
    SwitchTo(MapID::Lounge);
    Queue().ShowQueueUI(Record("STATION_002"));
    ASSERT_TRUE(RunUntil([] { return Queue().IsShowing && !Queue().IsAnimating(); }, 5));
    const auto& panel = *Queue().UIBehaviour.As<StationQueueDisplay>();
    EXPECT_EQ(panel.Title(), test.Title);
    std::vector<StationQueueDisplayCatCard::Look> looks;
    for (int slot = 0; slot < StationQueueDisplay::SlotCount; ++slot) looks.push_back(panel.Slot(slot)->Shown());
    EXPECT_EQ(looks, test.Slots);
    // The first slot shows the second cat of the queue, CAT_003, since the first one is busy on
    // the station.
    if (test.Queue.size() > 1) EXPECT_EQ(panel.Slot(0)->CatName(), "Crumpet") << test.Queue[1];
    EXPECT_EQ(panel.TimeText(), test.Time);
    EXPECT_EQ(panel.ShowsTimeIcon(), test.Queue.size() > 1);
    Queue().HandleOnRequestCloseUI();
    EXPECT_TRUE(RunUntil([] { return !Queue().IsShowing && !Queue().IsLoaded; }, 5)) << "its scene goes with it";
}

TEST_F(StationScreensTest, ThePanelMovesOverToAnotherStationTappedWhileItShows) {
    StartCafe({{"STATION_002", 5, {"CAT_001", "CAT_003"}}, {"STATION_003", 3}}, 9);
    SwitchTo(MapID::Lounge);
    Queue().ShowQueueUI(Record("STATION_002"));
    ASSERT_TRUE(RunUntil([] { return Queue().IsShowing && !Queue().IsAnimating(); }, 5));
    // Asked for while the panel is still open, with no closing in between, and one frame is enough
    // for it to change over. Nothing of the first station may stay behind: CAT_003 leaves the
    // first slot and the wait goes blank.
    Queue().ShowQueueUI(Record("STATION_003"));
    Frames();
    const auto& panel = *Queue().UIBehaviour.As<StationQueueDisplay>();
    EXPECT_EQ(panel.Slot(0)->Shown(), StationQueueDisplayCatCard::Look::Empty) << "no cat waits at the whack-a-mouse";
    EXPECT_EQ(panel.TimeText(), "");
}

// The menu bar's button.

TEST_F(StationScreensTest, TheButtonAlertsWhileAStationCanRiseAndItsHintRestsWhileTheListShows) {
    // A player of level 5 may unlock this station, so only the missing items keep the button quiet
    // at first.
    StartCafe({{"STATION_002", 0}}, 5);
    SwitchTo(MapID::Lounge);
    const auto& button = Cafe<MenuManager>().StationInventoryButton;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Icon(), IconSpriteType::StationInventoryIconNormal);
    auto& wallet = Cafe<InventoryManager>();
    // The items go in through the running café's InventoryManager and not straight into the
    // inventory record. The alert is read right after the loop, so it must follow from the last
    // change itself, without a frame passing.
    for (const char* item : {"I_ST_C1", "I_ST_U1", "I_ST_R1"})
        wallet.ModifyItem(Get<DataManager>().UpgradeItemDB.GetByID(item), 1);
    EXPECT_TRUE(button->IsAlerting()) << "the last item makes the unlock affordable";
    EXPECT_EQ(button->Icon(), IconSpriteType::StationInventoryIconAlert);
    EXPECT_TRUE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::Station));

    // This opens the details together with the list, and the wait asks for both, because the two
    // taps below close them one by one.
    Cafe<MenuManager>().OpenStationInfo(Record("STATION_002"));
    ASSERT_TRUE(RunUntil([] { return Info().IsShowing && !Info().IsAnimating() && List().IsShowing; }, 5));
    RunFor(0.5f);
    // The alert is not dropped while the list shows; the icon has a form for being alerting and
    // highlighted at once, and only the hint goes off.
    EXPECT_EQ(button->Icon(), IconSpriteType::StationInventoryIconAlertHighlighted);
    EXPECT_FALSE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::Station));
    button->SetButtonAlertStatus(true);
    EXPECT_FALSE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::Station)) << "never while highlighted";

    // The first tap only closes the details; the second the list.
    button->HandleOnButtonClicked();
    ASSERT_TRUE(RunUntil([] { return !Info().IsShowing; }, 5));
    EXPECT_TRUE(List().IsShowing);
    button->HandleOnButtonClicked();
    ASSERT_TRUE(RunUntil([] { return !List().IsShowing; }, 5));
    RunFor(0.5f);
    // Nothing was unlocked in the meantime, so the station can still rise and both the alert icon
    // and the hint come back by themselves.
    EXPECT_EQ(button->Icon(), IconSpriteType::StationInventoryIconAlert);
    EXPECT_TRUE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::Station));
}

}  // namespace
}  // namespace Purrlane
