/*
 * Breaks requests at the server and checks how often they are sent again before the player sees a
 * dialogue, and what confirming it does. A test breaks a route, starts a request, counts what was
 * sent, and then plays the player with Confirm. The count of failures lives in the game's handler
 * and outlasts a single request, so PlayAndWatch restarts the game wherever a fresh count is
 * needed.
 */
#include "engine/core/strings.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/online_test.h"
#include "server/settings.h"

namespace Purrlane {
namespace {

using testing::Each;
using testing::Field;

class RemoteErrorTest : public OnlineTest {
protected:
    void SetUp() override { ASSERT_TRUE(PlayAndWatch()); }

    /// Plays anew, with a fresh count of failures, and notes every dialogue.
    [[nodiscard]] bool PlayAndWatch() {
        _dialogues.clear();
        if (!Play()) return false;
        // Subscribed after the start, since the launch inside Play restarts the engine and would
        // leave an earlier subscription behind.
        Handler().OnErrorWithAction.Subscribe(&_owner, [this](const auto& shown) { _dialogues.push_back(shown); });
        // Drops the requests of the start, so that Sent counts from here.
        _server.TakeNames();
        return true;
    }
    /// The player closes the latest dialogue.
    void Confirm() {
        ASSERT_FALSE(_dialogues.empty());
        // A copy, because the action may raise another dialogue at once, and adding it to the
        // vector can move the element the callback came from.
        const Callback<> action = _dialogues.back().OnHandledAction;
        action();
        Frames(4);
    }
    // Taking the names also empties the record: each call counts the requests since the last one,
    // whichever name it asks for.
    long Sent(const std::string& request) { return std::ranges::count(_server.TakeNames(), request); }
    static std::string Text(const std::string& key) { return Get<LocalizationManager>().GetString(key); }
    static RemoteErrorHandler& Handler() { return Get<RemoteErrorHandler>(); }

    std::vector<RemoteErrorWithActionEventArgs> _dialogues;
};

TEST_F(RemoteErrorTest, EveryCodeHasATitleAndADescription) {
    std::vector<std::string> stems = {"ERROR_NO_CONNECTION"};
    for (const ErrorCode code : EnumValues<ErrorCode>()) stems.push_back(EnumName(code));
    for (const std::string& stem : stems) {
        // For example, ERROR_UNKNOWN must have both ERROR_UNKNOWN_TITLE and ERROR_UNKNOWN_DESC
        // among the fallback texts.
        for (const char* part : {"_TITLE", "_DESC"}) {
            EXPECT_TRUE(Get<LocalizationManager>().DoesKeyExistInFallback(stem + part)) << stem << part;
        }
    }
}

TEST_F(RemoteErrorTest, ALoginIsTriedThreeTimesThenOnEachOfThreeConfirmationsAndThenGivenUp) {
    const auto account = std::make_shared<AccountInformationInstance>(*Accounts().AccountInformation);
    _server.Break("POST loginNative", {500, ""});
    EXPECT_FALSE(LogIn(account));
    // One request and three silent repeats, and then the first dialogue.
    EXPECT_EQ(Sent("POST loginNative"), 4);
    ASSERT_EQ(_dialogues.size(), 1u);
    // Each confirmation sends one more login, which fails and brings the next dialogue: three
    // requests, and dialogues two to four.
    for (std::size_t shown = 2; shown <= 4; ++shown) {
        Confirm();
        EXPECT_EQ(_dialogues.size(), shown);
    }
    EXPECT_EQ(Sent("POST loginNative"), 3);
    EXPECT_THAT(_dialogues, Each(Field(&RemoteErrorWithActionEventArgs::ErrorTitle, Text("ERROR_UNKNOWN_TITLE"))));
    // Giving up clears the count, so a later login begins with its silent tries again.
    EXPECT_EQ(Handler().Retries(), 0);

    _server.Mend();
    EXPECT_TRUE(LogIn(account));
}

TEST_F(RemoteErrorTest, EachKindOfRequestIsTriedAgainAndThenAsksThePlayer) {
    struct Case {
        const char* Request;
        Backend::TappedServer::Fault Fault;
        std::function<void(Callback<>)> Start;
        const char* Title;
    };
    const auto findAccounts = [](Callback<> done) {
        Accounts().GetAccountsRegisteredToDevice({&Accounts(), [done](const auto& found) {
                                                      if (found.size() == 1) done();
                                                  }});
    };
    const Case cases[] = {{"POST loginNative",
                           {503},
                           [](Callback<> done) { Accounts().Login(Accounts().AccountInformation, done); },
                           "ERROR_UNKNOWN_TITLE"},
                          {"GET user",
                           {200, R"({"errors":[17]})"},
                           [](Callback<> done) { Saves().LoadGame(done); },
                           "ERROR_UPDATING_SESSION_TITLE"},
                          {"GET user/findByDeviceId", {503}, findAccounts, "ERROR_UNKNOWN_TITLE"}};
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.Request);
        // Without a restart the count left by the previous kind would use up the silent tries of
        // this one.
        ASSERT_TRUE(PlayAndWatch());
        _server.Break(kind.Request, kind.Fault);
        EXPECT_FALSE(Completes(kind.Start));
        EXPECT_EQ(Sent(kind.Request), 4);
        ASSERT_EQ(_dialogues.size(), 1u);
        EXPECT_EQ(_dialogues[0].ErrorTitle, Text(kind.Title));
        EXPECT_EQ(_dialogues[0].ErrorDescription, Text(Strings::Replace(kind.Title, "_TITLE", "_DESC")));

