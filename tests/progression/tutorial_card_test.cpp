#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "progression/goals/goal_instance.h"
#include "progression/tutorial/goal_help_dialogue.h"
#include "progression/tutorial/tutorial_recap_dialogue.h"
#include "progression/tutorial/tutorial_ui_container.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/hub/hub_ui_controller.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {
namespace {

std::shared_ptr<GoalInstance> MakeGoal(const std::string& id, float current, float amount, std::string reward) {
    auto goal = std::make_shared<GoalInstance>();
    goal->ItemID = id;
    goal->Type = GoalType::Assign;
    goal->SoloGoal = true;
    goal->Amount = amount;
    goal->currentAmount = current;
    goal->RewardType = std::move(reward);
    goal->Description = "GOAL_HELP_HEADING";
    return goal;
}

/// A café whose tutorial starts as a new player's does (its first step, adopting a cat, comes to the card), or one
/// past the tutorial, on whose card the tests put goals by hand as the goal manager would.
class TutorialCardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
    }

    /// Writes the world that the café will load; `prepare` changes it first.
    void WriteWorld(bool withTutorial, const std::function<void(WorldInstance&)>& prepare = {}) {
        WorldInstance world = ReturningWorld();
        world.InventoryInstance->firstTimeGoalSetup = withTutorial;
        if (prepare) prepare(world);
        Files::Write(_dataFolder.Path / "WorldInstance.json", world.ToJson());
        SignInLocally();
    }

    void LoadCafe() { ASSERT_TRUE(OpenCafe()); }

    static TutorialUIContainer& Card() { return Cafe<TutorialUIContainer>(); }
    static float CardY() { return Card().AnchoredPosition().y; }
    static std::int64_t FishCoins() { return Get<WorldManager>().GetInventory()->SC; }
    static std::size_t Unclaimed() { return Get<WorldManager>().GetUnclaimedRewards().size(); }
    static std::string GoalOnCard() { return TutorialGoalID(Cafe<TutorialUIController>()); }

    /// A new player's café, once its card has slid in with the first step.
    void LoadCafeWithTutorial() {
        WriteWorld(true);
        LoadCafe();
        ASSERT_EQ(GoalOnCard(), "t_adopt_001");
        ASSERT_TRUE(RunUntil([] { return CardY() == TutorialUIContainer::OnScreenPosition; }, 5));
    }

    /// Puts the goal on the card and shows it, as the goal manager does; the card's first start pops it in.
    void ShowGoal(const std::shared_ptr<GoalInstance>& goal) {
        Card().SetGoalInstance(goal);
        Cafe<TutorialUIController>().ShowMenu();
        RunFor(2.5f);
    }

    void ShowNotification() {
        Cafe<ModalDialogueManager>().CreateNotificationDialogue("DIALOGUE_OK", "DIALOGUE_OK", false, {});
        ASSERT_TRUE(RunUntil([] { return Cafe<ModalDialogueController>().IsShowing; }, 5));
    }
    void CloseDialogue() {
        RunFor(0.5f);
        Cafe<ModalDialogueController>().TriggerCloseOfCurrentDialogue(false);
        ASSERT_TRUE(RunUntil([] { return !Cafe<ModalDialogueController>().IsShowing; }, 5));
    }
};

