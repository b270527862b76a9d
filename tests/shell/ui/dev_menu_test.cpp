/*
 * Opens a café on a prepared world and checks the developer menu: its buttons, the commands behind
 * them, what those do to the world, and the debug shapes. The fixture's constructor starts the
 * project and opens the café, so a test begins with both ready; its flag chooses a developer's or
 * a player's project. A click runs from a button's name through DevMenu::CommandFor to an action
 * of DebugCommands, and its result is read from the wallet, the cats or the managers. Some tests
 * skip the buttons and call DebugCommands directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/input/pointer_event.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/factory.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/framework/minigame_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/transaction_instance.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dev/debug_commands.h"
#include "shell/ui/dev/debug_shapes.h"
#include "shell/ui/dev/dev_menu.h"
#include "shell/ui/input/custom_button.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {
namespace {

constexpr const char* Areas[] = {"DevMenuArea1", "DevMenuArea2", "DevMenuArea3"};
// Counts the buttons of all three areas together, so it changes whenever a button is added or
// removed.
constexpr std::size_t MenuButtons = 56;

/// A café of level 4 with three cats: one not yet adopted, one in the middle, one at the top.
class DevMenuTest : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    explicit DevMenuTest(bool developer = true) {
        // Set before StartProject, so that the project already starts without a network.
        _host.IsNetworkReachable = false;
        StartProject({.Developer = developer, .SaveLocally = true});
        WorldInstance world = ReturningWorld(4);
        world.InventoryInstance->firstTimeGoalSetup = false;
        // The levels are the edges that LevelUpAllCats must respect: 0 is not adopted and 10 is
        // the top, so only CAT_002 may rise.
        for (const auto& [id, level] : {std::pair{"CAT_001", 0}, {"CAT_002", 5}, {"CAT_003", 10}}) {
            auto cat = std::make_shared<CatInstance>(Get<DataManager>().CatsDB.GetByID(id));
            cat->Level = level;
            world.CatInstanceDB->AddInstance(cat);
        }
        // ASSERT_TRUE cannot be used in a constructor, because it returns from the function on
        // failure. A café that does not open is reported here and the test body still runs.
        EXPECT_TRUE(OpenCafeOn(world));
    }

    /// The three developer areas, made as the settings window makes them, after their first frame.
    std::vector<Ref<Node>> OpenAreas() {
        std::vector<Ref<Node>> areas;
        // For players too the areas are created; they are switched off rather than left out, which
        // is why the frame has to run before a test looks at them.
        for (const char* area : Areas) areas.push_back(Instantiate(area, Scenes::Active().GetContainer()));
        Frames();
        return areas;
    }

    // Looks among inactive buttons as well and takes the first match. An unknown name gives an
    // empty Ref, which the caller must check before clicking.
    static Ref<CustomButton> ButtonNamed(const std::vector<Ref<Node>>& areas, const std::string& name) {
        for (const Ref<Node>& area : areas) {
            for (const Ref<CustomButton>& button : area->GetComponentsInChildren<CustomButton>(Include::Inactive)) {
                if (button->GetNode().Name == name) return button;
            }
        }
        return {};
    }

    // Calls the handler directly with a default event, so neither the button's place on screen nor
    // anything covering it matters.
    static void Click(const Ref<CustomButton>& button) {
        PointerEvent event;
        button->OnPointerClick(event);
    }

    // Looked up afresh on each call, so it reads the inventory of the world that is current at
    // that moment.
    static InventoryInstance& Wallet() { return *Get<WorldManager>().WorldInstance->InventoryInstance; }
};

class DevMenuDeveloperTest : public DevMenuTest {};

TEST_F(DevMenuDeveloperTest, TheAreasHoldEveryButtonOnceAndEachFindsItsCommand) {
    const auto areas = OpenAreas();
    // A multiset keeps duplicates, so a name used twice still counts towards the total and is then
    // caught by the count of one.
    std::multiset<std::string> names;
    for (const Ref<Node>& area : areas) {
        EXPECT_TRUE(area->IsActiveInHierarchy()) << area->Name;
        for (const Ref<CustomButton>& button : area->GetComponentsInChildren<CustomButton>()) {
            names.insert(button->GetNode().Name);
        }
    }
    EXPECT_EQ(names.size(), MenuButtons);
    // Two tables have to agree: the menu's, from button name to command, and this list, from
    // command to action. A command renamed in just one of them fails here.
    ActionList commands;
    Cafe<DebugCommands>().Actions(commands);
    for (const std::string& name : names) {
        EXPECT_EQ(names.count(name), 1u) << name;
        const std::string_view command = DevMenu::CommandFor(name);
        EXPECT_FALSE(command.empty()) << name << " has no command";
        EXPECT_TRUE(commands.Actions.contains(std::string(command))) << name << " calls " << command;
    }
}

TEST_F(DevMenuDeveloperTest, OnlyTheExactNameIsBound) {
    for (const char* name : {"Free Delivery", "GiveHearts", "ForceCrash"})
        EXPECT_FALSE(DevMenu::CommandFor(name).empty());
    // Near misses: a missing space, a trailing space, other capitals and an added digit. None may
    // fall back to a similar name.
    for (const char* name : {"FreeDelivery", "Free Delivery ", "giveHearts", "GIVEHEARTS", "ForceCrash2", ""}) {
        EXPECT_TRUE(DevMenu::CommandFor(name).empty()) << '"' << name << '"';
    }
}

TEST_F(DevMenuDeveloperTest, ButtonsChangeTheWorld) {
    const auto areas = OpenAreas();
    const auto click = [&areas](const char* name) {
        const Ref<CustomButton> button = ButtonNamed(areas, name);
        // A failed ASSERT leaves only this lambda: the missing button is reported and not clicked,
        // and the test goes on with the next one.
        ASSERT_TRUE(button) << name;
        Click(button);
    };
    const std::int64_t sc = Wallet().SC, hc = Wallet().HC, tokens = Wallet().Tokens;
    click("GiveSCButton");
    click("GiveHCButton");
    click("GiveFCButton");
    EXPECT_EQ(Wallet().SC, sc + DebugCommands::SCGift);
    EXPECT_EQ(Wallet().HC, hc + DebugCommands::HCGift);
    EXPECT_EQ(Wallet().Tokens, tokens + DebugCommands::TokensGift);

    click("LevelUpAllCats");
    std::map<std::string, int> levels;
    for (const auto& cat : Get<WorldManager>().GetAllCats()) levels[cat->ItemID] = cat->Level;
    EXPECT_EQ(levels["CAT_001"], 0) << "a cat not yet adopted stays as it is";
    EXPECT_EQ(levels["CAT_002"], 6);
    EXPECT_EQ(levels["CAT_003"], 10) << "and so does one at the top";

    click("GiveItems");
    for (const auto& row : Get<DataManager>().UpgradeItemDB.Items) {
        // At least the gift, not exactly, since the returning world may already hold some of an
        // item.
        EXPECT_GE(Wallet().GetItemAmount(row->ID), DebugCommands::ItemsGift) << row->ID;
    }

    click("StopMinigames");
    EXPECT_TRUE(Cafe<MinigameManager>().StopMinigames);

    const DateTime before = Cafe<TimeManager>().GetTime();
    click("CheatTimeButton");
    // The clock may run on between the two readings; 0.01 hours allows 36 seconds for that.
    EXPECT_NEAR((Cafe<TimeManager>().GetTime() - before).TotalHours(), DebugCommands::CheatHours, 0.01);
}

TEST_F(DevMenuDeveloperTest, ExperienceIsAHundredForEachWholeLevelNotRoundedUp) {
    auto& inventory = Cafe<InventoryManager>();
    // Nine tenths of the way from level 4 to 5 makes about 4.9, where rounding would give 5.
    // Multiplying before dividing keeps whole-number division from losing the fraction early.
    inventory.ModifyCurrency(Currency::XP, inventory.GetXPRequiredForNextLevel() * 9 / 10);
    ASSERT_GT(inventory.GetPlayerLevel(), 4.85f);
    std::int64_t given = 0;
    // Subscribed after the experience above was added, so only the command's own gift is summed.
    // Receipts in other currencies are passed over.
    inventory.OnCurrencyModified.Subscribe(&inventory, [&given](const InventoryManager::Receipt& receipt) {
        if (receipt->TransactionInstance->Currency == Currency::XP) given += receipt->TransactionInstance->Delta;
    });
    Cafe<DebugCommands>().GiveXPButtonHandler();
    // Level 4.9 counts as 4; rounded up, the gift would be 5 * XPPerLevel.
    EXPECT_EQ(given, 4 * DebugCommands::XPPerLevel);
}

TEST_F(DevMenuDeveloperTest, AGuestGameNeedsAGuestWhoSitsWithACat) {
    // The café was opened without seating a guest, so the request has to come to nothing.
    Cafe<DebugCommands>().TriggerCustomerMinigame(MinigameType::Coffee);
    EXPECT_FALSE(Cafe<MinigameManager>().IsMinigameWaitingToStart);
}

TEST_F(DevMenuDeveloperTest, ShapesOutlineTheirPlaceEveryFrame) {
    const Ref<Node> area = Node::Create("RuleArea");
    area->SetLocalPosition({2, 1});
    area->SetSize({4, 2});
    const Ref<DebugRectangle> rectangle = area->AddComponent<DebugRectangle>();
    const Ref<DebugCross> cross = area->AddComponent<DebugCross>();
    Frames();
    EXPECT_EQ(rectangle->Size, Vec2(4, 2)) << "the rectangle takes its node's size";
    // The node's position is the rectangle's centre: (2, 1) less half of (4, 2) gives (0, 0), and
    // plus half gives (4, 2).
    EXPECT_EQ(rectangle->Corners[0], Vec2(0, 0));
    EXPECT_EQ(rectangle->Corners[2], Vec2(4, 2));
    // The arms reach 0.05 from the centre (2, 1): point 0 is the left end of one stroke and point
    // 3 the upper end of the other.
    EXPECT_EQ(cross->Points[0], Vec2(1.95f, 1));
    EXPECT_EQ(cross->Points[3], Vec2(2, 1.05f));
    EXPECT_EQ(DebugLines::Count(), 6) << "four sides and the two strokes of the cross, for this frame only";
}

class DevMenuPlayerTest : public DevMenuTest {
protected:
    // The same world and café as in the developer's tests, so the flag is the only difference.
    DevMenuPlayerTest() : DevMenuTest(false) {}
};

TEST_F(DevMenuPlayerTest, ABuildForPlayersShowsNoAreaAndDrawsNoShape) {
    for (const Ref<Node>& area : OpenAreas()) EXPECT_FALSE(area->IsActiveInHierarchy()) << area->Name;
    const Ref<Node> point = Node::Create("Point");
    point->AddComponent<DebugSquare>();
    Frames();
    EXPECT_EQ(DebugLines::Count(), 0);
}

}  // namespace
}  // namespace Purrlane
