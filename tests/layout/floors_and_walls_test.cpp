/*
 * Checks how floors and walls are chosen, previewed, bought and repainted, by running the café as
 * a new player and reading back what the room sprites show. The tests compare two states that can
 * differ: the sprite on screen, which a preview changes at once, and the saved choice for a map,
 * which a preview leaves alone. Swatch tests build a preview object and send it pointer events
 * directly, in the order create, drag, drop. Sprite loads, removals and dialogues take frames to
 * finish, so frames have to run before a result is read.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/rooms/environment_customisation_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Each map's customisable sprites, made from the room's template as the café lays them out.
constexpr std::string_view RoomSprites = R"({"name": "Rooms", "children": [
  {"name": "Cafe", "position": [0, 0], "children": [
    {"name": "FloorA", "template": "EnvironmentSprite", "with": {"kind": "WorldFloor", "sprite": "Environment/FURN_018"}},
    {"name": "FloorB", "template": "EnvironmentSprite", "position": [3.2, 0], "with": {"kind": "WorldFloor", "sprite": "Environment/FURN_018"}},
    {"name": "Wall", "template": "EnvironmentSprite", "with": {"kind": "WorldWall", "sprite": "Environment/FURN_023"}},
    {"name": "Divider", "template": "EnvironmentSprite", "with": {"kind": "WorldDivider", "sprite": "Environment/FURN_018_Divider"}},
    {"name": "Entrance", "template": "EnvironmentSprite", "with": {"kind": "WorldEntranceFloor", "sprite": "Environment/FURN_018_Entrance"}},
    {"name": "Window", "template": "EnvironmentSprite", "with": {"kind": "WorldWindow", "sprite": "Decos/FURN_023_Window"}},
    {"name": "Door", "template": "EnvironmentSprite", "with": {"kind": "WorldDoor", "sprite": "Decos/Door"}}
  ]},
  {"name": "Lounge", "position": [-60, 0], "children": [
    {"name": "Floor", "template": "EnvironmentSprite", "with": {"kind": "WorldFloor", "sprite": "Environment/FURN_177"}},
    {"name": "Wall", "template": "EnvironmentSprite", "with": {"kind": "WorldWall", "sprite": "Environment/FURN_167"}},
    {"name": "Window", "template": "EnvironmentSprite", "with": {"kind": "WorldWindow", "sprite": "Decos/FURN_167_Window"}}
  ]}
]})";

/// The café, started up as a new player finds it, with the rooms' sprites above.
class FloorsAndWallsTest : public GameTest {
protected:
    // The clock and the sign-in come before the café opens, and the welcome dialogue is closed
    // before a test begins, as later checks that no dialogue is showing would fail on it. The
    // checks are EXPECT because GoogleTest's ASSERT macros return from the function, which doesn't
    // compile in a constructor.
    FloorsAndWallsTest() {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        SignInLocally();
        EXPECT_TRUE(OpenCafe());
        // The new player's welcome goes first.
        EXPECT_TRUE(
            RunUntil([] { return Dialogues().CurrentModalPanel && !Dialogues().CurrentModalPanel->IsAnimating; }, 5));
        Cafe<ModalDialogueManager>().CloseModalDialogue(true);
        EXPECT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));
        // Additive keeps the opened café and its managers in place. The test's sprites join it
        // under their own root, "Rooms", which Shown puts in front of each path.
        LoadScene(RoomSprites, "Rooms", LoadMode::Additive);
        Frames();
    }

    static EnvironmentCustomisationManager& Rooms() { return Cafe<EnvironmentCustomisationManager>(); }
    static WorldManager& World() { return Cafe<WorldManager>(); }
    static MapContextManager& Maps() { return Cafe<MapContextManager>(); }
    static LoadingScreenUI& Cover() { return Cafe<LoadingScreenUI>(); }
    static std::shared_ptr<FurnitureInfoData> Row(std::string_view id) {
        return Cafe<DataManager>().FurnitureDB.GetByID(id);
    }

    /// The name of the sprite that a room sprite shows, once its loads have arrived.
    std::string Shown(std::string_view path) {
        // A new sprite may still be loading, so reading at once could give the old name. The wait
        // ends when no environment load is running, and the two frames after it let the renderers
        // take up the result.
        EXPECT_TRUE(RunUntil([] { return !Cafe<ResourceManager>().IsLoadingEnvironment; }, 5));
        Frames(2);
        const SpritePtr& sprite = NodeAt("Rooms/" + std::string(path)).GetComponent<SpriteRenderer>()->GetSprite();
        // A renderer without a sprite gives an empty name, so the comparison fails with a readable
        // message instead of the test crashing.
        return sprite ? sprite->Name : "";
    }
    /// The sprites of the café and the lounge, in the order of `RoomSprites`.
    std::vector<std::string> Room() {
        std::vector<std::string> names;
        // Tests rely on this order: the expected lists are compared position by position, and
        // index 2 is the café's wall.
        for (const char* path : {"Cafe/FloorA", "Cafe/FloorB", "Cafe/Wall", "Cafe/Divider", "Cafe/Entrance",
                                 "Cafe/Window", "Cafe/Door", "Lounge/Floor", "Lounge/Wall", "Lounge/Window"})
            names.push_back(Shown(path));
        return names;
    }

    /// A swatch taken out of its card, started, and dragged to a world point.
    Ref<CustomisablePreview> DragOut(std::string_view id, bool purchasePreview, Vec2 to) {
        // The frame between creation and drag lets the preview start. `purchasePreview` picks what
        // a drop inside the open area does: false applies an owned item straight away, true asks
        // to buy it or tells the player that tokens are short.
        const Ref<CustomisablePreview> preview = Rooms().CreateCustomisablePreview(Row(id), purchasePreview);
        Frames();
        DragTo(*preview, to);
        return preview;
    }
    static PointerEvent PointerAt(Vec2 world) { return {.Position = Screen::FromWorld(world)}; }
    static void DragTo(CustomisablePreview& preview, Vec2 world) {
        PointerEvent event = PointerAt(world);
        preview.OnDrag(event);
    }
    static void Drop(CustomisablePreview& preview) {
        // Lets go where the last drag left the swatch, so the earlier DragTo decides whether the
        // drop falls inside the open area.
        PointerEvent event = PointerAt(preview.GetNode().Position());
        preview.OnEndDrag(event);
    }
    static Color Tint(const CustomisablePreview& preview) {
        return preview.GetNode().GetComponent<SpriteRenderer>()->GetColor();
    }
    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }
    std::vector<std::string> Notes() {
        std::vector<std::string> texts;
        for (const auto& note : NodeAt("FloatyTextCanvas").GetComponentsInChildren<FloatyTextBehaviour>())
            texts.push_back(note->Text());
        return texts;
    }

    void SwitchTo(MapID map) {
        Maps().RequestContextSwitch(map);
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines after
        // a timed-out switch still run and may fail as well.
        ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
    }
};

TEST_F(FloorsAndWallsTest, AFloorBringsItsEntranceAndDividersAndAWallItsWindowsWhileDoorsStay) {
    // FURN_040 is a floor, so five of the ten sprites change: both café floors, the divider, the
    // entrance and the lounge's floor. Walls, windows and the door keep theirs.
    Rooms().SetEnvironmentFurniture(Row("FURN_040"));
    EXPECT_EQ(Room(),
              (std::vector<std::string>{"FURN_040", "FURN_040", "FURN_023", "FURN_040_Divider", "FURN_040_Entrance",
                                        "FURN_023_Window", "Door", "FURN_040", "FURN_167", "FURN_167_Window"}))
        << "every floor of both maps is repainted; only the map on screen is seen";
    // FURN_041 is a wall, so four sprites change, the wall and window of each map, and the floor
    // set before stays.
    Rooms().SetEnvironmentFurniture(Row("FURN_041"));
    EXPECT_EQ(Room(),
              (std::vector<std::string>{"FURN_040", "FURN_040", "FURN_041", "FURN_040_Divider", "FURN_040_Entrance",
                                        "FURN_041_Window", "Door", "FURN_040", "FURN_041", "FURN_041_Window"}));
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_040");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_041");
    // Painting and saving differ here: the lounge's wall shows FURN_041 by now, yet its saved
    // choice is still FURN_167, because the choice is saved for the current map alone.
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Lounge), "FURN_167");

    // A sprite that is gone is passed over.
    Destroy(NodeAt("Rooms/Cafe/FloorB"));
    // Lets the removal take effect before the floors are painted again, so the repaint meets a
    // sprite that no longer exists.
    Frames();
    Rooms().SetEnvironmentFurniture(Row("FURN_018"));
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_018");
}

TEST_F(FloorsAndWallsTest, APreviewShowsWithoutSavingUntilItIsResetOrApplied) {
    // The later check is relative to this count, so anything placed while the café started up
    // doesn't matter.
    const int placed = World().GetEventCount(TrackedEvent::PlaceFurniture);
    const std::int64_t tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    Rooms().PreviewEnvironmentFurniture(Row("FURN_059"));
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_059");
    EXPECT_EQ(Shown("Cafe/Entrance"), "FURN_059_Entrance");
    // Resetting paints from the saved choice, which the preview didn't touch, so the floor goes
    // from FURN_059 back to FURN_018 and the entrance follows it.
    Rooms().ResetEnvironmentFurniture();
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_018");
    EXPECT_EQ(Shown("Cafe/Entrance"), "FURN_018_Entrance");
    EXPECT_EQ(Rooms().PreviewFurniture(), nullptr);
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_018");
    Rooms().ResetEnvironmentFurniture();  // With nothing previewed, nothing happens.

    // One is a wall and the other a floor, so the second apply doesn't overwrite the first: both
    // are still saved after the loop, and the placement count rises by two. The preview that was
    // reset earlier adds nothing to it.
    for (const char* id : {"FURN_060", "FURN_059"}) {
        Rooms().PreviewEnvironmentFurniture(Row(id));
        Rooms().ApplyEnvironmentPreviewFurniture();
        EXPECT_EQ(Rooms().PreviewFurniture(), Row(id)) << "kept until the next preview";
    }
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_060");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_059");
    EXPECT_EQ(Room()[2], "FURN_060");
    EXPECT_EQ(World().GetEventCount(TrackedEvent::PlaceFurniture), placed + 2);
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens) << "applying an owned item is free";
}

TEST_F(FloorsAndWallsTest, BuyingTakesTheTokensAndStoresOne) {
    auto& wallet = Cafe<InventoryManager>();
    // The balance expected below, 1000 less the cost, holds because a new player starts with no
    // tokens. The wall may cost 1000 at most, or it couldn't be bought.
    wallet.ModifyCurrency(Currency::Tokens, 1000);
    const auto wall = Row("FURN_079");
    Rooms().BuyCustomisation(wall);
    EXPECT_EQ(wallet.GetCurrency(Currency::Tokens), 1000 - wall->Cost);
    EXPECT_EQ(World().GetFurnitureQuantityStoredForID("FURN_079"), 1);
    EXPECT_EQ(World().GetEventCount(TrackedEvent::AcquireFurniture), 1);
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_023")
        << "buying alone chooses nothing";
}

TEST_F(FloorsAndWallsTest, ASwitchRepaintsTheTargetMapWithItsOwnChoice) {
    // Chosen in the café, this floor also paints the lounge's for now, so the switch has to put
    // the lounge's own FURN_177 back.
    Rooms().SetEnvironmentFurniture(Row("FURN_040"));
    SwitchTo(MapID::Lounge);
    EXPECT_EQ(Shown("Lounge/Floor"), "FURN_177");
    EXPECT_EQ(Shown("Lounge/Wall"), "FURN_167");

    // A choice in the lounge is the lounge's alone.
    Rooms().SetEnvironmentFurniture(Row("FURN_098"));
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Lounge), "FURN_098");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_023");
    EXPECT_EQ(Shown("Lounge/Window"), "FURN_098_Window");

    // Switching back paints the café's choices over the sprites of both maps, so the last three
    // entries show FURN_040 and FURN_023 in the lounge although its saved wall is FURN_098.
    SwitchTo(MapID::Cafe);
    EXPECT_EQ(Room(),
              (std::vector<std::string>{"FURN_040", "FURN_040", "FURN_023", "FURN_040_Divider", "FURN_040_Entrance",
                                        "FURN_023_Window", "Door", "FURN_040", "FURN_023", "FURN_023_Window"}));
}

TEST_F(FloorsAndWallsTest, ASavedChoiceThatTheTableLacksShowsTheDefaultAndStaysSaved) {
    Rooms().SetEnvironmentFurniture(Row("FURN_041"));  // On the lounge's walls too, until a switch.
    // Writes the saved IDs directly, without a repaint; the sprites change when something next
    // paints from the saved choices.
    World().SetCustomisationID(FurnitureType::WorldFloor, "FURN_998", MapID::Cafe);
    World().SetCustomisationID(FurnitureType::WorldWall, "FURN_999", MapID::Lounge);
    // A preview followed by a reset makes the floors be painted from the saved choice. FURN_998
    // has no row, so the reset falls back to FURN_018 and logs a warning that names the missing
    // ID.
    Rooms().PreviewEnvironmentFurniture(Row("FURN_040"));
    Rooms().ResetEnvironmentFurniture();
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_018");
    EXPECT_EQ(Shown("Cafe/Divider"), "FURN_018_Divider");
    EXPECT_THAT(Logged(LogType::Warning), Contains(HasSubstr("\"FURN_998\"")));

    // The lounge's walls still show FURN_041 from the start of the test, so finding FURN_167
    // proves that the switch repainted them, and with the lounge's default rather than the café's
    // FURN_023.
    SwitchTo(MapID::Lounge);
    EXPECT_EQ(Shown("Lounge/Wall"), "FURN_167") << "the lounge's own default";
    EXPECT_EQ(Shown("Lounge/Window"), "FURN_167_Window");
    SwitchTo(MapID::Cafe);
    // Loads once more from the same saved IDs, to show that the fallback is for display alone and
    // isn't written over them.
    Rooms().LoadCustomisations();
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_018");
    // Kept, for a table that brings the row back.
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_998");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Lounge), "FURN_999");
}

/// Inside the open part of a new café, and on its floor to the right, which opens later.
constexpr Vec2 OnTheFloor{0, -1};
constexpr Vec2 OnTheClosedFloor{6, -1};

TEST_F(FloorsAndWallsTest, ASwatchPreviewsWhileCarriedAndDroppedOutsideTheOpenAreaPutsTheChoiceBack) {
    const auto tokens = Cafe<InventoryManager>().GetCurrency(Currency::Tokens);
    // Stops the test at once if the point is already open, since the red tint and the reset below
    // depend on its being closed.
    ASSERT_FALSE(Cafe<ExpansionManager>().UnlockedAreaContains(OnTheClosedFloor));
    const Ref<CustomisablePreview> preview = DragOut("FURN_040", false, OnTheFloor);
    EXPECT_EQ(preview->GetNode().GetComponent<SpriteRenderer>()->GetSprite()->Name, "Preview_FURN_040");
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_040");
    EXPECT_EQ(Tint(*preview), Color(1, 1, 1, 1));
    // Leaving the open area turns the swatch red but doesn't hold it at the edge: it still follows
    // the pointer, to within a thousandth of a unit.
    DragTo(*preview, OnTheClosedFloor);
    EXPECT_NEAR(glm::distance(preview->GetNode().Position(), OnTheClosedFloor), 0, 1e-3f);
    EXPECT_EQ(Tint(*preview), Color(1, 0, 0, 1));
    Drop(*preview);
    Frames();
    EXPECT_FALSE(preview) << "the swatch is gone after every drop";
    EXPECT_EQ(Shown("Cafe/FloorA"), "FURN_018");
    EXPECT_EQ(Shown("Cafe/Entrance"), "FURN_018_Entrance");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_018");
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), tokens);

    // Furniture mode that ends under the finger takes the swatch and its look away; a late drop does nothing.
    const Ref<CustomisablePreview> carried = DragOut("FURN_041", true, OnTheFloor);
    EXPECT_EQ(Shown("Cafe/Wall"), "FURN_041");
    // No frame runs between the end of furniture mode and the drop, so the swatch can still be
    // called. The drop must neither open the purchase dialogue nor leave FURN_041 on the wall.
    Cafe<FurnitureManager>().OnFurnitureModeSet.Raise(false);
    Drop(*carried);
    Frames();
    EXPECT_FALSE(carried);
    EXPECT_FALSE(Dialogues().IsShowing);
    EXPECT_EQ(Shown("Cafe/Wall"), "FURN_023");
}

TEST_F(FloorsAndWallsTest, AnOwnedSwatchAppliesAtOnceAndAnUnaffordableOneSaysSo) {
    const int placed = World().GetEventCount(TrackedEvent::PlaceFurniture);
    Drop(*DragOut("FURN_021", false, OnTheFloor));
    Frames();
    EXPECT_FALSE(Dialogues().IsShowing);
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe), "FURN_021");
    EXPECT_EQ(World().GetEventCount(TrackedEvent::PlaceFurniture), placed + 1);

    // One token short, starting from an empty wallet: a price of 100 would leave the player with
    // 99. The drop then shows a note in place of the dialogue, and the wall and the balance stay
    // as they were.
    Cafe<InventoryManager>().ModifyCurrency(Currency::Tokens, Row("FURN_108")->Cost - 1);
    Drop(*DragOut("FURN_108", true, OnTheFloor));
    Frames();
    EXPECT_FALSE(Dialogues().IsShowing);
    EXPECT_THAT(Notes(), Contains("You need a few more tokens for that."));
    EXPECT_EQ(Shown("Cafe/Wall"), "FURN_023");
    EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), "FURN_023");
    EXPECT_EQ(Cafe<InventoryManager>().GetCurrency(Currency::Tokens), Row("FURN_108")->Cost - 1);
}

TEST_F(FloorsAndWallsTest, ThePurchaseAnswerComesAfterTheSwatchIsGone) {
    auto& wallet = Cafe<InventoryManager>();
    const auto wall = Row("FURN_060");
    // Five more than the price, so the balance tells the two answers apart: cost + 5 after a
    // refusal, 5 after a purchase.
    wallet.ModifyCurrency(Currency::Tokens, wall->Cost + 5);
    struct Case {
        bool Accepted;
        std::string Saved;
        std::int64_t Tokens;
        int Stored;
    };
    // The refusal comes first because both rounds share one wallet and one room. After a purchase
    // the saved wall is FURN_060, so putting the saved choice back would no longer look different
    // from keeping the preview.
    for (const auto& [accepted, saved, tokens, stored] :
         {Case{false, "FURN_023", wall->Cost + 5, 0}, Case{true, "FURN_060", 5, 1}}) {
        const Ref<CustomisablePreview> preview = DragOut("FURN_060", true, OnTheFloor);
        Drop(*preview);
        ASSERT_TRUE(
            RunUntil([] { return Dialogues().CurrentModalPanel && !Dialogues().CurrentModalPanel->IsAnimating; }, 2));
        EXPECT_FALSE(preview);
        EXPECT_THAT(Dialogues().CurrentModalBase->Description, HasSubstr(Format("for {0} tokens?", wall->Cost)));
        EXPECT_EQ(Shown("Cafe/Wall"), "FURN_060") << "the room shows the choice until the answer";
        Cafe<ModalDialogueManager>().CloseModalDialogue(accepted);
        ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 2));
        EXPECT_EQ(Shown("Cafe/Wall"), saved) << accepted;
        EXPECT_EQ(Shown("Cafe/Window"), saved + "_Window");
        EXPECT_EQ(World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe), saved);
        EXPECT_EQ(wallet.GetCurrency(Currency::Tokens), tokens);
        EXPECT_EQ(World().GetFurnitureQuantityStoredForID("FURN_060"), stored);
        // Storage and the acquire event go together: both are 0 after the refusal and 1 after the
        // purchase.
        EXPECT_EQ(World().GetEventCount(TrackedEvent::AcquireFurniture), stored);
    }
}

}  // namespace
}  // namespace Purrlane