        // With the silent tries used up, the next failure asks at once, and the confirmation carries on.
        const auto isDone = std::make_shared<bool>();
        // The first dialogue is still unanswered, so the count stands at its limit and a single
        // failure is enough for the second.
        kind.Start({&_owner, [isDone] { *isDone = true; }});
        Frames(4);
        EXPECT_EQ(Sent(kind.Request), 1);
        EXPECT_EQ(_dialogues.size(), 2u);
        _server.Mend();
        // Makes sure that the confirmation, and not a late answer, is what completes the request.
        ASSERT_FALSE(*isDone);
        Confirm();
        EXPECT_TRUE(*isDone);
    }
}

TEST_F(RemoteErrorTest, ASaveInAnOutageWaitsForTheConnectionAndOneThatCannotBeRetriedAsksForARestart) {
    Coins() = 11;
    _server.Break("*", {});
    Saves().SaveGame();
    Frames(4);
    // An outage brings its dialogue without using up silent tries: one at the first failure, one
    // after the confirmed repeat.
    for (std::size_t shown = 1; shown <= 2; ++shown) {
        ASSERT_EQ(_dialogues.size(), shown);
        EXPECT_EQ(_dialogues.back().ErrorTitle, Text("ERROR_NO_CONNECTION_TITLE"));
        if (shown == 1) Confirm();
    }
    EXPECT_EQ(Handler().Retries(), 0);
    _server.Mend();
    Confirm();
    EXPECT_EQ(CoinsOnServer(), 11);
    // Three attempts, one of them successful, so the success is logged once.
    EXPECT_EQ(TimesLogged("Saved Data at"), 1);

    _dialogues.clear();
    _server.TakeNames();
    _server.Break("POST user", {200, R"({"errors":[25]})"});
    Saves().SaveGame();
    Frames(4);
    // This error allows no repeat: one request, and the dialogue follows at once.
    EXPECT_EQ(Sent("POST user"), 1);
    ASSERT_EQ(_dialogues.size(), 1u);
    EXPECT_EQ(_dialogues[0].ErrorTitle, Text("ERROR_RELOAD_TITLE"));
}

// After a good start the run keeps its first, good document; the dialogue says what the server says now.
TEST_F(RemoteErrorTest, ASettingsFailureIsTriedThreeTimesBeforeTheDialogueOfWhatTheServerSaysNow) {
    Backend::Settings::Set(_server.Db(), Backend::Setting::Maintenance, true);
    Lumaro::JsonData answer;
    Client().GetSettings({&_owner, [&](const Lumaro::JsonData& settings) { answer = settings; }});
    Frames();
    // Fails although the answer arrived, because it reports maintenance; the same answer is then
    // handed to the handler by hand.
    ASSERT_FALSE(Get<PlatformSettingsManager>().ReadSettings(answer));
    // The first three calls stay silent, and the fourth shows the dialogue.
    for (int failure = 1; failure <= 4; ++failure) Handler().HandlePlatformSettingsError({answer, {}});
    ASSERT_EQ(_dialogues.size(), 1u);
    EXPECT_EQ(_dialogues[0].ErrorTitle, Text("ERROR_GAME_IN_MAINTENANCE_TITLE"));
}

}  // namespace
}  // namespace Purrlane
