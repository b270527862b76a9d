/*
 * Checks who gets the player's input: which action answers the back key, and which buttons still
 * answer while blockers are up. The back key tests register actions that write their tag into a
 * shared list, so the order of asking can be read from it. The blocker tests ask the manager for
 * blocking layers, move time past their fades and look at the same blocker objects again. Layers
 * are requested and removed in pairs, and most checks are about what a removal does at once and
 * what it leaves to the fade.
 */
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shell/ui/ui_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class BackButtonTest : public UiFixture {
protected:
    /// An action that writes down its tag and answers as told.
    void Add(const std::string& tag, int priority, bool handles, Object* owner = nullptr) {
        // The tag is both the key under which the manager knows the action and the text written to
        // _heard. Tag and answer are captured by copy, since the action runs long after Add has
        // returned.
        Back().AddBackButtonAction(
            tag, owner ? owner : &_owner,
            [this, tag, handles] {
                _heard.push_back(tag);
                return handles;
            },
            priority);
    }

    // The tags in the order they were asked, including those that declined; tests clear it between
    // presses they want to judge apart.
    std::vector<std::string> _heard;
};

TEST_F(BackButtonTest, TheHighestPriorityThatHandlesItWinsAndTiesGoInRegistrationOrder) {
    Add("Shop", 100, true);
    Add("Tooltip", 100, false);
    Add("Quit", 1, true);
    Add("Dialogue", 400, false);
    // Dialogue at 400 is asked first and declines, then Shop takes the key. Tooltip has the same
    // priority but was added later, so neither it nor Quit is asked.
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("Dialogue", "Shop"));

    // A tag registered again keeps its place, so it still comes before the tooltip of equal priority.
    _heard.clear();
    Add("Shop", 100, false);
    Add("Tooltip", 100, true);
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("Dialogue", "Shop", "Tooltip"));

    _heard.clear();
    Back().RemoveBackButtonAction("Tooltip");
    // Removing a tag that nobody registered changes nothing.
    Back().RemoveBackButtonAction("Nobody");
    Back().TriggerBackButton();
    // Shop now declines and Tooltip is gone, so the key falls through to Quit at priority 1.
    EXPECT_THAT(_heard, ElementsAre("Dialogue", "Shop", "Quit"));
}

// Two screens of one priority were asked in the order they were made, so a page opened over its list could lose the
// key to the list under it.
TEST_F(BackButtonTest, AmongEqualPrioritiesTheOneBroughtToTheFrontLastIsAskedFirst) {
    Add("List", 100, true);
    Add("Page", 100, true);
    Add("Tooltip", 100, true);
    Back().BringToFront("Page");
    Back().TriggerBackButton();
    Back().BringToFront("List");
    Back().TriggerBackButton();
    Add("List", 100, true);
    Back().TriggerBackButton();
    // Each action takes the key, so each press leaves one tag. Page is in front for the first
    // press and List for the second; adding List again before the third does not send it back
    // behind Page.
    EXPECT_THAT(_heard, ElementsAre("Page", "List", "List")) << "registered again, it keeps its turn";

    _heard.clear();
    // An unknown tag is ignored and leaves List in front of its equals.
    Back().BringToFront("Nobody");
    Add("Dialogue", 400, false);
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("Dialogue", "List")) << "a higher priority still comes first";
}

TEST_F(BackButtonTest, TheCardStripsTakeTheKeyOnlyWhileTheCatPickerShows) {
    // Resolving the manager creates it, and that alone registers its back action, before any strip
    // is open.
    Scene<ItemSelectionScrollViewManager>();
    EXPECT_TRUE(Back().HasBackButtonAction(ItemSelectionScrollViewManager::BackButtonTag));
    Add("Quit", 1, true);
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("Quit")) << "with no strip open the key goes on past them";
}

TEST_F(BackButtonTest, AnActionAddedDuringAPressCountsFromTheNextOne) {
    Back().AddBackButtonAction(
        "Opener", &_owner,
        [this] {
            _heard.push_back("Opener");
            // Adding to the list while the manager is going through it must neither upset that
            // pass nor join it. Overlay outranks both others, yet the first press goes on to Quit;
            // the second asks Overlay first, which takes the key, so Opener is heard once.
            Add("Overlay", 200, true);
            return false;
        },
        100);
    Add("Quit", 1, true);
    Back().TriggerBackButton();
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("Opener", "Quit", "Overlay"));
}

// The dialogue layer of an ended scene kept its action at 400 and swallowed the login screen's back key.
TEST_F(BackButtonTest, TheActionsOfAnEndedSceneCannotSwallowTheNextScenesBackKey) {
    Scene<ModalDialogueManager>().CreateNotificationDialogue("Bye", "", false, {});
    Frames(10);
    EXPECT_TRUE(Back().HasBackButtonAction("ModalDialogueUI")) << "showing, so its action would take the key";
    // This replaces the scene that owned the dialogue and the test screen, and their actions must
    // go with it. LOGIN_QUIT is added afterwards with the lowest priority used here, so any action
    // left over would be asked before it.
    LoadScene(R"({"name": "Login"})", "LoginScene");
    Add("LOGIN_QUIT", 1, true);
    EXPECT_FALSE(Back().HasBackButtonAction("ModalDialogueUI"));
    EXPECT_FALSE(Back().HasBackButtonAction("TestScreenUI"));
    Back().TriggerBackButton();
    EXPECT_THAT(_heard, ElementsAre("LOGIN_QUIT"));
}

