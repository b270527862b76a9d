/*
 * Runs the furniture panel inside the real main scene and checks its cards, tabs, scrolling,
 * shifting, recycle bin and the button that opens it. The tests change levels, rows or stock in
 * the shared world and tables, open the panel through its controller, and read the result from the
 * nodes on screen. Cards take their state when the panel opens, reloads or refreshes, so a change
 * made while it is open needs one of those before it is checked. Pointer events are mostly built
 * by hand and passed straight to the card, strip or bin, while animations are waited out with
 * RunUntil or RunFor.
 */
#include "engine/input/input.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_card.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/furniture/furniture_mode_ui_behaviour.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/recycle_area.h"
#include "layout/rooms/customisable_preview.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/strips/scroll_rect_contents.h"
#include "shell/ui/strips/scroll_rect_tab.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

/// The real café, started as a new player's, with its furniture panel.
class FurniturePanelTest : public GameTest {
protected:
    // The distance from the start of one card to the start of the next, so the card at index 2
    // starts 350 past the first.
    static constexpr float CardStep = 150 + 25;

    // Switches the network off before the project starts, so that start-up already finds it
    // unreachable, then signs in locally and waits for the last start-up step. The check is an
    // EXPECT because ASSERT macros return from their function, which a constructor does not allow.
    FurniturePanelTest() {
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
        SignInLocally();
        Scenes::LoadNow("MainScene");
        EXPECT_TRUE(RunUntil(
            [] { return Scenes::FindComponent<GameManager>()->StartupStep() == GameManager::StartupSteps; }, 10));
    }

    static FurnitureModeUIController& Controller() { return Cafe<FurnitureModeUIController>(); }
    // The reference is dereferenced without a check, so the panel must have been loaded first,
    // which Open sees to. It stays loaded after Close.
    static FurnitureModeUIBehaviour& Panel() { return *Controller().UIBehaviour.As<FurnitureModeUIBehaviour>(); }
    static WorldManager& World() { return Get<WorldManager>(); }

    // Waits until the panel is showing and has stopped moving, so that positions read afterwards
    // are final. A failed ASSERT leaves only this helper, and the test itself runs on.
    void Open() {
        Controller().ShowScrollView(ItemType::FurnitureStorage, {}, FurnitureType::Normal);
        ASSERT_TRUE(RunUntil([] { return Controller().IsShowing && !Controller().IsAnimating(); }, 3));
    }
    void Close() {
        Controller().HideUI();
        ASSERT_TRUE(RunUntil([] { return !Controller().IsShowing; }, 3));
    }
    // Used after a change of level, so that the cards, tabs and shift buttons are set up again for
    // it.
    void Reopen() {
        Close();
        Open();
    }
    // Sets the level directly, then raises the XP event with 0 so that listeners notice. An open
    // panel is not refilled here; call this before Open or Reopen.
    static void SetLevel(int level) {
        World().GetInventory()->Level = level;
        World().GetInventory()->XP = 0;
        Cafe<InventoryManager>().OnPlayerGainedXP.Raise(0);
    }
    // This is the table's own row, not a copy as in the furniture fixture, so writing to it
    // changes what the panel reads.
    static std::shared_ptr<FurnitureInfoData> Row(const std::string& id) {
        return Get<DataManager>().FurnitureDB.GetByID(id);
    }
    // Sets the stored quantity outright and does not add to it.
    static void Stock(const std::string& id, int quantity) {
        World().GetFurnitureStorageForData(Row(id))->Quantity = quantity;
    }

