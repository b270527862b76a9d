/*
 * Runs the settings window inside a real café that is offline and saved on this machine. The
 * fixture opens the café, and the tests open the window through its controller, tap its nodes with
 * fed input and compare its texts with the account record, the stored preferences and the blockers
 * behind the window. Opening and closing take time, so Open and AwaitClosed run the engine until
 * the controller and the scene agree. A test that changes stored data before Open checks what a
 * freshly built window reads.
 */
#include <gtest/gtest.h>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/resources/localization_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/user_records.h"
#include "shell/app/audio_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_panel.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/settings/settings_ui_behaviour.h"
#include "shell/ui/settings/settings_ui_controller.h"

namespace Purrlane {
namespace {

/// A café of level 7, saved on this machine, with the settings window a tap away.
class SettingsScreenTest : public GameTest {
protected:
    explicit SettingsScreenTest(bool developer = false) {
        // Set before the project starts, so that the start-up itself already finds no network.
        _host.IsNetworkReachable = false;
        StartProject({.Developer = developer, .SaveLocally = true});
        WorldInstance world = ReturningWorld(7);
        world.InventoryInstance->firstTimeGoalSetup = false;
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(OpenCafeOn(world));
    }

    static SettingsUIController& Controller() { return Cafe<SettingsUIController>(); }
    static InputBlockerManager& Blockers() { return Cafe<InputBlockerManager>(); }
    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }

    /// Opens the window and waits until it has come in.
    SettingsUIBehaviour& Open() {
        Controller().ShowUI();
        // IsShowing is not enough, for it is already true while the window animates in. The wait
        // gives up after 3 seconds and fails the test, so a stuck window cannot hang it.
        EXPECT_TRUE(RunUntil([] { return Controller().IsShowing && !Controller().IsAnimating(); }, 3));
        return *Controller().Screen();
    }
    void AwaitClosed() {
        // Waits for the scene to go as well as the flag, so that the next Open loads a new window
        // instead of meeting the old one on its way out.
        EXPECT_TRUE(RunUntil([] { return !Controller().IsShowing && !Scenes::Find("SettingsUI"); }, 3));
    }

    static Node& InWindow(std::string_view path) {
        return *Controller().Screen()->GetNode().Find("Window/ScrollView/Viewport/Content")->Find(path);
    }
    static std::string TextAt(std::string_view path) { return InWindow(path).GetComponent<Text>()->GetText(); }
    static Toggle& Graphics() { return *InWindow("TermsOfService/HighGraphicsModeToggle").GetComponent<Toggle>(); }

public:
    // Public because the closing lambdas of the blocker test call it through a SettingsScreenTest
    // reference, and a derived test class may not reach protected members that way.
    void Tap(Vec2 worldPoint) {
        const Vec2 screenPoint = Engine::Screen::FromWorld(worldPoint);
        Input::FeedPress(screenPoint);
        Frames();
        Input::FeedRelease(screenPoint);
        Frames();
    }
    /// Scrolls the window to the node first.
    void Tap(Node& node) {
        // With no window open there is nothing to scroll, and the node is tapped where it stands.
        if (const auto screen = Controller().Screen()) {
            screen->GetNode().Find("Window/ScrollView/Viewport")->GetComponent<ScrollRect>()->Reveal(node);
            Frames(2);
        }
        // The rectangle is read after the scroll, since scrolling moves the node.
        Tap(node.WorldRect().Center());
    }
};

TEST_F(SettingsScreenTest, TheWindowShowsTheAccountAndStoresTheGraphicsAtOnceAndEachShowIsBuiltAfresh) {
    // Stored before the window opens, because the toggle takes its state from the preference when
    // the window is built. The key says low and the toggle says high, so 1 here means the toggle
    // is off.
    Preferences::SetInt(GameManager::LowGraphicsModeKey, 1);
    Cafe<AudioManager>().ChangeMusicVolume(0.25f);
    Open();
    EXPECT_EQ(TextAt("AccountDataSettings/LevelText"), "7");
    EXPECT_EQ(TextAt("AccountDataSettings/UserIDText"), "\u2014") << "a café saved on this machine has no server id";
    EXPECT_EQ(TextAt("AccountDataSettings/NameText"), Get<LocalizationManager>().GetString("GUEST_PASS_TITLE_1"));
    EXPECT_FLOAT_EQ(InWindow("CommunityAndSoundSettings/Sound/MusicSlider").GetComponent<Slider>()->Value(), 0.25f);
    EXPECT_FALSE(Graphics().IsOn());

    Tap(Graphics().GetNode());
    EXPECT_TRUE(Graphics().IsOn());
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Preferences::GetInt(GameManager::LowGraphicsModeKey, -1), 0);
    Tap(Graphics().GetNode());
    EXPECT_EQ(Preferences::GetInt(GameManager::LowGraphicsModeKey, -1), 1);
    // This third tap leaves the toggle on, the opposite of what the first window started with, so
    // the reopened window can only pass by reading the new value.
    Tap(Graphics().GetNode());

