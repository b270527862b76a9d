/*
 * Drives the login scene and the erase dialogues through their handlers and checks which buttons
 * can be seen or pressed. The login tests begin with a café that exists on the server and a device
 * that is logged out, so the café can be found again through recovery. Screens change over several
 * frames, so the tests wait for a named node to appear or let time run before they look.
 */
#include "device/credential_store.h"
#include "engine/os/application.h"
#include "engine/scene/scene_files.h"
#include "platform/accounts/login_ui.h"
#include "platform/online_test.h"
#include "shell/app/game_load_manager.h"
#include "shell/ui/dialogues/erase_data_dialogues.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {
namespace {

/// The login scene itself, for a player whose café the server knows but whose device has forgotten them.
class LoginScreenTest : public OnlineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play());
        // The ID has to be noted before the logout, which clears the account it is read from.
        _cafe = Accounts().AccountID();
        Get<GameLoadManager>().Logout();
        Launch();
        // Stands an empty scene in for the main one, so leaving the login screen does not load the
        // real café.
        SceneFiles::Define(GameLoadManager::MAIN_SCENE_NAME, "{}");
        Scenes::Load(GameLoadManager::LOGIN_SCENE_NAME);
        ASSERT_TRUE(RunUntil([] { return Shows("NewGameButton"); }, 5));
    }
    // A node counts as shown only if it exists and all its parents are active too; a button inside
    // a hidden panel does not.
    static bool Shows(std::string_view path) {
        const Ref<Node> node = Scenes::FindNode(path);
        return node && node->IsActiveInHierarchy();
    }
    // The names come back in the order of this list and not in that of the screen, so the expected
    // lists must follow it.
    static std::vector<std::string> Choices() {
        std::vector<std::string> shown;
        for (const char* button : {"NewGameButton", "LoginButton", "FacebookButton", "AppleSignInButton",
                                   "RecoverButton", "BackButton", "DeviceAccounts"}) {
            if (Shows(button)) shown.push_back(button);
        }
        return shown;
    }
    static LoginUI& Screen() { return *Scenes::FindComponent<LoginUI>(); }
    static void Back() { Get<BackButtonManager>().TriggerBackButton(); }

    std::string _cafe;
};

TEST_F(LoginScreenTest, TheBackKeyWalksBackThroughTheChoicesAndThenLeaves) {
    using testing::ElementsAre;
    EXPECT_THAT(Choices(), ElementsAre("NewGameButton", "LoginButton"));
    Screen().OnLoginTapped();
    EXPECT_THAT(Choices(), ElementsAre("FacebookButton", "RecoverButton", "BackButton"));
    Screen().OnRecoverTapped();
    Frames(4);
    EXPECT_THAT(Choices(), ElementsAre("BackButton", "DeviceAccounts"));
    const auto cards = Scenes::FindComponents<DeviceAccountCard>();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->GetNode().Find("Name")->GetComponent<Text>()->GetText(), "Café - " + _cafe);
    EXPECT_EQ(cards[0]->Level(), "1");
    EXPECT_FALSE(Shows("NoAccountFoundCard"));

    Back();
    EXPECT_THAT(Choices(), ElementsAre("FacebookButton", "RecoverButton", "BackButton"));
    Back();
    EXPECT_THAT(Choices(), ElementsAre("NewGameButton", "LoginButton"));
    // Cleared first so that only the third press can set it, and cleared again afterwards because
    // the requests outlive this test's screen.
    Application::Requests::Get().WantsBackground = false;
    Back();
    EXPECT_TRUE(Application::Requests::Get().WantsBackground);
    Application::Requests::Get().WantsBackground = false;
}

