/*
 * Checks that a coroutine started on the host, which lives in the persistent scene, still advances
 * once a frame after the active scene has been replaced.
 */
#include "shell/app/routine_host.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_files.h"
#include "game_support/game_test.h"

namespace Purrlane {
namespace {

using RoutineHostTest = GameTest;

Routine CountFrames(std::shared_ptr<int> frames) {
    while (true) {
        ++*frames;
        co_await NextFrame();
    }
}

TEST_F(RoutineHostTest, ARoutineOnTheHostRunsOnAcrossScenes) {
    StartProject();
    const Ref<RoutineHost> host = Get<RoutineHost>();
    EXPECT_EQ(&host->GetNode().GetScene(), &Scenes::Persistent());

    const auto frames = std::make_shared<int>(0);
    host->StartRoutine(CountFrames(frames));
    SceneFiles::Define("Elsewhere", "{}");
    Scenes::LoadNow("Elsewhere");
    // Counting starts after the load, so frames used by loading cannot disturb the exact
    // difference of three.
    const int before = *frames;
    Frames(3);
    EXPECT_EQ(*frames, before + 3);
    EXPECT_TRUE(host);
}

}  // namespace
}  // namespace Purrlane
