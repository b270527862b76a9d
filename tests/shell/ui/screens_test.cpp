/*
 * Follows a screen controller through loading, showing, hiding and unloading its scene, using the
 * small TestScreenUI scene that UiFixture defines. The fixture writes the shown and hidden events
 * and the callbacks made by Note into one list, so a test can check their order against each
 * other, while Flags gives the controller's state between frames. Requests take effect over
 * several frames, so the tests step the engine by hand between asking and checking. One fixture
 * unloads the screen on hiding and the other keeps it loaded.
 */
#include "shell/ui/ui_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class ScreensTest : public UiFixture {
protected:
    explicit ScreensTest(bool keepLoaded = false) : UiFixture(keepLoaded) {
        // The handlers write to _heard, a member of this class, so they are tied to _listener,
        // which is declared after _heard and so destroyed before it. The base's _owner would
        // outlive both.
        TestScreen().OnShown.Subscribe(&_listener, [this] { _heard.push_back("shown"); });
        TestScreen().OnHidden.Subscribe(&_listener, [this] { _heard.push_back("hidden"); });
    }

    Callback<> Note(std::string what) {
        // The suffix is decided when the callback runs, not when it is made, so the list also
        // tells whether the screen's root existed at that moment.
        return {&_owner, [this, what] { _heard.push_back(what + (TestScreen().UIBehaviour ? " with root" : "")); }};
    }
    static bool IsSceneLoaded() { return static_cast<bool>(Scenes::Find("TestScreenUI")); }
    /// Loaded, showing, animating in, animating out.
    static std::array<bool, 4> Flags() {
        const auto& screen = TestScreen();
        return {screen.IsLoaded, screen.IsShowing, screen.IsAnimatingIn, screen.IsAnimatingOut};
    }

    std::vector<std::string> _heard;
    /// Ends with this fixture: the scenes end after it, when the engine stops.
    Object _listener;
};

class KeptLoadedScreensTest : public ScreensTest {
protected:
    KeptLoadedScreensTest() : ScreensTest(true) {}
};

TEST_F(ScreensTest, AScreenLoadsShowsHidesAndUnloadsInOrder) {
    TestScreen().ShowUI(Note("filled"));
    // The flags are set by the request itself; IsLoaded is already true here although the scene
    // has no root yet.
    EXPECT_EQ(Flags(), (std::array{true, true, true, false})) << "loading to show";
    EXPECT_TRUE(TestScreen().HandleOnBackButton() == false) << "no root yet";
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{true, true, false, false}));
    EXPECT_THAT(_heard, ElementsAre("filled with root", "shown"));

    // A show asked of a screen already shown is dropped together with its callback: "again" is
    // missing from the list below.
    TestScreen().ShowUI(Note("again"));
    TestScreen().HideUI(Note("unloaded"));
    EXPECT_EQ(Flags(), (std::array{true, true, false, true}));
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{false, false, false, false}));
    EXPECT_FALSE(IsSceneLoaded());
    EXPECT_THAT(_heard, ElementsAre("filled with root", "shown", "hidden", "unloaded"));

    TestScreen().HideUI(Note("nothing to hide"));
    EXPECT_EQ(_heard.back(), "nothing to hide") << "at once";
}

TEST_F(ScreensTest, TheBackKeyDuringTheWayInIsTheScreensButTheScreenEndsUpShown) {
    TestScreen().ShowUI();
    Frames();
    // The press has to land during the way in; on a screen already shown it would close it, as the
    // second press does.
    ASSERT_TRUE(TestScreen().IsAnimatingIn);
    Back().TriggerBackButton();
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{true, true, false, false}));
    Back().TriggerBackButton();
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{false, false, false, false}));
}

// A show asked for once the hide animation had ended used the root of a scene that was about to go, and the flags
// stayed set for ever after.
TEST_F(ScreensTest, AShowAskedForWhileTheSceneUnloadsWaitsAndLoadsItAfresh) {
    TestScreen().ShowUI();
    Frames(5);
    Ref<UIBehaviour> firstRoot = TestScreen().UIBehaviour;
    bool hasAsked = false;
    TestScreen().OnHidden.Subscribe(&_owner, [&] {
        // The exchange lets this handler ask once. Without it the HideUI at the end of the test
        // would bring the screen back again.
        if (!std::exchange(hasAsked, true)) TestScreen().ShowUI(Note("filled"));
    });
    TestScreen().HideUI(Note("unloaded"));
    Frames(8);
    EXPECT_TRUE(hasAsked);
    // The reference to the first root has gone empty, so the second show got a newly loaded scene
    // and not the old one.
    EXPECT_FALSE(firstRoot);
    EXPECT_THAT(_heard, ElementsAre("shown", "hidden", "unloaded", "filled with root", "shown"));
    EXPECT_EQ(Flags(), (std::array{true, true, false, false}));
    TestScreen().HideUI();
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{false, false, false, false}));
}