TEST_F(LoginScreenTest, ANewCafeWaitsForTheNetworkAndAChosenCafeLoadsIt) {
    const auto newGame = Scenes::FindNode("NewGameButton")->GetComponent<CustomButton>();
    _host.IsNetworkReachable = false;
    // The screen takes a moment to notice a change of network, so time runs before the button is
    // looked at.
    RunFor(1.2f);
    EXPECT_FALSE(newGame->IsInteractable());
    EXPECT_TRUE(Shows("OfflineText"));
    // Calls the handler directly, past the disabled button: the handler itself must also refuse to
    // start a café while offline.
    Screen().OnNewGameTapped();
    EXPECT_TRUE(Shows("NewGameButton"));
    _host.IsNetworkReachable = true;
    RunFor(1.2f);
    EXPECT_TRUE(newGame->IsInteractable());
    EXPECT_FALSE(Shows("OfflineText"));

    Screen().OnLoginTapped();
    Screen().OnRecoverTapped();
    Frames(4);
    // The device has a single café, so the first card found is the one for the noted ID.
    Scenes::FindComponent<DeviceAccountCard>()->ButtonTapped();
    ASSERT_TRUE(RunUntil([] { return Shows("GDPRPrivacyPanel"); }, 5));
    EXPECT_EQ(Accounts().AccountID(), _cafe);
    EXPECT_EQ(Scenes::FindNode("IDText")->GetComponent<Text>()->GetText(), "ID: " + _cafe);
}

// The room of samples has the café's dialogue layer.
TEST_F(LoginScreenTest, TheEraseButtonWakesOnlyAfterItsCountdownAndStaysAwake) {
    Scenes::Load("UiDev");
    Frames(3);
    ModalDialogueManager& dialogues = *Scenes::Active().GetContainer().Resolve<ModalDialogueManager>();
    dialogues.CreateEraseConfirmDialogue();
    ASSERT_TRUE(RunUntil([] { return Shows("EraseDataConfirmPanel"); }, 2));
    const auto confirm = Scenes::FindNode("EraseDataConfirmPanel/Buttons/Confirm")->GetComponent<CustomButton>();
    const auto count = Scenes::FindNode("EraseDataConfirmPanel/Counter/Count")->GetComponent<Text>();
    EXPECT_EQ(count->GetText(), "10");
    // The count reads 0 after ten seconds, but the button is still asleep then; it wakes within
    // the next second. Enabling it as soon as 0 appears would fail here.
    RunFor(10.1f);
    EXPECT_EQ(count->GetText(), "0");
    EXPECT_FALSE(confirm->IsInteractable());
    RunFor(1);
    EXPECT_TRUE(confirm->IsInteractable());

    dialogues.CloseModalDialogue(false);
    ASSERT_TRUE(RunUntil([] { return !Shows("EraseDataConfirmPanel"); }, 3));
    // The dialogue is opened a second time after being closed. Two frames are enough for its
    // button to be awake, so a finished countdown is remembered beyond the dialogue that ran it.
    dialogues.CreateEraseConfirmDialogue();
    ASSERT_TRUE(RunUntil([] { return Shows("EraseDataConfirmPanel"); }, 2));
    Frames(2);
    EXPECT_TRUE(Scenes::FindComponent<EraseDataConfirmDialogue>()->IsCounted());
    EXPECT_TRUE(
        Scenes::FindNode("EraseDataConfirmPanel/Buttons/Confirm")->GetComponent<CustomButton>()->IsInteractable());
}

// Does without the login tests' SetUp, which ends logged out: here a player has to be logged in
// for the closing of the dialogue to log them out.
class EraseDataTest : public OnlineTest {};

TEST_F(EraseDataTest, TheDoneDialogueHasOnlyOneAnswerAndClosingItLogsOut) {
    ASSERT_TRUE(Play());
    Scenes::Load("UiDev");
    Frames(3);
    ModalDialogueManager& dialogues = *Scenes::Active().GetContainer().Resolve<ModalDialogueManager>();
    dialogues.CreateEraseDoneDialogue();
    ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("EraseDataDonePanel/Buttons/Confirm") != nullptr; }, 2));
    EXPECT_EQ(Scenes::FindNode("EraseDataDonePanel/Buttons/Deny"), nullptr);
    RunFor(0.5f);
    // Closing with false, which elsewhere only dismisses a dialogue, must here still lead to the
    // login scene, with no account left in memory or on the device.
    dialogues.CloseModalDialogue(false);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find(GameLoadManager::LOGIN_SCENE_NAME) != nullptr; }, 3));
    EXPECT_EQ(Accounts().AccountInformation, nullptr);
    EXPECT_EQ(AccountFile::Load(Get<ICredentialStore>()), nullptr);
}

}  // namespace
}  // namespace Purrlane
