/*
 * Queues modal dialogues and follows each from request to answer, checking order, panels, texts,
 * sounds, blocking and the loading and unloading of the dialogue scene. Requests go through
 * Manager or straight into the queue of Dialogues; Hear turns each answer into a line in _answers,
 * and the constructor's subscriptions do the same for scenes in _scenes. Tests step between states
 * with AwaitDialogue, after which a dialogue takes answers, and AwaitQuiet, after which its scene
 * is gone. Panel and TextOf read the current panel, so they belong between those two.
 */
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "foundation/resources/localization_manager.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/ui_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class DialoguesTest : public UiFixture {
protected:
    DialoguesTest() {
        // The base fixture is already built when this subscribes, so scenes loaded while building
        // it are not in the list.
        Scenes::OnLoaded().Subscribe(&_listener,
                                     [this](Engine::Scene& scene) { _scenes.push_back("loaded " + scene.Name); });
        Scenes::OnUnloaded().Subscribe(&_listener,
                                       [this](Engine::Scene& scene) { _scenes.push_back("unloaded " + scene.Name); });
    }

    static ModalDialogueManager& Manager() { return Scene<ModalDialogueManager>(); }
    OnDialogueDismissedHandler Hear(std::string name) {
        // The name is captured by value because the answer comes long after Hear has returned. An
        // answer given twice would show as an extra entry.
        return {&_owner, [this, name](bool accepted) { _answers.push_back(name + (accepted ? " yes" : " no")); }};
    }
    /// Until the dialogue has come in, so that it takes answers.
    void AwaitDialogue() {
        // A dialogue on its way out still shows but is animating, so waiting right after a close
        // does not stop at the old one. The limit is 3 seconds.
        ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 3));
    }
    void AwaitQuiet() {
        // Hidden is not enough: the scene unloads a little later, and checks on _scenes need that
        // to have happened.
        ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing && !Scenes::Find("ModalDialogueUI"); }, 3));
    }
    // Reads through CurrentModalPanel without a check, so a dialogue must be up. Each dialogue has
    // its own panel; do not keep a node of one for the next.
    static Node& Panel() { return Dialogues().CurrentModalPanel->GetNode(); }
    static std::string TextOf(const std::string& child) {
        return Panel().FindInDepth(child)->GetComponent<Text>()->GetText();
    }

    std::vector<std::string> _answers;
    // Declared before _listener on purpose: members are destroyed in reverse order, so the
    // subscriptions end while this list still exists.
    std::vector<std::string> _scenes;
    /// Ends with this fixture: the scenes end after it, when the engine stops.
    Object _listener;
};

TEST_F(DialoguesTest, DialoguesQueuedTogetherComeOneAtATimeEachInAFreshSceneAndEachAnswersOnce) {
    std::vector<std::string> sounds;
    Audio::OnPlayed().Subscribe(&_owner, [&sounds](const std::string& path) { sounds.push_back(path); });
    for (int i = 0; i < 3; ++i) {
        Manager().CreateNotificationDialogue(Format("Title: {0}", i), Format("Description: {0}", i), false,
                                             Hear(Format("{0}", i)), "");
    }
    // The first of the three has left the queue at once to be shown, so two wait.
    EXPECT_EQ(Dialogues().QueuedCount(), 2u);
    for (int i = 0; i < 3; ++i) {
        AwaitDialogue();
        EXPECT_EQ(TextOf("Title"), Format("Title: {0}", i));
        // The cross counts as a no. The accepting close and the back key that follow come too
        // late, so neither adds an answer or changes this one.
        Tap(*Panel().FindInDepth("FakeCloseButton"));
        Dialogues().TriggerCloseOfCurrentDialogue(true);  // On its way out: not heard.
        Back().TriggerBackButton();
    }
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("0 no", "1 no", "2 no"));
    EXPECT_THAT(_scenes, ElementsAre("loaded ModalDialogueUI", "unloaded ModalDialogueUI", "loaded ModalDialogueUI",
                                     "unloaded ModalDialogueUI", "loaded ModalDialogueUI", "unloaded ModalDialogueUI"));
    EXPECT_EQ(std::ranges::count(sounds, "event:/UI/UI_slide_in_short"), 3);
    EXPECT_EQ(std::ranges::count(sounds, "event:/UI/UI_slide_out_short"), 3);
    // One click for each cross tapped; closing by call or by back key makes no click.
    EXPECT_EQ(std::ranges::count(sounds, "event:/UI/UI_button_click"), 3) << "the cross clicks";
}