TEST_F(KeptLoadedScreensTest, AKeptScreenHidesWithoutItsCallbackAndShowsAgainAtOnce) {
    TestScreen().ShowUI();
    Frames(5);
    TestScreen().HideUI(Note("unloaded"));
    Frames(5);
    EXPECT_EQ(Flags(), (std::array{true, false, false, false}));
    EXPECT_TRUE(IsSceneLoaded());
    EXPECT_THAT(_heard, ElementsAre("shown", "hidden")) << "the callback of a kept screen never runs";

    TestScreen().ShowUI(Note("filled"));
    EXPECT_EQ(_heard.back(), "filled with root") << "inside ShowUI";
    Frames(5);
    // The reload only sets a flag; the next hide then unloads the kept scene, runs its callback
    // and clears the flag.
    TestScreen().ForceUIReload();
    EXPECT_TRUE(TestScreen().ForceUIUnloadOnNextHide);
    TestScreen().HideUI(Note("unloaded"));
    Frames(5);
    EXPECT_FALSE(IsSceneLoaded());
    EXPECT_EQ(_heard.back(), "unloaded");
    EXPECT_FALSE(TestScreen().ForceUIUnloadOnNextHide);
}

TEST_F(KeptLoadedScreensTest, APreloadHidesOnceAndAShowDuringItWaitsForIt) {
    TestScreen().LoadUIWithoutShowing(Note("preloaded"));
    // The preload is already under way, so this second request and its callback are dropped.
    TestScreen().LoadUIWithoutShowing(Note("twice"));
    Frames();
    TestScreen().ShowUI(Note("filled"));
    Frames(8);
    EXPECT_THAT(_heard, ElementsAre("preloaded with root", "hidden", "filled with root", "shown"));
    EXPECT_EQ(Flags(), (std::array{true, true, false, false}));
    // The preload ends by hiding the root, so the waiting show has to switch it on again.
    EXPECT_TRUE(TestScreen().UIBehaviour->GetNode().IsActiveInHierarchy());
}

TEST_F(ScreensTest, AnEasedMoveIsSlowAtBothEndsAndASecondMoveStartsWhereTheFirstGotTo) {
    EXPECT_EQ(UIBehaviour::ParametricBlend(0), 0);
    EXPECT_EQ(UIBehaviour::ParametricBlend(0.5f), 0.5f);
    EXPECT_EQ(UIBehaviour::ParametricBlend(1), 1);
    EXPECT_LT(UIBehaviour::ParametricBlend(0.1f), 0.1f);
    EXPECT_GT(UIBehaviour::ParametricBlend(0.9f), 0.9f);

    TestScreen().ShowUI();
    Frames(5);
    UIBehaviour& root = *TestScreen().UIBehaviour;
    Node& card = *root.GetNode().Find("Card");
    root.AnimateMovement(card, {100, 0}, 1);
    std::vector<float> xs;
    for (int i = 0; i < 15; ++i) {
        Frames();
        xs.push_back(card.AnchoredPosition().x);
    }
    EXPECT_LT(xs[1] - xs[0], xs[14] - xs[13]) << "speeding up towards the middle";
    EXPECT_TRUE(std::ranges::is_sorted(xs));
    const float reached = card.AnchoredPosition().x;
    root.AnimateMovement(card, {0, 0}, 0.5f);
    Frames();
    // A move starting from the first one's target of 100 would fail this check, and one jumping
    // straight to 0 would fail the next.
    EXPECT_LE(card.AnchoredPosition().x, reached);
    EXPECT_GT(card.AnchoredPosition().x, reached - 5) << "from where the first move had got to";
    // Long enough for both moves to end, so a first move still running would have pulled the card
    // away to 100.
    RunFor(1);
    EXPECT_EQ(card.AnchoredPosition(), Vec2(0, 0));
}

}  // namespace
}  // namespace Purrlane
