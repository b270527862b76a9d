#include <gmock/gmock.h>

#include "device/desktop/test_survey_wall.h"
#include "engine/core/log.h"
#include "game_support/game_test.h"
#include "services/ads/survery_offer_manager.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_base.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"

namespace Purrlane {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A café with 20 gems, whose survey wall has been set up by the start-up and has no placement yet.
class SurveyWallTest : public GameTest {
protected:
    SurveyWallTest() {
        StartOffline(DateTime(2027, 3, 2, 11, 0, 0));
        WorldInstance world = ReturningWorld(4);
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->HC = 20;
        EXPECT_TRUE(OpenCafeOn(world));
    }

    SurveryOfferManager& Surveys() { return Cafe<SurveryOfferManager>(); }
    TestSurveyWall& Wall() { return static_cast<TestSurveyWall&>(Cafe<ISurveyWall>()); }
    std::int64_t Gems() { return Cafe<InventoryManager>().GetCurrency(Currency::HC); }
    void AskForPlacement() {
        Surveys().QueuryForNewPlacementObject();
        Frames(2);
    }
    /// Takes the surveys in the open wall and closes it.
    void Take(std::initializer_list<const char*> surveys) {
        Surveys().DisplaySurveyWall();
        ASSERT_TRUE(Wall().IsOpen());
        for (const char* survey : surveys) Wall().FinishSurvey(survey);
        Wall().CloseWall();
    }
};

TEST_F(SurveyWallTest, TwoFinishedSurveysPayTheirSumWithADialogueEach) {
    AskForPlacement();
    ASSERT_TRUE(Surveys().CanDisplaySurveyWall());
    ModalDialogueController& dialogues = Cafe<ModalDialogueController>();
    const auto before = (dialogues.IsShowing ? 1 : 0) + dialogues.QueuedCount();

    Take({"CAFE_HABITS", "CAT_NAMES"});
    EXPECT_EQ(Gems(), 20 + 10 + 15);
    EXPECT_EQ((dialogues.IsShowing ? 1 : 0) + dialogues.QueuedCount(), before + 2);
    ASSERT_TRUE(dialogues.CurrentModalBase);
    EXPECT_EQ(dialogues.CurrentModalBase->Description, "You have earned 10 gems.");
    EXPECT_EQ(dialogues.CurrentModalBase->Title, "Gems for you");
}

TEST_F(SurveyWallTest, ASurveyPaysOnceAndAWallClosedEmptyPaysNothing) {
    AskForPlacement();
    Take({});
    EXPECT_EQ(Gems(), 20);
    Take({"CAT_NAMES", "CAT_NAMES"});
    EXPECT_EQ(Gems(), 35);
    // Taken already: the wall offers it no more.
    Take({"CAT_NAMES"});
    EXPECT_EQ(Gems(), 35);
    ASSERT_EQ(Wall().OpenSurveys().size(), 1u);
    EXPECT_EQ(Wall().OpenSurveys()[0].Identifier, "CAFE_HABITS");
}

TEST_F(SurveyWallTest, TheWallFollowsTheHeldPlacement) {
    // Nothing is held before the service has answered: the button stays off, and a direct call only logs.
    EXPECT_FALSE(Surveys().CanDisplaySurveyWall());
    Surveys().DisplaySurveyWall();
    EXPECT_FALSE(Wall().IsOpen());
    EXPECT_THAT(Logged(LogType::Log), Contains(HasSubstr("DisplaySurveyWall Error: Something was wrong")));

    AskForPlacement();
    ASSERT_TRUE(Surveys().CurrentPlacement());
    EXPECT_TRUE(Surveys().CanDisplaySurveyWall());
    EXPECT_EQ(Surveys().CurrentPlacement()->Identifier, TestSurveyWall::PlacementName);

    // Every survey taken: the service's next placement has no survey waiting, so the one held stays.
    Take({"CAFE_HABITS", "CAT_NAMES"});
    AskForPlacement();
    EXPECT_TRUE(Surveys().CurrentPlacement()->HasEventAvailable);
    EXPECT_TRUE(Surveys().CanDisplaySurveyWall());
}

TEST_F(SurveyWallTest, AWallWithoutATokenOffersNoPlacement) {
    Wall().Configure("");
    AskForPlacement();
    ASSERT_TRUE(Surveys().CurrentPlacement()) << "the first placement is held whatever it is";
    EXPECT_EQ(Surveys().CurrentPlacement()->PlacementCode, SurveyPlacement::Unusable);
    EXPECT_FALSE(Surveys().CanDisplaySurveyWall());
}

}  // namespace
}  // namespace Purrlane