class BlockerTest : public UiFixture {
protected:
    // The newest pop-up blocker. The stack must not be empty, as back() on an empty list is
    // undefined.
    static Ref<InputBlocker> Top() { return Blockers().HUDandWorldBlockers().back(); }
    static float FadeAlpha(const Ref<InputBlocker>& blocker) {
        return blocker->GetNode().Find("Fade")->GetComponent<Image>()->GetColor().A;
    }
};

TEST_F(BlockerTest, ASharedBlockerLastsUntilItsLastHolderLetsGoAndComesBackWhenAskedForDuringItsFadeOut) {
    for (const BlockerLayer layer : {BlockerLayer::All, BlockerLayer::HUD, BlockerLayer::World}) {
        SCOPED_TRACE(EnumName(layer));
        const auto blocker = [layer] {
            return layer == BlockerLayer::All   ? Blockers().AllBlocker()
                   : layer == BlockerLayer::HUD ? Blockers().HUDBlocker()
                                                : Blockers().WorldBlocker();
        };
        Blockers().CreateBlockingLayer(layer, true, false, {}, true);
        // The second request makes no new blocker but a second holder of the same one, so two
        // removals are needed to end it.
        Blockers().CreateBlockingLayer(layer, true, false, {}, true);
        const Ref<InputBlocker> first = blocker();
        // Only the HUD layer sets this flag, so for the other two layers it has to stay false.
        EXPECT_EQ(Blockers().UIBlocked, layer == BlockerLayer::HUD);
        RunFor(0.5f);
        EXPECT_NEAR(FadeAlpha(first), InputBlocker::visibleOpacity, 1e-4);

        Blockers().RemoveBlockingLayer(layer, 0.4f);
        RunFor(0.5f);
        EXPECT_TRUE(first && !first->IsKilling()) << "one holder is left";
        Blockers().RemoveBlockingLayer(layer, 0.4f);
        RunFor(0.2f);
        ASSERT_TRUE(first && first->IsKilling());
        // Halfway through the 0.4 s fade the blocker still exists, but the block on the UI is
        // already lifted: it ends with the last removal, not with the fade.
        EXPECT_FALSE(Blockers().UIBlocked);

        // Asked for during its fade-out, the same blocker comes back, with the new request as its only holder.
        Blockers().CreateBlockingLayer(layer, true, false, {}, true);
        EXPECT_EQ(blocker(), first);
        EXPECT_EQ(Blockers().UIBlocked, layer == BlockerLayer::HUD);
        // Long enough to outlast what was left of the old fade, so a destruction still pending
        // from it would show here.
        RunFor(1);
        EXPECT_TRUE(first && !first->IsKilling());
        EXPECT_NEAR(FadeAlpha(first), InputBlocker::visibleOpacity, 1e-4);
        // One removal is enough now, which shows that the count began again at one instead of
        // adding to the two earlier holders.
        Blockers().RemoveBlockingLayer(layer, 0.2f);
        RunFor(0.5f);
        EXPECT_FALSE(first) << "destroyed after its fade-out";
        EXPECT_FALSE(Blockers().UIBlocked);
        Blockers().RemoveBlockingLayer(layer, 0.2f);  // Nothing to remove.
    }
}

TEST_F(BlockerTest, PopUpBlockersStackAndOnlyTheTopOneIsUp) {
    for (int i = 0; i < 3; ++i) Blockers().CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, {}, true);
    // auto makes a copy of the list, so the removed blocker can still be looked up at index 2
    // after the manager has dropped it.
    const auto stack = Blockers().HUDandWorldBlockers();
    ASSERT_EQ(stack.size(), 3u);
    std::vector<int> orders;
    std::vector<bool> active;
    for (const auto& blocker : stack) {
        orders.push_back(blocker->BlockerCanvas->SortingOrder());
        active.push_back(blocker->GetNode().IsActive());
    }
    // The sorting order is 10000 plus the place in the stack, so a later pop-up's blocker covers
    // the earlier ones.
    EXPECT_THAT(orders, ElementsAre(10000, 10001, 10002));
    EXPECT_THAT(active, ElementsAre(false, false, true));

    Blockers().RemoveBlockingLayer(BlockerLayer::HUDandWorld, 0.2f);
    // The blocker below wakes with the removal itself, while the one above is still fading out, so
    // there is no gap in which taps get through.
    EXPECT_TRUE(stack[1]->GetNode().IsActive());
    EXPECT_TRUE(stack[2]->IsKilling());
    RunFor(0.5f);
    EXPECT_FALSE(stack[2]);
    EXPECT_EQ(Top(), stack[1]);
}

