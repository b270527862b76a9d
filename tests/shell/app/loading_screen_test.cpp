/*
 * Drives the loading cover through showing, hiding and fading, along with its paw animation, a
 * loading bar and the build label. Every test calls LoadCover first, which starts the project,
 * loads a small scene and hands back the cover. The tests then move time on with RunFor and read
 * active states and alpha values by node path, so the template's node names are part of what is
 * checked. The cover's force flag, its mode and any fade under way together decide whether a call
 * to show or hide takes effect.
 */
#include "engine/scene/scene_files.h"
#include "game_support/game_test.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/ui/screens/build_info.h"

namespace Purrlane {
namespace {

class LoadingScreenTest : public GameTest {
protected:
    // The project must be started before the scene loads, because the options belong to the
    // project. ShowOnStart is spliced into the JSON as a bare true or false. The lookup includes
    // inactive nodes, so the cover is found even when it starts hidden.
    LoadingScreenUI& LoadCover(bool showOnStart = true, const GameOptions& options = {}) {
        StartProject(options);
        LoadScene(std::string(R"({"children": [{"name": "Camera", "components": {"Camera": {}}},
            {"name": "LoadingScreen", "template": "LoadingScreen", "components": {"LoadingScreenUI": {"ShowOnStart": )") +
                  (showOnStart ? "true" : "false") + R"(}}}, {"name": "BuildInfo", "template": "BuildInfo"},
            {"name": "Bar", "components": {"LoadingBar": {}}, "children": [
              {"name": "FillBar", "components": {"Image": {"fill": "Left"}}}, {"name": "FileStatus", "components": {"Text": {}}}]}]})");
        Frames();
        return *Scenes::FindComponent<LoadingScreenUI>(Include::Inactive);
    }
    // An inactive parent counts as a cover that is down, since the whole hierarchy is asked.
    static bool IsCoverUp() { return NodeAt("LoadingScreen/Cover").IsActiveInHierarchy(); }
    static float Alpha(std::string_view path) { return NodeAt(path).GetComponent<Graphic>()->GetColor().A; }
};

TEST_F(LoadingScreenTest, TheCoverStaysWhileForcedAndOnlyItsOwnModeTakesItDown) {
    LoadingScreenUI& cover = LoadCover();
    EXPECT_TRUE(IsCoverUp());
    EXPECT_EQ(Alpha("NormalLoadingScreen/Picture"), 1);
    EXPECT_EQ(Alpha("LoungeLoadingScreen/Picture"), 0);
    EXPECT_FALSE(NodeAt("NormalLoadingScreen/UserID").IsActiveInHierarchy()) << "no id before the login";
    // A refused Hide returns a handle that is not running. Force blocks it here, and the wrong
    // mode blocks it two lines on once force is cleared.
    EXPECT_FALSE(cover.Hide(true, LoadingScreenMode::Normal).IsRunning()) << "forced";
    cover.ForceLoadingScreen = false;
    EXPECT_FALSE(cover.Hide(true, LoadingScreenMode::Lounge).IsRunning()) << "the other cover";
    RunFor(0.1f);
    EXPECT_TRUE(IsCoverUp());

    // The fade lasts about a second: half a second in, the alpha is near 0.5, and after 1.1 s in
    // all the cover is inactive.
    const RoutineHandle fading = cover.Hide(true, LoadingScreenMode::Normal);
    EXPECT_TRUE(fading.IsRunning());
    RunFor(0.5f);
    EXPECT_FALSE(cover.Show(true, true, LoadingScreenMode::Lounge).IsRunning()) << "no show during a fade-out";
    EXPECT_NEAR(Alpha("NormalLoadingScreen/Picture"), 0.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(IsCoverUp());
    EXPECT_FALSE(cover.IsShowing);

    // Shown at once, it hands back the fade that ran last, which is long over.
    EXPECT_FALSE(cover.Show(false, false, LoadingScreenMode::Normal).IsRunning());
    EXPECT_TRUE(IsCoverUp());
    EXPECT_EQ(Alpha("NormalLoadingScreen/Picture"), 1);
    // Without a fade the cover is down when the call returns, so no frames are run before the
    // check.
    cover.Hide(false, LoadingScreenMode::Normal);
    EXPECT_FALSE(IsCoverUp());
}

TEST_F(LoadingScreenTest, PawsAppearOneAfterAnotherAndFadeAwayInCyclesOfAboutThreeSeconds) {
    LoadingScreenUI& cover = LoadCover();
    const auto alphas = [] { return std::vector{Alpha("Paw1"), Alpha("Paw2"), Alpha("Paw3"), Alpha("Paw4")}; };
    // The waits add up: the checks fall at 0.2, 0.7, 2.3 and 3.5 s after the scene has loaded, the
    // last one inside the second cycle.
    RunFor(0.2f);
    EXPECT_THAT(alphas(), testing::ElementsAre(1, 0, 0, 0));
    RunFor(0.5f);
    EXPECT_THAT(alphas(), testing::ElementsAre(1, 1, 1, 0));
    RunFor(1.6f);
    EXPECT_LT(Alpha("Paw1"), 0.5f) << "the first paw evaporates";
    EXPECT_GT(Alpha("Paw4"), Alpha("Paw1")) << "and the last one after it";
    RunFor(1.2f);
    EXPECT_EQ(Alpha("Paw1"), 1) << "the next cycle has begun";
    cover.ForceLoadingScreen = false;
    cover.Hide(false, LoadingScreenMode::Normal);
    EXPECT_FALSE(NodeAt("LoadingPaws").IsActive());
}

TEST_F(LoadingScreenTest, WithoutShowOnStartTheSceneStartsUncoveredAndTheBuildLabelStaysHiddenInAStoreBuild) {
    LoadingScreenUI& cover = LoadCover(false);
    EXPECT_FALSE(cover.IsShowing);
    cover.ForceLoadingScreen = false;
    // Force is already cleared, so the idle handle here comes from the cover not being up.
    EXPECT_FALSE(cover.Hide(true, LoadingScreenMode::Normal).IsRunning());
    EXPECT_FALSE(NodeAt("BuildInfo").IsActive());

    // A fill of zero leaves the bar itself active with nothing filled, while the status text is
    // hidden.
    NodeAt("Bar").GetComponent<LoadingBar>()->SetFillPercent(0);
    EXPECT_TRUE(NodeAt("FillBar").IsActive());
    EXPECT_EQ(NodeAt("FillBar").GetComponent<Image>()->FillAmount(), 0);
    EXPECT_FALSE(NodeAt("FileStatus").IsActive());
}

TEST_F(LoadingScreenTest, ADeveloperBuildShowsItsVersion) {
    LoadCover(true, {.Developer = true});
    EXPECT_TRUE(NodeAt("BuildInfo").IsActive());
    EXPECT_EQ(NodeAt("BuildInfo/Text").GetComponent<Text>()->GetText(),
              "Development Version: " + Host::ApplicationVersion());
}

}  // namespace
}  // namespace Purrlane