// A finished step is saved as unpaid at once; its coins fly only once the dialogue in front of the card has gone, the
// save then forgets it and the next step comes to the card. A second report of the same event pays nothing more.
TEST_F(TutorialCardTest, CompletionRunPaysOnceAfterTheWindowsCloseAndBringsTheNextStep) {
    LoadCafeWithTutorial();
    const std::int64_t before = FishCoins();
    ShowNotification();
    Cafe<StatisticsManager>().SendEvent(TrackedEvent::AdoptCat);
    EXPECT_EQ(Unclaimed(), 1u);
    RunFor(3);
    EXPECT_EQ(Unclaimed(), 1u) << "paid behind a dialogue";
    EXPECT_EQ(FishCoins(), before);

    CloseDialogue();
    ASSERT_TRUE(RunUntil([&] { return FishCoins() == before + 10; }, 10));
    EXPECT_EQ(Unclaimed(), 0u);
    EXPECT_EQ(GoalOnCard(), "t_assign1");
    // The card pops out and comes back with the new step.
    const Ref<Text> barText = Card().GetNode().Find("Card/BarHolder/BarText")->GetComponent<Text>();
    ASSERT_TRUE(RunUntil([&] { return CardY() < 0; }, 3));
    ASSERT_TRUE(RunUntil([] { return CardY() == TutorialUIContainer::OnScreenPosition; }, 5));
    EXPECT_EQ(barText->GetText(), "0/1");
    Cafe<StatisticsManager>().SendEvent(TrackedEvent::AdoptCat);
    RunFor(4);
    EXPECT_EQ(FishCoins(), before + 10);
    EXPECT_EQ(GoalOnCard(), "t_assign1");
}

// Progress below the target runs the bar, not the payout.
TEST_F(TutorialCardTest, ProgressFillsTheBarWithoutPaying) {
    WriteWorld(false);
    LoadCafe();
    const auto goal = MakeGoal("t_assign1", 0, 4, "SC:50");
    ShowGoal(goal);
    goal->currentAmount = 1;
    Card().PlayFeedback(goal);
    RunFor(1.5f);
    const Ref<Node> fill = Card().GetNode().Find("Card/BarHolder/Fill");
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(Unclaimed(), 0u);
    EXPECT_FALSE(goal->RewardDoubleCheck);
}

// A reward that the last run saved but never paid is paid at the next start, though no goal comes to the card.
TEST_F(TutorialCardTest, SavedUnpaidRewardIsPaidAtStartWithoutTheCard) {
    WriteWorld(false, [](WorldInstance& world) {
        world.InventoryInstance->SC = 5;
        world.UnclaimedRewards->UnclaimedRewardList.push_back(MakeGoal("t_chooseSeat", 1, 1, "SC:40"));
    });
    LoadCafe();
    EXPECT_FALSE(Card().GetNode().IsActiveInHierarchy());
    EXPECT_EQ(Unclaimed(), 0u);
    ASSERT_TRUE(RunUntil([] { return FishCoins() == 45; }, 10));
    // Showing the card later pays nothing twice.
    ShowGoal(MakeGoal("t_assign1", 0, 3, "SC:50"));
    RunFor(3);
    EXPECT_EQ(FishCoins(), 45);
}

// With no progress the first step's help page opens by itself once the idle time passes its 20 s, counted only while
// nothing stands in front of the card; a goal with progress, or one that never forces help, stays quiet.
TEST_F(TutorialCardTest, IdleHelpOpensOnlyAfterItsWaitWithNothingInFront) {
    LoadCafeWithTutorial();
    const auto goal = Cafe<TutorialUIController>().GetTutorialGoalInstance();
    ASSERT_FLOAT_EQ(goal->SecondsToForceHelp, 20);
    const auto helpShown = [] {
        return Cafe<ModalDialogueController>().ContainsOrIsShowingDialogueOfType<ModalGoalHelpBase>();
    };

    RunFor(12);
    ShowNotification();
    RunFor(15);
    EXPECT_FALSE(helpShown()) << "idle time ran behind a dialogue";
    CloseDialogue();
    RunFor(6);
    EXPECT_FALSE(helpShown());
    // A finger on the screen as the wait runs out holds the page back until a second after it lets go, so that the
    // page does not come in under a tap.
    const Vec2 somewhere(360, 700);
    Input::FeedPress(somewhere);
    RunFor(16);
    EXPECT_FALSE(helpShown()) << "past the wait, but the finger is still down";
    Input::FeedRelease(somewhere);
    RunFor(0.5f);
    EXPECT_FALSE(helpShown());
    ASSERT_TRUE(RunUntil(helpShown, 2));
    CloseDialogue();

    for (const float progress : {0.5f, 0.0f}) {
        goal->currentAmount = progress;
        goal->SecondsToForceHelp = progress > 0 ? 20.0f : -1.0f;
        Card().HideWhileMenuUp(true);
        RunFor(30);
        EXPECT_FALSE(helpShown()) << progress;
    }
}