    // With local saving there is nothing to link to: the button stays and nothing is asked.
    Tap(InWindow("AccountDataSettings/RegisterButton/Button"));
    // Gives a dialogue time to come up before the checks that there is none, neither showing nor
    // queued.
    RunFor(0.5f);
    EXPECT_TRUE(InWindow("AccountDataSettings/RegisterButton").IsActiveInHierarchy());
    EXPECT_FALSE(Dialogues().IsShowing);
    EXPECT_EQ(Dialogues().QueuedCount(), 0u);

    Controller().HideUI();
    AwaitClosed();
    Open();
    EXPECT_TRUE(Graphics().IsOn()) << "the new window reads the stored preference";
}

TEST_F(SettingsScreenTest, TheBackdropTheCrossAndTheBackKeyEachTakeDownOnlyTheWindowsOwnBlocker) {
    // A pop-up under the settings keeps its blocker whichever way the window is closed.
    Blockers().CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, {}, true);
    const struct {
        const char* way;
        std::function<void(SettingsScreenTest&)> close;
    } ways[] = {
        {"backdrop", [](SettingsScreenTest& test) { test.Tap(Vec2(-2.6f, 4.85f)); }},
        {"cross",
         [](SettingsScreenTest& test) { test.Tap(*Controller().Screen()->GetNode().Find("Window/FakeCloseButton")); }},
        {"back key", [](SettingsScreenTest&) { Get<BackButtonManager>().TriggerBackButton(); }},
    };
    // Counted after the pop-up's blocker is in place. Each way of closing must come back to this
    // number: one more means the window left its blocker behind, one less means it took the
    // pop-up's too.
    const std::size_t below = Blockers().HUDandWorldBlockers().size();
    for (const auto& [way, close] : ways) {
        Open();
        RunFor(0.3f);  // The backdrop takes taps once armed.
        EXPECT_EQ(Blockers().HUDandWorldBlockers().size(), below + 1) << way;
        close(*this);
        AwaitClosed();
        // Leaves time for a blocker that is removed late, so that a second removal would show in
        // the count.
        RunFor(0.5f);
        EXPECT_EQ(Blockers().HUDandWorldBlockers().size(), below) << way;
    }
}

TEST_F(SettingsScreenTest, AnAccountTakenByAnotherPlayerRedrawsOnlyAWindowThatStillExistsAndAlwaysWarns) {
    Open();
    auto account = Get<PlayerAccountManager>().UserGameData();
    ASSERT_TRUE(account);
    // A copy, so that the account in use changes through SetUserGameData and not behind the
    // manager's back.
    Lumaro::UserGame changed = *account;
    changed.id = 4242;
    Get<PlayerAccountManager>().SetUserGameData(changed);
    Controller().AccountPreviouslyConnected();
    EXPECT_EQ(TextAt("AccountDataSettings/UserIDText"), "4242") << "an open window is redrawn";

    // The first alert is closed before the window is, so the alert awaited later can only come
    // from the second call.
    ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 3));
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 3));
    Controller().HideUI();
    AwaitClosed();

    // The answer comes after the window has gone: no redraw of what is not there, and the alert still shows.
    Controller().AccountPreviouslyConnected();
    ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 3));
    const Text& title = *Dialogues().CurrentModalPanel->GetNode().FindInDepth("Title")->GetComponent<Text>();
    EXPECT_EQ(title.GetText(), Get<LocalizationManager>().GetString("ERROR_EXTERNAL_LOGIN_FAILED_TITLE"));
    // The answer must not load the settings scene again either.
    EXPECT_FALSE(Scenes::Find("SettingsUI"));
}