    // Searches hidden cards too, so a card that is found need not be on screen. An id without a
    // card gives an empty reference, which IsShown and the other helpers would dereference.
    static Ref<FurnitureCard> Card(const std::string& id) {
        for (const auto& card : Panel().AllCards()) {
            if (card->ReferencedFurnitureData->ID == id) return card;
        }
        return {};
    }
    static bool IsShown(const std::string& id) { return Card(id)->GetNode().IsActive(); }
    // The part is a path below the card's node, such as CostArea/CostText. It has to exist, as the
    // result of Find is used unchecked.
    static bool IsActive(const Ref<FurnitureCard>& card, std::string_view part) {
        return card->GetNode().Find(part)->IsActive();
    }
    static std::string TextOf(const Ref<FurnitureCard>& card, std::string_view part) {
        return card->GetNode().Find(part)->GetComponent<Text>()->GetText();
    }
    static std::vector<std::string> ShownTabs() {
        std::vector<std::string> names;
        for (const auto& tab : Panel().Tabs()) {
            if (tab->GetNode().IsActive()) names.push_back(tab->GetNode().Name);
        }
        return names;
    }
    // Hidden tabs are passed over even if they are still marked as selected, and an empty string
    // means that no visible tab is lit.
    static std::string SelectedTab() {
        for (const auto& tab : Panel().Tabs()) {
            if (tab->GetNode().IsActive() && tab->GetSelected()) return tab->GetNode().Name;
        }
        return "";
    }
    // The strip scrolls by moving its content to the left, so this value falls below zero as later
    // cards come into view.
    static float ContentX() { return Panel().Contents->GetNode().LocalPosition().x; }
    // Only the position is filled in. DragTarget starts out empty, and the tests read it to see
    // what a card has handed to the finger.
    static PointerEvent FingerOverTheRoom() {
        PointerEvent event;
        event.Position = Screen::FromWorld({0.5f, -1});
        return event;
    }
};

// The order is worked out by a static function from the rows alone, so no scene is needed. B has 1
// and E has 2; A, C and F share 3 and stay as they stand in the table; D comes last with 90, even
// though there are just six rows.
TEST(FurnitureCardOrderTest, CardsFollowTheirDisplayOrderAndKeepTheTablesOrderAmongEquals) {
    const auto row = [](std::string id, int order) {
        auto data = std::make_shared<FurnitureInfoData>();
        data->ID = std::move(id);
        data->DisplayOrder = order;
        return data;
    };
    // A downloaded table may skip numbers, repeat them, or run past its length.
    EXPECT_THAT(FurnitureModeUIBehaviour::CardOrder(
                    {row("A", 3), row("B", 1), row("C", 3), row("D", 90), row("E", 2), row("F", 3)}),
                ElementsAre("B", "E", "A", "C", "F", "D"));
}

TEST_F(FurniturePanelTest, ATableWithAGapAndATwinInItsOrderStillGivesEveryKindItsCardInPlace) {
    Row("FURN_001")->DisplayOrder = 5;  // The same as FURN_008's, and before it in the table.
    Row("FURN_002")->DisplayOrder = 500;
    // The cards have to be built again, because their order is settled from the rows when they are
    // made.
    Controller().ForceUIReload();
    Open();
    const auto& cards = Panel().AllCards();
    // There is one card for each row, hidden ones included. A gap or a repeated number must
    // neither drop a card nor leave an empty place.
    ASSERT_EQ(cards.size(), Get<DataManager>().FurnitureDB.Items.size());
    std::vector<std::string> first;
    for (int index = 0; index < 4; ++index) first.push_back(cards[index]->ReferencedFurnitureData->ID);
    EXPECT_THAT(first, ElementsAre("FURN_004", "FURN_007", "FURN_001", "FURN_008"));
    EXPECT_EQ(cards.back()->ReferencedFurnitureData->ID, "FURN_002");
    EXPECT_EQ(Panel().ShownCards().front()->ReferencedFurnitureData->ID, "FURN_004");
}

