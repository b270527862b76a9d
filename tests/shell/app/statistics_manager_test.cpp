/*
 * Sends tracked events through the statistics manager and checks where they end up: in the world's
 * event counts, in the analytics, in both or in neither. Tutorial marks take a second path, where
 * a waiting list kept by the world manager decides which mark is sent and each sending uses up one
 * entry. The expected routing comes from the game's data tables, so a change there can change
 * these results.
 */
#include "shell/app/statistics_manager.h"

#include "foundation/data/data_manager.h"
#include "game_support/economy_test.h"
#include "shell/app/mark_analytics_data.h"
#include "shell/app/mark_analytics_instance.h"
#include "shell/app/world_manager.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class StatisticsManagerTest : public EconomyTest {
protected:
    StatisticsManagerTest() { AllowAnalyticsUpTo(1000); }

    static int Count(TrackedEvent event) { return Get<WorldManager>().GetEventCount(event); }
};

TEST_F(StatisticsManagerTest, RoutesEachEventAsTheTableSays) {
    // AnalyticData: EarnSC is counted only, PlayerLevelUp is counted and reported, CheckHeartsPanel goes nowhere, and
    // CustomerInteraction is counted for achievements as well.
    Statistics().SendEvent(TrackedEvent::EarnSC, {{"Amount", "120"}, {"EarnType", "SC"}});
    // The amount is added to the count with its sign, so 120 and -50 leave 70. The events sent
    // without an amount count as one each.
    Statistics().SendEvent(TrackedEvent::EarnSC, {{"Amount", "-50"}});
    Statistics().SendEvent(TrackedEvent::PlayerLevelUp, {{"NewLevel", "7"}});
    Statistics().SendEvent(TrackedEvent::CheckHeartsPanel);
    Statistics().SendEvent(TrackedEvent::CustomerInteraction, {{"CatID", "CAT_003"}});

    EXPECT_EQ(Count(TrackedEvent::EarnSC), 70);
    EXPECT_EQ(Count(TrackedEvent::PlayerLevelUp), 1);
    EXPECT_EQ(Count(TrackedEvent::CheckHeartsPanel), 0);
    EXPECT_EQ(Count(TrackedEvent::CustomerInteraction), 1);
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("PlayerLevelUp NewLevel=7"));
}

TEST_F(StatisticsManagerTest, SendsNothingBeforeItsListsAreSetUp) {
    // This manager is made by hand in a container of its own. It is started but its lists are not
    // set up, so the event is neither counted nor reported.
    Container scene{Ref<Container>(Scenes::ProjectContainer())};
    scene.Bind<StatisticsManager>();
    scene.Start();
    scene.Resolve<StatisticsManager>()->SendEvent(TrackedEvent::PlayerLevelUp, {{"NewLevel", "2"}});
    scene.Dispose();

    EXPECT_EQ(Count(TrackedEvent::PlayerLevelUp), 0);
    EXPECT_TRUE(AnalyticsEvents().empty());
}

TEST_F(StatisticsManagerTest, SendsEachTutorialMarkOnceThePlayerGetsThere) {
    // Only the marks made here: the shipped table's wait from the start of a new save.
    auto& marks = Get<DataManager>().MarkAnalyticsDB.Items;
    marks.clear();
    Get<WorldManager>().GetMarkInstance()->WaitToMarkList.clear();
    // A mark has to be in two places: the table holds its row, and the waiting list holds its ID
    // until it is sent.
    const auto mark = [&marks](const char* id, const char* tutorial, TrackedEvent event) {
        auto row = std::make_shared<MarkAnalyticsData>();
        row->ID = id;
        row->TutorialID = tutorial;
        row->EventType = event;
        marks.push_back(row);
        Get<WorldManager>().AddToWaitMarkList(*row);
    };
    mark("m1", "t_adopt", TrackedEvent::AdoptCat);
    mark("m2", "t_adopt", TrackedEvent::AdoptCat);
    mark("m3", "t_assign", TrackedEvent::CatDragged);
    // Index 2 is m3, which now waits twice and can therefore be sent twice.
    Get<WorldManager>().AddToWaitMarkList(*marks[2]);

    // The last waiting mark of a step goes first; a wrong step or event sends nothing.
    Statistics().TrySendMarkEvent("t_adopt", TrackedEvent::AdoptCat);
    // By now m2 has gone. This call has the wrong event and the next one the wrong step, so m1
    // still waits for the call after them.
    Statistics().TrySendMarkEvent("t_adopt", TrackedEvent::CatDragged);
    Statistics().TrySendMarkEvent("t_other", TrackedEvent::AdoptCat);
    Statistics().TrySendMarkEvent("t_adopt", TrackedEvent::AdoptCat);
    // Both marks of this step are used up, so this call adds nothing.
    Statistics().TrySendMarkEvent("t_adopt", TrackedEvent::AdoptCat);
    Statistics().TrySendMarkEvent("t_assign", TrackedEvent::CatDragged);
    // One sending removes one entry, so the second m3 is still waiting.
    EXPECT_THAT(Get<WorldManager>().GetMarkInstance()->WaitToMarkList, ElementsAre("m3"));
    Statistics().TrySendMarkEvent("t_assign", TrackedEvent::CatDragged);
    // The third call for m3 finds the list empty and sends nothing, which leaves four events in
    // all.
    Statistics().TrySendMarkEvent("t_assign", TrackedEvent::CatDragged);

    EXPECT_THAT(AnalyticsEvents(), ElementsAre("markId_m2", "markId_m1", "markId_m3", "markId_m3"));
    EXPECT_TRUE(Get<WorldManager>().GetMarkInstance()->WaitToMarkList.empty());
}

}  // namespace
}  // namespace Purrlane