TEST_F(DialoguesTest, OnItsWayInADialogueTakesTheBackKeyButNoAnswer) {
    Manager().CreateNotificationDialogue("Hello", "", true, Hear("hello"));
    // A screen is opened as well, so that a back key the dialogue lets through would show by
    // closing it.
    TestScreen().ShowUI();
    Frames(2);
    ASSERT_TRUE(Dialogues().IsAnimating());
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    // Swallowed: it neither answers the dialogue nor reaches the screen, which is still showing
    // below.
    Back().TriggerBackButton();
    EXPECT_TRUE(_answers.empty());
    AwaitDialogue();
    EXPECT_TRUE(TestScreen().IsShowing);
    Back().TriggerBackButton();
    EXPECT_THAT(_answers, ElementsAre("hello no")) << "the dialogue closes before the screen below it";
    EXPECT_TRUE(TestScreen().IsShowing);
}

TEST_F(DialoguesTest, TheConfirmButtonSitsBesideDenyOrAloneInTheMiddleAndKeysAreLocalised) {
    Manager().CreateNotificationDialogue("SETTINGS_ERASE_DATA_TITLE", "A ready text", true, Hear("first"));
    AwaitDialogue();
    Node& confirm = *Panel().FindInDepth("Confirm");
    EXPECT_TRUE(Panel().FindInDepth("Deny")->IsActive());
    // Beside Deny the button hangs from the middle of its parent's right edge, 40 units in.
    EXPECT_EQ(confirm.AnchorMin(), Vec2(1, 0.5f));
    EXPECT_EQ(confirm.Pivot(), Vec2(1, 0.5f));
    EXPECT_EQ(confirm.AnchoredPosition(), Vec2(-40, 0));
    // A known key is replaced by its translation, while a ready text passes through unchanged.
    EXPECT_EQ(TextOf("Title"), Get<LocalizationManager>().GetString("SETTINGS_ERASE_DATA_TITLE"));
    EXPECT_EQ(TextOf("Description"), "A ready text");
    EXPECT_EQ(TextOf("Description2"), "");
    Tap(confirm);
    // Asked for while the first is still closing, so it waits its turn and comes up in a new
    // panel.
    Manager().CreateAlertDialogue("Plain", "", Hear("second"));
    AwaitDialogue();
    Node& alone = *Panel().FindInDepth("Confirm");
    EXPECT_FALSE(Panel().FindInDepth("Deny")->IsActive());
    // Alone, the button is centred 60 units above its parent's bottom edge.
    EXPECT_EQ(alone.AnchorMin(), Vec2(0.5f, 0));
    EXPECT_EQ(alone.Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(alone.AnchoredPosition(), Vec2(0, 60));
    EXPECT_EQ(Panel().Name, "ErrorPanel");
    Tap(alone);
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("first yes", "second yes"));
}

TEST_F(DialoguesTest, ADialoguesButtonsAnswerWhileTheHudIsBlocked) {
    // The layer belongs to the test, not to the dialogue, so it must outlast the dialogue.
    Blockers().CreateBlockingLayer(BlockerLayer::HUD, false, false, {}, false);
    Manager().CreateNotificationDialogue("Blocked", "", true, Hear("blocked"));
    AwaitDialogue();
    // The dialogue gets its buttons through the block by listing their names, and takes the names
    // off again when it goes.
    EXPECT_TRUE(Blockers().CheckObjectInUnblockedList("Confirm"));
    EXPECT_TRUE(Blockers().CheckObjectInUnblockedList("Deny"));
    Tap(*Panel().FindInDepth("Deny"));
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("blocked no"));
    EXPECT_FALSE(Blockers().CheckObjectInUnblockedList("Deny")) << "only while it shows";
    EXPECT_TRUE(Blockers().UIBlocked);
}

TEST_F(DialoguesTest, TheDimmingGoesAtOnceOrFadesAsTheRequestSays) {
    for (const float duration : {0.0f, 0.2f}) {
        Manager().CreateModalDialogueWithTitleAndDescriptionAndDeniability(
            "Snap", "", false, ModalDialogueType::Notification, {}, "", duration);
        AwaitDialogue();
        // Held from before the close. The Ref turns empty when the blocker is destroyed, which is
        // what the loop below waits for.
        const Ref<InputBlocker> blocker = Blockers().AllBlocker();
        ASSERT_TRUE(blocker);
        Dialogues().TriggerCloseOfCurrentDialogue(false);
        int frames = 0;
        while (blocker && frames < 30) Frames(), ++frames;
        // With a duration of 0 the dimming is gone after one frame; with 0.2 it lasts six.
        EXPECT_EQ(frames, duration == 0 ? 1 : 6) << duration;
        AwaitQuiet();
    }
}