TEST_F(SettingsScreenTest, DatesAreMonthDayAndYearOfTheCenturyInLocalTimeAndNoAccountReadsTheFirstDayOf1970) {
    // Stays in force until the end of the test, so the dates drawn by the window below also use
    // it.
    const ScopedTimeZone zone("Europe/Berlin");
    const auto seconds = [](int year, int month, int day, int hour) {
        return static_cast<std::uint32_t>(DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    };
    EXPECT_EQ(SettingsUIBehaviour::FormatRecordDate(seconds(2021, 3, 5, 12)), "3/5/21");
    // Berlin is one hour ahead of UTC in winter, so 23:00 on 31 December 2009 is 00:00 on 1
    // January 2010 there. Month and day have no leading zero, and the year keeps its last two
    // digits.
    EXPECT_EQ(SettingsUIBehaviour::FormatRecordDate(seconds(2009, 12, 31, 23)), "1/1/10") << "midnight in Berlin";

    // Without an account both dates fall back to second 0, which is 01:00 on 1 January 1970 in
    // Berlin. In a zone west of Greenwich the same second would read 12/31/69, so the fixed zone
    // matters here too.
    Get<PlayerAccountManager>().AccountInformation = nullptr;
    Open();
    EXPECT_EQ(TextAt("AccountDataSettings/StartedText"), "1/1/70");
    EXPECT_EQ(TextAt("AccountDataSettings/UpdatedText"), "1/1/70");
}

// With no server to keep it, this machine's game record learns of each save.
TEST_F(SettingsScreenTest, ACafeSavedOnThisMachineShowsTheDayItOpenedAndTheDayItLastSaved) {
    const auto now = [] { return static_cast<std::uint32_t>(DateTime::UtcNow().ToUnixSeconds()); };
    // This is the live record and not a copy: the save below changes it, and the checks read the
    // change through this same pointer.
    const auto game = Get<PlayerAccountManager>().UserGameData();
    ASSERT_TRUE(game);
    const std::uint32_t opened = game->created_on = game->updated_on = now();  // as the login sets a new record

    // Three days, so that the opening and the last save fall on different dates and the window's
    // two texts can be told apart.
    Host::Current().Advance(3 * 24 * 3600.0);
    Get<PersistenceManager>().SaveGame();
    Frames(3);
    EXPECT_EQ(game->created_on, opened);
    // One second of slack, in case the clock ticks between the save and this check.
    EXPECT_GE(game->updated_on, now() - 1);

    Open();
    EXPECT_EQ(TextAt("AccountDataSettings/StartedText"), SettingsUIBehaviour::FormatRecordDate(opened));
    EXPECT_EQ(TextAt("AccountDataSettings/UpdatedText"), SettingsUIBehaviour::FormatRecordDate(game->updated_on));
    EXPECT_NE(TextAt("AccountDataSettings/StartedText"), TextAt("AccountDataSettings/UpdatedText"));

    // The record on the disk says the same, for the next start.
    Files::FinishBackgroundWrites();
    // Read after the background writes have finished; before that the file could still hold the
    // older record.
    const auto text = Files::Read(Host::Current().DataFolder / LoginManager::LOCAL_GAME_FILE_NAME);
    ASSERT_TRUE(text);
    Lumaro::UserGame stored;
    FromJsonText(*text, stored);
    EXPECT_EQ(stored.created_on, opened);
    EXPECT_EQ(stored.updated_on, game->updated_on);
}

TEST_F(SettingsScreenTest, EachOutsideButtonOpensItsOwnPageOnTheServer) {
    std::vector<std::string> opened;
    // The test takes the address from the application's request event, so it needs no browser and
    // no network.
    Application::Requests::Get().OnUrlOpened.Subscribe(&_owner, [&](const std::string& url) { opened.push_back(url); });
    Open();
    const struct {
        const char* button;
        const char* page;
    } links[] = {
        {"CommunityAndSoundSettings/Community/ButtonRow/Facebook/FacebookImage", "/pages/friends"},
        {"CommunityAndSoundSettings/Community/ButtonRow/Twitter/TwitterImage", "/pages/chatter"},
        {"TermsOfService/ButtonHolder/TermsOfService", "/pages/terms"},
        {"TermsOfService/ButtonHolder/PrivacyPolicy", "/pages/privacy"},
    };
    for (const auto& [button, page] : links) {
        opened.clear();
        Tap(InWindow(button));
        // ASSERT, because the next line reads the first entry and there has to be one. The list is
        // cleared for each link, so a button that opens two pages fails as well.
        ASSERT_EQ(opened.size(), 1u) << button;
        // Only the end of the address is compared, so the test does not depend on which server the
        // game is set to.
        EXPECT_TRUE(opened[0].ends_with(page)) << opened[0];
    }
}

class SettingsDeveloperAreasTest : public SettingsScreenTest, public testing::WithParamInterface<bool> {
protected:
    // GetParam is static and set before the fixture is built, so it can already choose the kind of
    // build for the base constructor.
    SettingsDeveloperAreasTest() : SettingsScreenTest(GetParam()) {}
};

TEST_P(SettingsDeveloperAreasTest, TheDeveloperAreasShowOnlyInADeveloperBuild) {
    Open();
    for (const char* area : {"DevMenuArea1", "DevMenuArea2", "DevMenuArea3"})
        EXPECT_EQ(InWindow(area).IsActiveInHierarchy(), GetParam()) << area;
}

// Bool supplies false and true, so the areas are checked both hidden and shown.
INSTANTIATE_TEST_SUITE_P(Builds, SettingsDeveloperAreasTest, testing::Bool());

}  // namespace
}  // namespace Purrlane