TEST_F(FurniturePanelTest, CardsShowWhatIsStoredOrWhatItCostsAndNeverTheRoomsOwnFloorAndWall) {
    const std::string floor = World().GetCustomisationID(FurnitureType::WorldFloor, MapID::Cafe);
    const std::string wall = World().GetCustomisationID(FurnitureType::WorldWall, MapID::Cafe);
    // Without a spare in storage the two cards might be hidden simply for lack of stock, and the
    // checks below would prove nothing.
    ASSERT_GT(World().GetFurnitureQuantityStoredForID(floor), 0) << "a new café keeps a spare of each";
    Stock("FURN_004", 5);
    Stock("FURN_012", 5);
    // A one-off kind shows neither a count nor a price, even with five in stock.
    Row("FURN_012")->OneOff = true;
    Stock("FURN_130", 2);  // From the shop's rotation.
    Open();

    EXPECT_FALSE(IsShown(floor));
    EXPECT_FALSE(IsShown(wall));
    EXPECT_TRUE(IsShown("FURN_022")) << "the other wall in storage";
    EXPECT_FALSE(IsShown("FURN_010")) << "a kind of level 2, at level 1";
    EXPECT_FALSE(IsShown("FURN_131")) << "nothing of it from the shop";

    // Which parts of a card should be visible and what they say. A text is compared only when its
    // part is expected to show, so it is left empty otherwise.
    struct Case {
        std::string id;
        bool badge;
        std::string badgeText;
        bool cost;
        std::string costText;
    };
    // FURN_001 has no stock and shows its price of 30. FURN_004 has five, so the count takes the
    // place of the price. FURN_012 is the one-off, and FURN_130 shows a count of 2.
    for (const auto& [id, badge, badgeText, cost, costText] :
         {Case{"FURN_001", false, "", true, "30"}, Case{"FURN_004", true, "5", false, ""},
          Case{"FURN_012", false, "", false, ""}, Case{"FURN_130", true, "2", false, ""}}) {
        SCOPED_TRACE(id);
        const auto card = Card(id);
        ASSERT_TRUE(card->GetNode().IsActive());
        EXPECT_EQ(IsActive(card, "Quantity"), badge);
        if (badge) EXPECT_EQ(TextOf(card, "Quantity/QuantityText"), badgeText);
        EXPECT_EQ(IsActive(card, "CostArea"), cost);
        if (cost) EXPECT_EQ(TextOf(card, "CostArea/CostText"), costText);
        EXPECT_FALSE(card->LevelLocked);
    }
    EXPECT_EQ(TextOf(Card("FURN_001"), "Title/TitleText"), "Whisker Chair");

    // Taking the wall out of the room's choice gives it its card back.
    World().SetCustomisationID(FurnitureType::WorldWall, "FURN_022", MapID::Cafe);
    // The choice of wall is changed behind the open panel's back, so its cards must be told to
    // look again. The two walls swap: the one now in use is hidden and the earlier one returns.
    Controller().RefreshFurnitureCards();
    EXPECT_TRUE(IsShown(wall));
    EXPECT_FALSE(IsShown("FURN_022"));
}

TEST_F(FurniturePanelTest, FromLevelThreeTheNextLevelsKindsShowLockedUntilTheLevelComes) {
    SetLevel(3);
    Open();
    const auto locked = Card("FURN_030");  // Of level 4.
    ASSERT_TRUE(locked->GetNode().IsActive());
    EXPECT_TRUE(locked->LevelLocked);
    EXPECT_TRUE(IsActive(locked, "LockImage"));
    EXPECT_EQ(TextOf(locked, "LockedHolder/UnlockedLevelText"), "Level 4");
    EXPECT_FALSE(IsActive(locked, "CostArea"));
    EXPECT_FALSE(IsActive(locked, "Quantity"));
    // The portrait of a locked card is drawn at half opacity, and at full opacity again once the
    // level has come.
    EXPECT_FLOAT_EQ(locked->GetNode().Find("ImageRoot/Portrait")->GetComponent<Image>()->GetColor().A, 0.5f);
    EXPECT_FALSE(IsShown("FURN_033")) << "level 5 is not offered yet";

    // A locked card cannot be pulled out: pressing it leaves the strip with nothing chosen.
    PointerEvent press = FingerOverTheRoom();
    // The press goes straight to the card, so the card itself has to refuse it; no other part of
    // the panel stands in between.
    locked->OnPointerDown(press);
    EXPECT_FALSE(Panel().CurrentSelected());

    SetLevel(4);
    Reopen();
    EXPECT_FALSE(Card("FURN_030")->LevelLocked);
    EXPECT_FALSE(IsActive(Card("FURN_030"), "LockImage"));
    // Now that it is unlocked, with nothing stored, the card falls back to showing its price.
    EXPECT_EQ(TextOf(Card("FURN_030"), "CostArea/CostText"), "80");
    EXPECT_FLOAT_EQ(Card("FURN_030")->GetNode().Find("ImageRoot/Portrait")->GetComponent<Image>()->GetColor().A, 1);
}