// A menu sends the card off the screen and its closing brings it back, and each resets the idle time.
TEST_F(TutorialCardTest, HideWhileMenuUpSlidesTheCardAsideAndBack) {
    LoadCafeWithTutorial();
    RunFor(2);
    EXPECT_GT(Card().IdleTime(), 1.5f);
    Cafe<TutorialUIController>().HideWhileMenuUp(false);
    EXPECT_EQ(Card().IdleTime(), 0);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CardY(), TutorialUIContainer::OffScreenPosition);
    Cafe<TutorialUIController>().HideWhileMenuUp(true);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CardY(), TutorialUIContainer::OnScreenPosition);
    EXPECT_FLOAT_EQ(Card().GetNode().Scale().x, Card().TutorialScale());
}

// The hub that opens by itself with a new story stands where the card does: the card waits off the screen until the
// hub has gone, whatever else closes in the meantime.
TEST_F(TutorialCardTest, TheHubOpeningByItselfSendsTheCardAwayUntilItCloses) {
    LoadCafeWithTutorial();
    auto& hub = Cafe<HubUIController>();
    hub.HandleOnNewNewsStoryFound(DateTime(2024, 11, 1, 0, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return hub.IsShowing && !hub.IsAnimating(); }, 5));
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CardY(), TutorialUIContainer::OffScreenPosition);
    ShowNotification();
    CloseDialogue();
    Cafe<TutorialUIController>().HideWhileMenuUp(true);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CardY(), TutorialUIContainer::OffScreenPosition) << "a closed dialogue does not bring it back";

    hub.HideUI();
    ASSERT_TRUE(RunUntil([&] { return !hub.IsShowing && !hub.IsAnimating(); }, 5));
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CardY(), TutorialUIContainer::OnScreenPosition);
}

struct TutorialEnd {
    int level;
    ModalDialogueType shown;
};

class TutorialEndTest : public TutorialCardTest, public testing::WithParamInterface<TutorialEnd> {};

// The last goal paid, the card slides away and the tutorial ends: with a notice up to level 4, with the lounge's
// recap above it, whose panel shows the first two of its four texts.
TEST_P(TutorialEndTest, IsANoticeUpToLevelFourAndTheRecapAbove) {
    WriteWorld(false, [](WorldInstance& world) { world.InventoryInstance->Level = GetParam().level; });
    LoadCafe();
    const auto goal = MakeGoal("t_last", 0, 1, "SC:10");
    ShowGoal(goal);
    goal->currentAmount = 1;
    Card().SetGoalInstance(nullptr);
    Card().PlayFeedback(goal);
    ASSERT_TRUE(RunUntil([] { return Cafe<ModalDialogueController>().IsShowing; }, 10));
    RunFor(0.5f);
    ModalDialogueController& dialogues = Cafe<ModalDialogueController>();
    EXPECT_EQ(dialogues.CurrentModalBase->ModalType, GetParam().shown);
    EXPECT_FALSE(Card().GetNode().IsActive());
    EXPECT_FALSE(Cafe<TutorialUIController>().IsShowing);
    if (GetParam().shown != ModalDialogueType::TutorialRecap) return;
    const Ref<Node> panel = dialogues.CurrentModalPanel->GetNode();
    EXPECT_EQ(panel->Find("Recap/Description1")->GetComponent<Text>()->GetText(),
              "Cats who work hard in the café can rest in the lounge and come back full of beans.");
    EXPECT_EQ(panel->Find("Recap/Description2")->GetComponent<Text>()->GetText(),
              "Send them to a station and they'll earn while they unwind.");
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialEndTest,
                         testing::Values(TutorialEnd{4, ModalDialogueType::Notification},
                                         TutorialEnd{5, ModalDialogueType::TutorialRecap}));

}  // namespace
}  // namespace Purrlane
