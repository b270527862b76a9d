/*
 * Tests the lucky cat's draws from the tap on its belly to the stored reward, along with the
 * hints, curtains and alerts around them. Open() builds a save from the few values in Save, starts
 * the café on it and moves into the lounge; ShowScreen() must follow before a test uses the belly
 * or the card. Draw() then plays one whole draw, while tests about timing call its steps one by
 * one. Cat hearts and the number of past draws in the inventory record link the parts: they decide
 * the price, the scripted items, the ladder towards lounge furniture and the alerts.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "layout/lounge/cat_lounge_intro_dialogue.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/lounge/lounge_set_furniture_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_type.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"
#include "shop/lucky_cat/lucky_cat_behaviour.h"
#include "shop/lucky_cat/lucky_cat_ui.h"
#include "shop/lucky_cat/lucky_cat_ui_controller.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {
namespace {

// A fixed clock, so that every test starts at the same moment.
const DateTime Opening(2027, 3, 2, 10, 0, 0);

// The parts of the save that differ between tests. The defaults give a player who has never drawn,
// can pay for the first draws and still has the boosts locked.
struct Save {
    std::int64_t CatHearts = 100;
    // Sets the price of the next draw and whether it is still one of the three scripted ones.
    int Draws = 0;
    /// The first station's level: above 1 the boosts are open.
    int FirstStationLevel = 1;
    bool BoostsIntroduced = false;
    // The step of the furniture ladder aimed at, counted from 1.
    int LadderTarget = 1;
    // Draws made towards that step. It is kept apart from the total, because a claim sets it back
    // to zero.
    int LadderDraws = 0;
};

/// A café past the lounge's opening level, switched into the lounge, with the lucky cat's screen ready.
class LuckyCatTest : public GameTest {
protected:
    void Open(const Save& save = {}) {
        // Comes first, since the station's data is fetched from the DataManager below.
        StartOffline(Opening);
        // All changes are made to this world before the café opens on it, so that the café starts
        // with them already in place.
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->firstTimeLateTutorialGoalSetup = false;
        world.InventoryInstance->Level = 8;
        world.InventoryInstance->CatHearts = save.CatHearts;
        world.InventoryInstance->LuckyCatTotalPulls = save.Draws;
        world.InventoryInstance->CurrentLoungeSetFurnitureTarget = save.LadderTarget;
        world.InventoryInstance->CurrentLoungeSetFurniturePulls = save.LadderDraws;
        world.BoostsTrackerInstance->HasIntroducedBoosts = save.BoostsIntroduced;
        // The new player's world gets a first station here, as its level decides whether the
        // boosts are open.
        auto station = std::make_shared<CatStationInstance>(Get<DataManager>().CatStationInfoDB.GetByID("STATION_002"));
        station->Level = save.FirstStationLevel;
        world.CatStationInstanceDB->AddInstance(station);
        ASSERT_TRUE(OpenCafeOn(world));
        Maps().RequestContextSwitch(MapID::Lounge);
        // The lounge's screen can be relied on only once the switch is over, so the loading checks
        // come after this wait.
        ASSERT_TRUE(RunUntil([] { return !Maps().IsMapContextTransitionInProgress(); }, 10));
        ASSERT_TRUE(Controller().IsLoaded) << "the screen loads behind the lounge's cover";
        ASSERT_FALSE(Controller().IsShowing);
        // The lounge's welcome is for a player whose first station is still shut.
        CloseDialogues();
    }

    void CloseDialogues() {
        // Closing one dialogue may bring up the next, so this goes on until a whole second passes
        // with none at rest on the screen. IsShowing is tested first because the panel is read
        // only while a dialogue is up.
        while (RunUntil([] { return Dialogues().IsShowing && !Dialogues().CurrentModalPanel->IsAnimating; }, 1)) {
            Dialogues().TriggerCloseOfCurrentDialogue(true);
            ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));
        }
    }

    // Returns a result instead of asserting, so that the caller's ASSERT_TRUE ends the test itself
    // and not just this helper.
    [[nodiscard]] bool ShowScreen() {
        Controller().ShowUI();
        return RunUntil([] { return Controller().IsShowing && !Controller().IsAnimating(); }, 5);
    }
    /// A tap on the belly: the press, the release and the click, as the button sends them.
    static void TapBelly() {
        Screen().onFortuneCatButtonPressed();
        Screen().onFortuneCatButtonReleased();
        Screen().onFortuneCatButtonTapped();
    }
    /// A whole draw, from the tap to the end of the card's collection.
    [[nodiscard]] bool Draw() {
        TapBelly();
        // The card takes 1.95 s to appear, so 3 s is enough; false also comes back when the tap
        // was refused, for example for want of hearts.
        if (!RunUntil([] { return Screen().IsWaitingForPlayerToCollectCard(); }, 3)) return false;
        Screen().BlackScreenTapped();
        return RunUntil([] { return !Screen().IsDoingItemSequence(); }, 2);
    }

    static MapContextManager& Maps() { return Cafe<MapContextManager>(); }
    static LuckyCatUIController& Controller() { return Cafe<LuckyCatUIController>(); }
    // Goes through the controller to its screen, so it may be used only after Open() has found the
    // screen loaded.
    static LuckyCatUIBehaviour& Screen() { return *Controller().Screen(); }
    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }
    static InventoryManager& Inventory() { return Cafe<InventoryManager>(); }
    static InventoryInstance& Record() { return *Cafe<WorldManager>().GetInventory(); }
    static LoungeSetFurnitureManager& Ladder() { return Cafe<LoungeSetFurnitureManager>(); }
    static std::int64_t Owned(const std::string& id) { return Inventory().GetItemQuantity(id, ItemType::UpgradeItem); }
    static std::int64_t CatHearts() { return Inventory().GetCurrency(Currency::CatHearts); }
    static std::string RewardIconText() { return Screen().LoungeRewardIconText()->GetText(); }
};

TEST_F(LuckyCatTest, EachDrawCostsMoreThanTheLastUpToTheCap) {
    Open();
    // A reference to the game's own settings: the inventory reads the changed numbers from the
    // same object.
    auto& tuning = *Get<DataManager>().MiscConfigData;
    tuning.InitialCatHeartsRequiredForRoll = 10;
    tuning.IncrementOfCatHeartsRequiredForRoll = 5;
    tuning.MaxCatHeartsRequiredForRoll = 40;
    // The price is 10 + 5 for each past draw, held at 40. The seventh draw reaches it exactly (10
    // + 6 * 5), and the eighth would cost 45 without the cap.
    const std::vector<int> costs{10, 15, 20, 25, 30, 35, 40, 40};
    for (int draw = 0; draw < std::ssize(costs); ++draw) {
        // The count is written directly, so each price is tested without playing the draws or
        // paying for them.
        Record().LuckyCatTotalPulls = draw;
        EXPECT_EQ(Inventory().GetCatHeartsNeededForNextRoll(), costs[draw]) << "draw " << draw + 1;
    }
}

// The game's own cost: the late tutorial's 36 cat hearts pay for exactly its three draws.
TEST_F(LuckyCatTest, ADrawIsPaidGrantedAndCountedAndTheFirstThreeAreScripted) {
    Open({.CatHearts = 36});
    ASSERT_TRUE(ShowScreen());
    const std::vector<std::string> scripted{"I_ST_C1", "I_ST_U1", "I_ST_R1"};
    for (const std::string& item : scripted) {
        ASSERT_TRUE(Draw());
        // The item is read after the draw is over, so the screen still remembers its last reward.
        EXPECT_EQ(Screen().CurrentRewardItemData()->ID, item);
        EXPECT_EQ(Owned(item), 1);
    }
    EXPECT_EQ(CatHearts(), 0) << "10 + 12 + 14";
    EXPECT_EQ(Record().LuckyCatTotalPulls, 3);
    EXPECT_EQ(Record().CurrentLoungeSetFurniturePulls, 3);
    EXPECT_TRUE(Record().LuckyCatPullPool.empty()) << "the scripted draws leave the bag alone";

    // Without enough hearts the belly does nothing.
    TapBelly();
    // A refused tap must leave no sequence running and no draw counted, even a moment later.
    RunFor(0.1f);
    EXPECT_FALSE(Screen().IsDoingItemSequence());
    EXPECT_EQ(Record().LuckyCatTotalPulls, 3);

    // The fourth comes out of the bag, which is filled by the items' chances and loses what it gave.
    Inventory().ModifyCurrency(Currency::CatHearts, 16);
    // The 16 hearts just added are exactly the fourth price, following 10, 12 and 14.
    ASSERT_TRUE(Draw());
    int left = 0;
    for (const auto& entry : Record().LuckyCatPullPool) left += entry->PoolQuantity;
    // The five amounts make a bag of 100, and one has been drawn, which leaves 99.
    EXPECT_EQ(left, 45 + 28 + 16 + 8 + 3 - 1);
    const std::string fourth = Screen().CurrentRewardItemData()->ID;
    // The fourth item is random and may repeat a scripted one. The expected stock is then 2,
    // otherwise 1, so the test holds whatever comes out.
    const bool drawnBefore = std::ranges::find(scripted, fourth) != scripted.end();
    EXPECT_EQ(Owned(fourth), drawnBefore ? 2 : 1);
}

TEST_F(LuckyCatTest, WhileADrawIsShownTheBackKeyAndASecondTapDoNothing) {
    Open({.CatHearts = 100});
    ASSERT_TRUE(ShowScreen());
    TapBelly();
    EXPECT_EQ(CatHearts(), 90) << "paid at the tap";
    RunFor(0.5f);
    // Half a second into the draw the player could still pay for another, as 90 hearts remain;
    // what stops this tap is the running draw.
    TapBelly();
    EXPECT_FALSE(Controller().HandleOnBackButton());
    RunFor(0.5f);
    EXPECT_EQ(CatHearts(), 90);
    EXPECT_EQ(Record().LuckyCatTotalPulls, 1);
    EXPECT_FALSE(Screen().IsWaitingForPlayerToCollectCard()) << "the card comes 1.95 s after the tap";

    // One second has passed, so this limit lets the card come no later than 2.2 s after the tap.
    // With the check above, its time is held between 1.0 and 2.2 s.
    ASSERT_TRUE(RunUntil([] { return Screen().IsWaitingForPlayerToCollectCard(); }, 1.2f));
    EXPECT_FALSE(Controller().HandleOnBackButton()) << "a card waiting to be collected keeps the screen";
    EXPECT_TRUE(Controller().IsShowing);
    Screen().BlackScreenTapped();
    EXPECT_TRUE(Screen().IsDoingItemSequence()) << "still collecting";
    // The tap on the black screen only starts the collection; the draw is over when this flag
    // drops.
    ASSERT_TRUE(RunUntil([] { return !Screen().IsDoingItemSequence(); }, 1.5f));
    EXPECT_EQ(Screen().CounterFor(ItemRarity::Common)->DisplayedCount(), 1) << "the counter caught up";
    EXPECT_TRUE(Controller().HandleOnBackButton()) << "idle again, the key closes the screen";
}

TEST_F(LuckyCatTest, TheHintsComeWhenTheyAreDue) {
    Open({.CatHearts = 100});
    ASSERT_TRUE(ShowScreen());
    // The idle hint is looked at about once a second, hence a limit slightly above one second here
    // and at its removal.
    ASSERT_TRUE(RunUntil([] { return Screen().IsTapHintShown(); }, 1.1f)) << "never drawn: at the first check";

    TapBelly();
    ASSERT_TRUE(RunUntil([] { return !Screen().IsTapHintShown(); }, 1.1f)) << "gone at the next check";
    ASSERT_TRUE(RunUntil([] { return Screen().IsWaitingForPlayerToCollectCard(); }, 3));
    EXPECT_FALSE(Screen().IsTapToContinueShown());
    // The hint to continue must be absent at 1.8 s and present by 2.2 s, which brackets the 2 s
    // delay.
    RunFor(1.8f);
    EXPECT_FALSE(Screen().IsTapToContinueShown());
    ASSERT_TRUE(RunUntil([] { return Screen().IsTapToContinueShown(); }, 0.4f)) << "2 s after the card";

    Screen().BlackScreenTapped();
    EXPECT_FALSE(Screen().IsTapToContinueShown());
    ASSERT_TRUE(RunUntil([] { return !Screen().IsDoingItemSequence(); }, 1.5f));
    RunFor(3.8f);
    EXPECT_FALSE(Screen().IsTapHintShown()) << "not yet 5 s since the collection";
    // 3.8 + 2.2 makes 6 s: the 5 s of waiting plus up to one second until the next check.
    ASSERT_TRUE(RunUntil([] { return Screen().IsTapHintShown(); }, 2.2f));
}

TEST_F(LuckyCatTest, TheRewardIconCountsTheDrawsTowardTheNextPieceAndTheClaimStoresIt) {
    Open({.CatHearts = 0, .LadderDraws = 2});
    ASSERT_TRUE(ShowScreen());
    EXPECT_EQ(RewardIconText(), "2/3");
    Record().CurrentLoungeSetFurniturePulls = 8;
    // The record was changed directly, so the icon has to be told to read it again.
    Screen().SetupLoungeRewardIcon();
    EXPECT_EQ(RewardIconText(), "Claim");
    EXPECT_TRUE(Ladder().CurrentTargetReadyToClaim());

    EXPECT_FALSE(Ladder().IsLoungeSetFunitureUnlocked("FURN_180"));
    // A claim takes two calls. Between them they store the piece, move the target from 1 to 2 and
    // clear the draws, so the icon starts the next step at 0/5.
    Ladder().ClaimTarget();
    Inventory().ResetCurrentLoungeSetFurniturePulls();
    EXPECT_EQ(Cafe<WorldManager>().GetFurnitureQuantityStoredForID("FURN_180"), 1);
    EXPECT_EQ(Record().CurrentLoungeSetFurnitureTarget, 2);
    EXPECT_EQ(Record().CurrentLoungeSetFurniturePulls, 0) << "the five draws beyond the three are not kept";
    EXPECT_TRUE(Ladder().IsLoungeSetFunitureUnlocked("FURN_180"));
    EXPECT_FALSE(Ladder().IsLoungeSetFunitureUnlocked("FURN_181")) << "the piece aimed at now";
    EXPECT_FALSE(Ladder().IsLoungeSetFunitureUnlocked("FURN_018")) << "off the ladder";
    Screen().SetupLoungeRewardIcon();
    EXPECT_EQ(RewardIconText(), "0/5");

    // Past the last step the ladder is done and the icon goes.
    Record().CurrentLoungeSetFurnitureTarget = 7;
    // -1 stands for no further step. The draws are 0 here, and 0 is not below -1, so readiness
    // cannot rest on comparing the two numbers alone.
    EXPECT_EQ(Ladder().GetRollsRequiredForCurrentTarget(), -1);
    EXPECT_FALSE(Ladder().CurrentTargetReadyToClaim());
    EXPECT_FALSE(Ladder().IsMoreLoungeBonusFurnitureAvailable());
    Screen().SetupLoungeRewardIcon();
    EXPECT_FALSE(Screen().LoungeRewardIcon()->IsActive());
}

TEST_F(LuckyCatTest, TheCurtainsOpenOnceAfterTheBoostsUnlockAndIntroduceThem) {
    // One state of the boosts and what must be seen two seconds after the screen has opened.
    struct Case {
        const char* Why;
        int FirstStationLevel;
        bool Introduced;
        bool CurtainsAfterShow;
        bool Introduction;
    };
    // Locked boosts keep the curtains drawn. Just unlocked, the curtains open and the introduction
    // comes. Introduced before, there are no curtains and no second introduction.
    for (const Case& test : {Case{"locked", 1, false, true, false}, Case{"just unlocked", 2, false, false, true},
                             Case{"introduced before", 2, true, false, false}}) {
        SCOPED_TRACE(test.Why);
        // Each row opens a new café on its own save, so the flag set by one row does not reach the
        // next.
        Open({.FirstStationLevel = test.FirstStationLevel, .BoostsIntroduced = test.Introduced});
        ASSERT_TRUE(ShowScreen());
        RunFor(2);
        EXPECT_EQ(Screen().AreCurtainsShown(), test.CurtainsAfterShow);
        EXPECT_EQ(Dialogues().ContainsOrIsShowingDialogueOfType<CatLoungeIntroDialogueBase>(), test.Introduction);
        // The flag must be on if it was on before or if the introduction has just come, and must
        // stay off while the boosts are locked.
        EXPECT_EQ(Cafe<WorldManager>().WorldInstance->BoostsTrackerInstance->HasIntroducedBoosts,
                  test.Introduced || test.Introduction);
        // The statue in the lounge has a curtain of its own, which depends on the station's level
        // alone and not on the introduction.
        const bool statueCurtain = NodeAt("LuckyCat").GetComponent<LuckyCatBehaviour>()->IsCurtainDrawn();
        EXPECT_EQ(statueCurtain, test.FirstStationLevel <= 1);
    }
}

TEST_F(LuckyCatTest, TheStatueAndTheMenuButtonAlertFromTheCostOfTheNextDraw) {
    // One heart short of the first draw's price of 10, so each change of one heart below crosses
    // the limit.
    Open({.CatHearts = 9});
    const auto& statue = *NodeAt("LuckyCat").GetComponent<LuckyCatBehaviour>();
    // Taken as the lucky cat's own button type, since the test needs its Icon().
    auto& button = *Cafe<MenuManager>().LuckyCatButton.As<LuckyCatButtonDisplay>();
    RunFor(0.2f);
    EXPECT_FALSE(statue.IsBubbleShown());
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconNormal);

    Inventory().ModifyCurrency(Currency::CatHearts, 1);
    RunFor(0.2f);
    EXPECT_TRUE(statue.IsBubbleShown()) << "10 hearts pay for the first draw";
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconAlert);

    // Its screen open, the button is lit and the hint stays off.
    button.SetButtonHighlightStatus(true);
    // Alert and highlight are independent and have four icons between them; opening the screen
    // must not drop the alert.
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconAlertHighlighted);
    EXPECT_FALSE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::LuckyCat));
    Inventory().ModifyCurrency(Currency::CatHearts, -1);
    // No time runs between the change and this check, so the button has to follow the hearts at
    // once, not at a later update.
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconNormalHighlighted);
    Inventory().ModifyCurrency(Currency::CatHearts, 1);
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconAlertHighlighted);
    EXPECT_FALSE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::LuckyCat));

    button.SetButtonHighlightStatus(false);
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconAlert);
    // With 10 hearts the draw is still affordable, so the hint held back by the highlight returns
    // as soon as it ends.
    EXPECT_TRUE(Cafe<HUDUIController>().IsHintOn(HUDUIController::Hint::LuckyCat));
    Inventory().ModifyCurrency(Currency::CatHearts, -1);
    RunFor(0.2f);
    EXPECT_EQ(button.Icon(), IconSpriteType::LuckyCatIconNormal);
    EXPECT_FALSE(statue.IsBubbleShown()) << "one heart short";
}

}  // namespace
}  // namespace Purrlane
