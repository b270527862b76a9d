/*
 * Checks how goals are presented to the player: the numbers on a card, which rewards fly, the
 * reset countdown, and the popup that slides in as a goal advances. The first tests pass plain
 * values to static functions, while the popup tests load a small scene and resolve the controller
 * from its container. There a test hands a goal to ShowGoalPopup and runs frames until the popup
 * has gone, recording its largest scale. A count of OnShown events tells a new showing from an
 * update of the current one.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "progression/goals/board/goal_card_base.h"
#include "progression/goals/board/goal_popup_ui_controller.h"
#include "progression/goals/board/goal_view.h"
#include "progression/goals/goal_instance.h"
#include "shell/app/audio_manager.h"

namespace Purrlane {
namespace {

// The count never passes the target, and the bar is full from the target on.
TEST(GoalProgressView, ShowsAtMostTheTargetAndIsFullOnceReached) {
    struct Case {
        float current, target, shown, fill;
        bool reached;
    };
    // At 4.99 of 5 the fill is 0.998 and the goal is still unreached, so nothing rounds up early.
    // A target of 0 gives an empty, unreached bar instead of a division by zero.
    for (const Case& c : {Case{0, 5, 0, 0, false}, Case{2, 5, 2, 0.4f, false}, Case{4.99f, 5, 4.99f, 0.998f, false},
                          Case{5, 5, 5, 1, true}, Case{7, 5, 5, 1, true}, Case{1, 0, 0, 0, false}}) {
        const GoalProgressView view = GoalProgressView::Of(c.current, c.target);
        EXPECT_FLOAT_EQ(view.Shown, c.shown) << c.current << "/" << c.target;
        EXPECT_FLOAT_EQ(view.Fill, c.fill) << c.current << "/" << c.target;
        EXPECT_EQ(view.Reached, c.reached) << c.current << "/" << c.target;
    }
}

// Currencies fly to their counters from the card; everything else is granted where it stands.
TEST(GoalRewardPayer, OnlyCurrenciesFly) {
    using enum ItemType;
    EXPECT_TRUE(GoalRewardPayer::FliesAsCollectible({HC, "", Currency::HC, 5}));
    EXPECT_TRUE(GoalRewardPayer::FliesAsCollectible({SC, "", Currency::SC, 100}));
    EXPECT_TRUE(GoalRewardPayer::FliesAsCollectible({FC, "", Currency::Tokens, 40}));
    EXPECT_TRUE(GoalRewardPayer::FliesAsCollectible({Currency::EventCurrency, 10}));
    EXPECT_FALSE(GoalRewardPayer::FliesAsCollectible({Furniture, "FURN_001", 1}));
    EXPECT_FALSE(GoalRewardPayer::FliesAsCollectible({UpgradeItem, "UI_001", 2}));
}

class GoalBoardTest : public GameTest {
protected:
    GoalBoardTest() {
        StartProject();
        Get<TimeManager>().LateInitialization();
    }
};

// The countdown runs to the next local midnight, in words with the seconds.
TEST_F(GoalBoardTest, TheResetCountdownEndsAtLocalMidnight) {
    EXPECT_EQ(GoalView::TimeUntilReset(DateTime(2027, 3, 10, 23, 59, 30)), "30s");
    EXPECT_EQ(GoalView::TimeUntilReset(DateTime(2027, 3, 10, 22, 58, 0)), "1h 2m");
    // Midnight itself counts down to the following one, so a full day is left rather than nothing.
    EXPECT_EQ(GoalView::TimeUntilReset(DateTime(2027, 3, 10)), "1d");
}

class PopupTestInstaller : public Installer {
public:
    void Fields(Archive& archive) override { archive("audio", _audio); }
    void InstallBindings(Container& container) override {
        container.BindInstance(_audio);
        container.Bind<GoalPopupUIController>();
    }

private:
    Ref<AudioManager> _audio;
};
REGISTER_COMPONENT(PopupTestInstaller);

/// The real popup scene over an empty café.
class GoalPopupTest : public GameTest {
protected:
    GoalPopupTest() {
        StartProject();
        // The installer is found by its registered name, and its "audio" field names the child
        // node that carries the AudioManager.
        LoadScene(R"({"components": {"PopupTestInstaller": {"audio": "Audio"}}, "children": [
            {"name": "Audio", "components": {"AudioManager": {}}}, {"name": "Palette", "template": "Palette"}]})",
                  "PopupCafe");
        Popup().OnShown.Subscribe(&_owner, [this] { ++_shown; });
    }

    static GoalPopupUIController& Popup() { return *Scenes::Active().GetContainer().Resolve<GoalPopupUIController>(); }
    static std::shared_ptr<GoalInstance> Goal(float current, float target) {
        auto goal = std::make_shared<GoalInstance>();
        goal->currentAmount = current;
        goal->Amount = target;
        goal->Description = "Serve customers";
        return goal;
    }
    /// The popup's largest scale while it shows, until it has gone again.
    float PeakScaleOfOneShowing() {
        // Stays 0 if the popup never takes a visible size, which is how a showing out of sight is
        // recognised.
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] {
            if (const Ref<UIBehaviour> popup = Popup().UIBehaviour) peak = std::max(peak, popup->GetNode().Scale().x);
            // Hidden is not enough: the wait lasts until the popup is unloaded too, so that one
            // showing cannot run into the next.
            return !Popup().IsShowing && !Popup().IsLoaded;
        }));
        return peak;
    }

    int _shown = 0;
};

TEST_F(GoalPopupTest, StepsThatComeWhileItShowsOnlyUpdateTheGoalItShows) {
    const auto goal = Goal(1, 3);
    Popup().ShowGoalPopup(goal);
    // Lets the first showing get under way, so that the step from 1 to 2 arrives in the middle of
    // it.
    RunFor(0.2f);
    goal->currentAmount = 2;
    Popup().ShowGoalPopup(goal);
    EXPECT_GT(PeakScaleOfOneShowing(), 0.99f);
    EXPECT_EQ(_shown, 1);
    EXPECT_EQ(Popup().GoalInstance, goal);
}

TEST_F(GoalPopupTest, AFinishedGoalSlidesInOnceAndTutorialOrCollectedGoalsNever) {
    const auto goal = Goal(3, 3);
    Popup().ShowGoalPopup(goal);
    EXPECT_GT(PeakScaleOfOneShowing(), 0.99f);
    EXPECT_TRUE(goal->RewardShown);

    goal->currentAmount = 4;
    Popup().ShowGoalPopup(goal);
    // The controller does go through a showing here, so the scale, not IsShowing, proves that
    // nothing was seen.
    EXPECT_TRUE(Popup().IsShowing);
    EXPECT_FLOAT_EQ(PeakScaleOfOneShowing(), 0) << "shown finished once, it fills the bar out of sight";

    const auto solo = Goal(1, 3);
    solo->SoloGoal = true;
    const auto collected = Goal(3, 3);
    collected->RewardGiven = true;
    for (const auto& quiet : {solo, collected}) {
        Popup().ShowGoalPopup(quiet);
        EXPECT_FALSE(Popup().IsShowing);
    }
    // Both showings of the finished goal count, the unseen one too; the solo and collected goals
    // add none.
    EXPECT_EQ(_shown, 2);
}

}  // namespace
}  // namespace Purrlane