TEST_F(FurniturePanelTest, ACardPulledOutBringsAStoredPieceOrOneToBuyAndAShopKindOnlyWhileStored) {
    Stock("FURN_130", 1);
    Open();
    const auto countInWorld = [] { return World().GetAllFurnitureInWorld().size(); };
    const std::size_t before = countInWorld();

    PointerEvent pull = FingerOverTheRoom();
    // Calls the card's own hand-over in place of a full gesture. The event carries the result: the
    // card sets DragTarget to what the finger now holds, or leaves it empty.
    Card("FURN_130")->RemoveCard(pull);
    EXPECT_EQ(World().GetFurnitureQuantityStoredForID("FURN_130"), 0);
    EXPECT_EQ(countInWorld(), before + 1) << "a stored piece stands in the room at once";
    ASSERT_TRUE(pull.DragTarget);
    EXPECT_TRUE(pull.DragTarget->Name.starts_with("FURN_130")) << "and the finger carries it";
    EXPECT_TRUE(IsShown("FURN_130")) << "the card stays in the strip";
    EXPECT_FALSE(IsActive(Card("FURN_130"), "CostArea")) << "and a kind from the shop has no price";
    // The last one has been taken, yet the badge stays and reads 0.
    EXPECT_EQ(TextOf(Card("FURN_130"), "Quantity/QuantityText"), "0");

    PointerEvent again = FingerOverTheRoom();
    // A kind from the shop cannot be bought here, so with a stock of 0 the pull yields nothing and
    // the world stays unchanged.
    Card("FURN_130")->RemoveCard(again);
    EXPECT_FALSE(again.DragTarget) << "nothing is left of it to take";
    EXPECT_EQ(countInWorld(), before + 1);

    PointerEvent buy = FingerOverTheRoom();
    // With none in storage this standard kind comes out as a preview to buy. The finger gets a
    // node, but the world's list of pieces does not grow until it is paid for.
    Card("FURN_001")->RemoveCard(buy);
    ASSERT_TRUE(buy.DragTarget);
    EXPECT_TRUE(buy.DragTarget->Name.starts_with("FURN_001"));
    EXPECT_EQ(countInWorld(), before + 1) << "a piece still to be bought is not saved";

    PointerEvent swatch = FingerOverTheRoom();
    Card("FURN_022")->RemoveCard(swatch);
    ASSERT_TRUE(swatch.DragTarget);
    EXPECT_TRUE(swatch.DragTarget->GetComponent<CustomisablePreview>()) << "a wall comes out as its swatch";
}