TEST_F(BlockerTest, ATapToCloseBlockerIsArmedOnlyAFifthOfASecondAfterEachFadeIn) {
    int dismissals = 0;
    const Callback<> dismiss(&_owner, [&] { ++dismissals; });
    Blockers().CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true, dismiss, true);
    // Two frames are well short of the 0.2 s delay, so this tap is swallowed without a dismissal.
    // After another 0.3 s the same tap counts.
    Frames(2);
    Tap(Vec2(0, 4));
    EXPECT_EQ(dismissals, 0) << "the tap that opened a panel cannot close it";
    RunFor(0.3f);
    Tap(Vec2(0, 4));
    EXPECT_EQ(dismissals, 1) << "the blocker tells its owner, and stays until the owner removes it";

    // A blocker in front of everything puts the pop-up's blocker to sleep; when it goes the pop-up's wakes, fades in
    // again and is armed anew.
    Blockers().CreateBlockingLayer(BlockerLayer::All, true, false, {}, true);
    EXPECT_FALSE(Top()->GetNode().IsActive());
    RunFor(0.3f);
    Blockers().RemoveBlockingLayer(BlockerLayer::All, 0.2f);
    // The pop-up's blocker wakes as soon as the other is removed, without waiting for its 0.2 s
    // fade, and its delay starts from zero: not armed after 0.1 s, armed after 0.3 s.
    EXPECT_TRUE(Top()->GetNode().IsActive());
    EXPECT_FALSE(Top()->IsArmed());
    RunFor(0.1f);
    EXPECT_FALSE(Top()->IsArmed());
    RunFor(0.2f);
    EXPECT_TRUE(Top()->IsArmed());
}

TEST_F(BlockerTest, WhileTheHudIsBlockedOnlyUnblockedButtonsAnswerButEveryReleaseRestoresItsColours) {
    // Loaded additively, so the fixture's scene stays in place beside the two buttons.
    LoadScene(R"({"components": {"Canvas": {"layer": "HUD"}}, "children": [
        {"name": "Shop", "position": [-200, 0], "size": [160, 100], "components": {"Image": {"color": "leaf"}, "CustomButton": {}}},
        {"name": "Answer", "position": [200, 0], "size": [160, 100], "components": {"Image": {"color": "leaf"}, "CustomButton": {}}}]})",
              "Hud", LoadMode::Additive);
    Frames();
    std::vector<std::string> clicks;
    for (const std::string name : {"Shop", "Answer"}) {
        // The name is captured by copy because the loop variable is gone by the time a click
        // comes; the list is captured by reference, as it outlives the taps.
        NodeAt(name).GetComponent<CustomButton>()->RegisterEvent(
            {&_owner, [&clicks, name] { clicks.push_back(name); }});
    }
    std::vector<std::string> sounds;
    Audio::OnPlayed().Subscribe(&_owner, [&sounds](const std::string& path) { sounds.push_back(path); });
    const Ref<Image> shop = NodeAt("Shop").GetComponent<Image>();
    const Color leaf = shop->GetColor();

    // Pressed before the block, the shop's button darkens, and its release restores it even though it is blocked.
    Input::FeedPress(Engine::Screen::FromWorld(NodeAt("Shop").WorldRect().Center()));
    Frames();
    // A press divides the colour by 1.5, so the release has something to restore.
    EXPECT_NEAR(shop->GetColor().G, leaf.G / 1.5f, 1e-5);
    // The block arrives while the shop's button is held down. Its release then restores the colour
    // but is no click, which the list of clicks below confirms.
    Blockers().CreateBlockingLayer(BlockerLayer::HUD, false, false, {}, false);
    // The exception goes by the node's name and holds until it is taken out again.
    Blockers().AddObjectToUnblockedList("Answer");
    Input::FeedRelease(Engine::Screen::FromWorld(NodeAt("Shop").WorldRect().Center()));
    Frames();
    EXPECT_EQ(shop->GetColor(), leaf);
    Tap(NodeAt("Shop"));
    EXPECT_EQ(shop->GetColor(), leaf) << "a blocked press does not darken";
    Tap(NodeAt("Answer"));
    EXPECT_THAT(clicks, ElementsAre("Answer"));

    Blockers().RemoveObjectFromUnblockedList("Answer");
    Tap(NodeAt("Answer"));
    Blockers().RemoveBlockingLayer(BlockerLayer::HUD, 0.2f);
    // The shop answers straight after the removal, although the layer was given 0.2 s to fade.
    // Answer is listed once only, because its second tap came after its exception was withdrawn.
    Tap(NodeAt("Shop"));
    EXPECT_THAT(clicks, ElementsAre("Answer", "Shop"));
    EXPECT_THAT(sounds, ElementsAre("event:/UI/UI_button_click", "event:/UI/UI_button_click"))
        << "only the clicks that answer make a sound";
}

}  // namespace
}  // namespace Purrlane