TEST_F(DialoguesTest, OneLevelUpCardAtATime) {
    const auto levelUp = [this] {
        Dialogues().AddModalDialogueToQueue(
            std::make_shared<ModalDialogueBase>(ModalDialogueType::LevelUp, Hear("level up")));
    };
    levelUp();
    levelUp();
    Frames();
    // The second request came before the first had a frame, this one after. Both are dropped
    // rather than queued, and their handlers are never called.
    levelUp();
    EXPECT_EQ(Dialogues().QueuedCount(), 0u);
    AwaitDialogue();
    EXPECT_EQ(Panel().Name, "LevelUpPanel");
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    AwaitQuiet();
    // Once the card has gone, a new request is accepted again, so four requests give two answers.
    levelUp();
    AwaitDialogue();
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("level up yes", "level up yes"));
}

// A dialogue asked for once the layer had hidden, but before its scene had gone, found the dying scene and stuck.
TEST_F(DialoguesTest, ADialogueAskedForWhileTheLayerUnloadsShowsOnceTheSceneHasGone) {
    Manager().CreateNotificationDialogue("First", "", false, Hear("first"));
    AwaitDialogue();
    bool hasAsked = false;
    Dialogues().OnHidden.Subscribe(&_owner, [&] {
        // The exchange lets this ask just once; otherwise the second dialogue's own hiding would
        // ask for another, and so on without end.
        if (!std::exchange(hasAsked, true)) Manager().CreateNotificationDialogue("Second", "", false, Hear("second"));
    });
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    AwaitDialogue();
    EXPECT_TRUE(hasAsked);
    EXPECT_EQ(TextOf("Title"), "Second");
    Back().TriggerBackButton();
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("first yes", "second no"));
    // The order matters: the first scene is unloaded before the second is loaded, so the new
    // dialogue never lands in the old scene.
    EXPECT_THAT(_scenes, ElementsAre("loaded ModalDialogueUI", "unloaded ModalDialogueUI", "loaded ModalDialogueUI",
                                     "unloaded ModalDialogueUI"));
}

TEST_F(DialoguesTest, TheEraseChainExplainsThenAsksAndAcceptsANo) {
    Manager().CreateEraseExplanationDialogue();
    AwaitDialogue();
    EXPECT_EQ(Panel().Name, "EraseDataExplanationPanel");
    // Accepting the explanation brings up the question by itself; the test asks for nothing more.
    Tap(*Panel().FindInDepth("Confirm"));
    AwaitDialogue();
    EXPECT_EQ(Panel().Name, "EraseDataConfirmPanel");
    EXPECT_EQ(TextOf("Description"), Get<LocalizationManager>().GetString("SETTINGS_ERASE_DATA_CONFIRM1"));
    Tap(*Panel().FindInDepth("Deny"));
    AwaitQuiet();
    // Gives a further dialogue a second to appear, since the no must end the chain.
    RunFor(1);
    EXPECT_FALSE(Dialogues().IsShowing);
}

TEST_F(DialoguesTest, TheWelcomeFillsItsTextsAboveAndBelowItsPicture) {
    // The base's description stays empty; the last two keys fill the panel's own two texts, the
    // first above and the second below.
    Dialogues().AddModalDialogueToQueue(std::make_shared<FirstTimePlayingDialogueBase>(
        "FIRST_TIME_TITLE", "", false, ModalDialogueType::FirstTimeNotification, Hear("welcome"),
        "FIRST_TIME_DESCRIPTION1", "FIRST_TIME_DESCRIPTION2"));
    AwaitDialogue();
    EXPECT_EQ(Panel().Name, "FirstTimePanel");
    const auto& texts = Get<LocalizationManager>();
    EXPECT_EQ(TextOf("TopDescription"), texts.GetString("FIRST_TIME_DESCRIPTION1"));
    EXPECT_EQ(TextOf("BottomDescription"), texts.GetString("FIRST_TIME_DESCRIPTION2"));
    Tap(*Panel().FindInDepth("Confirm"));
    AwaitQuiet();
    EXPECT_THAT(_answers, ElementsAre("welcome yes"));
}

}  // namespace
}  // namespace Purrlane