TEST_F(FurniturePanelTest, TabsShowForTheKindsOnOfferAndATabGlidesTheStripToItsFirstCard) {
    Open();
    // At level 1 no rug is on offer, and the sole floor is the room's own, whose card is hidden,
    // so those two tabs stay away.
    EXPECT_THAT(ShownTabs(), ElementsAre("FurnitureTab", "WallDecorTab", "WallTab"));
    EXPECT_EQ(SelectedTab(), "FurnitureTab");
    Close();

    SetLevel(5);
    Open();
    EXPECT_THAT(ShownTabs(), ElementsAre("FurnitureTab", "RugTab", "WallDecorTab", "FloorTab", "WallTab"));
    const auto shown = Panel().ShownCards();
    // Gives the content position that brings the first shown card of a type to the strip's start.
    // With that card at index 4 the result is -(padding + 700). Only shown cards count, since
    // hidden ones take up no room.
    const auto startOf = [&shown](FurnitureType type) {
        const auto first = std::ranges::find_if(
            shown, [type](const auto& card) { return card->ReferencedFurnitureData->FurnitureType == type; });
        return -(FurnitureModeUIBehaviour::HORIZONTAL_SCROLL_PADDING +
                 CardStep * static_cast<float>(first - shown.begin()));
    };
    const float target = startOf(FurnitureType::Rug);
    // MaxScrollWidth is the lowest position allowed and is negative like the target, so the target
    // is within reach when it is not smaller.
    ASSERT_GE(target, Panel().Contents->MaxScrollWidth) << "a place the strip may rest at";

    Panel().Tabs()[1]->SelectTab();
    // The chosen tab lights at once, while the strip is still on its way. Lighting by position
    // alone would pick out the tabs passed during the glide.
    EXPECT_TRUE(Panel().NavigatingToSection);
    EXPECT_EQ(SelectedTab(), "RugTab");
    RunFor(0.1f);
    EXPECT_GT(ContentX(), target) << "on its way";
    ASSERT_TRUE(RunUntil([] { return !Panel().NavigatingToSection; }, 1));
    EXPECT_FLOAT_EQ(ContentX(), target);
    // After the glide the tab follows the scroll position again. The wait makes sure that this
    // agrees with the tab chosen.
    RunFor(0.3f);
    EXPECT_EQ(SelectedTab(), "RugTab");

    // The floors and the walls are too few to fill the strip, yet each tab opens at its own first card, not at the
    // strip's end with the wall art in front: the strip scrolls on past its last card as far as the walls' start.
    const std::pair<int, FurnitureType> fewCards[] = {{3, FurnitureType::WorldFloor}, {4, FurnitureType::WorldWall}};
    for (const auto& [tab, type] : fewCards) {
        Panel().Tabs()[tab]->SelectTab();
        ASSERT_TRUE(RunUntil([] { return !Panel().NavigatingToSection; }, 1));
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(ContentX(), startOf(type)) << tab;
        EXPECT_EQ(SelectedTab(), Panel().Tabs()[tab]->GetNode().Name);
    }
    // The limit is the start of the last section, not the end of the last card, which leaves empty
    // room behind the walls.
    EXPECT_FLOAT_EQ(Panel().Contents->MaxScrollWidth, startOf(FurnitureType::WorldWall)) << "and no further";

    // Scrolled by the finger, the first card on screen lights its tab, and at the end the last card's tab lights.
    PointerEvent finger = FingerOverTheRoom();
    // Records where the finger starts, so that the drags below are measured from this point.
    Panel().Contents->GetPress(finger);
    finger.Position.x += 300;
    Panel().OnDrag(finger);
    RunFor(0.2f);
    EXPECT_EQ(SelectedTab(), "FloorTab") << "back from the end, the floors come first on screen";
    // Far more than the strip can travel, so the position must stop exactly at the limit.
    finger.Position.x -= 100000;
    Panel().OnDrag(finger);
    ASSERT_FLOAT_EQ(ContentX(), Panel().Contents->MaxScrollWidth);
    RunFor(0.2f);
    EXPECT_EQ(SelectedTab(), "WallTab");
}

TEST_F(FurniturePanelTest, TheShiftButtonsComeAfterLevelThreeAndMoveTheStripDownAndUp) {
    SetLevel(3);
    Open();
    // The reference is kept across Reopen, which works because closing hides the panel without
    // unloading it.
    Ref<Node> shiftButtons = Panel().GetNode().FindInDepth("ShiftButtonRoot");
    EXPECT_FALSE(shiftButtons->IsActive());
    SetLevel(4);
    Reopen();
    EXPECT_TRUE(shiftButtons->IsActive());
    Node& body = *Panel().GetNode().FindInDepth("RectBody");
    EXPECT_TRUE(shiftButtons->Find("ShiftDownButton")->IsActive());
    EXPECT_FALSE(shiftButtons->Find("ShiftUpButton")->IsActive());

    // The argument marks a shift made to clear the way for a carried piece. The strip goes down in
    // the same manner, but IsDownShifted stays false.
    Controller().ShiftDownScrollView(true);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, Panel().DownShiftedPosition);
    EXPECT_FALSE(Controller().IsDownShifted()) << "a shift for a carried piece is not the player's";
    EXPECT_TRUE(shiftButtons->Find("ShiftUpButton")->IsActive());

    Controller().ShiftUpScrollView();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, 0);
    Panel().ShiftDown();
    RunFor(0.1f);
    // The lowered position is below 0, so a greater value means the strip has not arrived yet.
    EXPECT_GT(body.AnchoredPosition().y, Panel().DownShiftedPosition) << "it glides";
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, Panel().DownShiftedPosition);
    EXPECT_TRUE(Controller().IsDownShifted());
    EXPECT_TRUE(shiftButtons->Find("ShiftUpButton")->IsActive());
    EXPECT_FALSE(shiftButtons->Find("ShiftDownButton")->IsActive());

    // Closed and opened again, the panel is up.
    Reopen();
    // Both the position and the player's choice are reset on opening; keeping only one would leave
    // the buttons at odds with the strip.
    EXPECT_FLOAT_EQ(body.AnchoredPosition().y, 0);
    EXPECT_FALSE(Controller().IsDownShifted());
}

TEST_F(FurniturePanelTest, TheRecycleBinTakesADropOnlyOnceItHasSlidInAndWhileTheFingerIsOnIt) {
    Open();
    const Ref<RecycleArea> bin = Controller().GetRecycleArea();
    ASSERT_TRUE(bin);
    Node& clearButton = *Panel().GetNode().FindInDepth("ClearCafeButton");
    // This image decides whether the bin's area takes touches, so it has to be switched together
    // with the bin.
    const auto catcher = bin->GetNode().GetComponent<Image>();
    EXPECT_FALSE(catcher->CatchesTouches) << "the room under a hidden bin stays tappable";

    PointerEvent finger = FingerOverTheRoom();
    Controller().ShowRecycleArea(true);
    EXPECT_FALSE(clearButton.IsActive());
    EXPECT_TRUE(catcher->CatchesTouches);
    bin->OnPointerEnter(finger);
    EXPECT_FALSE(bin->IsPointInRecycleArea()) << "still sliding in";
    RunFor(0.35f);
    // The finger has not entered again since the slide began, so the bin must have remembered it
    // and begin to accept once it is in place.
    EXPECT_TRUE(bin->IsPointInRecycleArea());
    EXPECT_NEAR(bin->GetNode().Find("RecycleIcon")->Scale().x, 1.2f, 1e-4) << "it grows under the finger";
    bin->OnPointerExit(finger);
    EXPECT_FALSE(bin->IsPointInRecycleArea());

    bin->OnPointerEnter(finger);
    Controller().ShowRecycleArea(false);
    // Hiding wins over the finger still resting on the bin. The icon needs a moment to slide out,
    // but a drop in that time must no longer count.
    EXPECT_FALSE(bin->IsPointInRecycleArea()) << "gone at once";
    EXPECT_TRUE(clearButton.IsActive());
    RunFor(0.35f);
    EXPECT_FALSE(bin->GetNode().Find("RecycleIcon")->IsActive());
}

TEST_F(FurniturePanelTest, TheDecorButtonOpensFurnitureModeAndTheBackKeyEndsIt) {
    std::vector<bool> modes;
    // Records each change of mode, so that the list shows a repeated or missing event as well as
    // the final state.
    Cafe<FurnitureManager>().OnFurnitureModeSet.Subscribe(&_owner, [&modes](bool active) { modes.push_back(active); });
    Input::FeedKey(Key::Back);  // The new player's welcome goes first.
    RunFor(1);
    const Ref<FurnitureInventoryButtonDisplay> button = Cafe<MenuManager>().FurnitureButton;
    ASSERT_TRUE(button);
    // The bin is reached through the panel, so callers must allow for an empty reference while the
    // panel is closed.
    EXPECT_FALSE(Controller().GetRecycleArea()) << "nothing while the panel is away";

    Cafe<MenuManager>().MenuButtonClicked(button);
    ASSERT_TRUE(RunUntil([] { return Controller().IsShowing && !Controller().IsAnimating(); }, 3));
    EXPECT_THAT(modes, ElementsAre(true));
    EXPECT_TRUE(Cafe<FurnitureManager>().IsFurnitureModeActiveOrUIStillShowing());
    RunFor(0.2f);
    EXPECT_TRUE(button->IsHighlighted());

    // The same key that dismissed the welcome now closes the panel, and closing it must also end
    // furniture mode.
    Input::FeedKey(Key::Back);
    ASSERT_TRUE(RunUntil([] { return !Controller().IsShowing; }, 3));
    EXPECT_THAT(modes, ElementsAre(true, false));
    EXPECT_FALSE(Cafe<FurnitureManager>().IsFurnitureModeActive());
    RunFor(0.2f);
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_TRUE(Controller().IsLoaded) << "kept for the next time";
}

}  // namespace
}  // namespace Purrlane
