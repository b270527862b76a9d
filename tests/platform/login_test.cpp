/*
 * Runs the road from the login scene to the café against a tapped server and turns the events it
 * raises into names that tests compare. Launch restarts the engine and subscribes anew; StartRoad
 * then lets the game run until an event sets _isWaiting, and the test inspects the lists or
 * answers and goes on. The flag stays set once raised, so a test that resumes the road within one
 * launch clears it first. Trouble is made in two places: answers broken at the server, and files
 * or folders planted in the data folder.
 */
#include "device/credential_store.h"
#include "device/desktop/test_account_sign_in.h"
#include "engine/core/date_time.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_files.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/login_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/online_test.h"
#include "server/data_files.h"
#include "server/settings.h"
#include "shell/app/game_load_manager.h"
#include "shell/app/global_settings.h"

namespace Purrlane {
namespace {

using Lumaro::AccountTypes;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The road from the login scene to the café on the real services and server, with every event it raises written
/// down by name.
class LoginTest : public OnlineTest {
protected:
    // Hides the base method, which is not virtual: Play in the base class calls its own Launch and
    // so gets none of these listeners. Of the lists only _events is emptied here; a test that
    // launches twice and compares dialogues clears those itself.
    void Launch(bool saveLocally = false) {
        OnlineTest::Launch(saveLocally);
        SceneFiles::Define(GameLoadManager::MAIN_SCENE_NAME, "{}");
        _events.clear();
        Listen();
    }
    /// Starts the road and runs it until it waits for the player or has begun to load the café.
    void StartRoad() {
        Road().StartGameLoadSequence();
        // A fatal assertion in a helper leaves just the helper, so after a timeout the test still
        // goes on to its own expectations. The flag is not reset here: a second start in the same
        // launch would find it set.
        ASSERT_TRUE(RunUntil([this] { return _isWaiting; }, 5));
    }
    void AcceptPrivacyTerms() {
        ASSERT_TRUE(_accept);
        // The callback is taken out before it is called, so one stored during the call is not
        // wiped, and a second acceptance without a new request fails at the assertion above.
        std::exchange(_accept, {})();
        Frames(4);
    }
    bool Heard(const std::string& event) const { return std::ranges::count(_events, event) > 0; }

    // Looked up at each call, because a relaunch restarts the engine and a kept reference could
    // belong to the run before.
    static GameLoadManager& Road() { return Get<GameLoadManager>(); }
    static LoginManager& Login() { return Get<LoginManager>(); }
    static std::string Text(const std::string& key) { return Get<LocalizationManager>().GetString(key); }

    std::vector<std::string> _events;
    // Titles here and texts in _descriptions are added together, so equal positions belong to the
    // same dialogue as long as both lists are cleared together.
    std::vector<std::string> _dialogues;
    std::vector<std::string> _descriptions;
    Callback<> _accept;
    // True once the road has stopped for the player, shown a dialogue or begun to load the café.
    bool _isWaiting = false;

private:
    void Listen() {
        _isWaiting = false;
        GameLoadManager& road = Road();
        const auto note = [this](Event<>& event, std::string name, bool waits = false) {
            event.Subscribe(&_owner, [this, name, waits] {
                _events.push_back(name);
                // Keeps a flag that is already set: an event that does not wait must not undo one
                // that did.
                _isWaiting = _isWaiting || waits;
            });
        };
        note(road.OnDownloadingPlatformSettings, "Settings");
        note(road.OnGameVersionInvalid, "Invalid", true);
        note(road.OnGameVersionBehind, "Behind", true);
        note(road.OnDownloadingDLC, "Download");
        note(road.OnDownloadingDLCComplete, "Downloaded");
        note(road.OnLoggingIn, "LoggingIn");
        note(road.OnRetrievingAccountsForDevice, "DeviceAccounts");
        note(road.OnAccountsFoundForDevice, "AccountsFound", true);
        note(road.OnGameDataDownloading, "Load");
        note(road.OnValidatingGameData, "Validate");
        note(road.OnGameDataUnreadable, "Unreadable", true);
        // Nobody is asked anything here, but it is the end of the road, so the run has to stop as
        // well.
        note(road.OnGameSceneLoading, "Cafe", true);
        // Does not count as waiting, because the road tries again by itself after a failure. The
        // run stops at the dialogue that follows when the tries are used up.
        road.OnGetPlatformSettingsError.Subscribe(&_owner, [this] { _events.push_back("SettingsError"); });
        road.OnGDPRAcceptanceRequired.Subscribe(&_owner, [this](const GDPRAcceptanceRequiredEventArgs& required) {
            _events.push_back("Privacy");
            _accept = required.OnGDPRAcceptance;
            _isWaiting = true;
        });
        Get<RemoteErrorHandler>().OnErrorWithAction.Subscribe(&_owner,
                                                              [this](const RemoteErrorWithActionEventArgs& shown) {
                                                                  _dialogues.push_back(shown.ErrorTitle);
                                                                  _descriptions.push_back(shown.ErrorDescription);
                                                                  _isWaiting = true;
                                                              });
    }
};

// Three starts reach the account in three ways. With none known, the road asks for the accounts of
// the device; still logged in, it goes from the download straight to the load; after a relaunch it
// logs in with the file that the first start left.
TEST_F(LoginTest, AFirstStartAsksForThePrivacyTermsOnceAndAReturnSkipsTheChoiceOfAccount) {
    Launch();
    StartRoad();
    EXPECT_THAT(_events,
                ElementsAre("Settings", "Download", "Downloaded", "DeviceAccounts", "Load", "Validate", "Privacy"));
    // The account file is written before the terms are answered, so a player who quits at that
    // question is still known at the next launch.
    EXPECT_TRUE(Login().LocalAccountInformationExists());
    EXPECT_FALSE(Road().GameSceneLoading());
    AcceptPrivacyTerms();
    EXPECT_TRUE(Road().GameSceneLoading());
    EXPECT_EQ(_server.Db().Row("SELECT gdpr_acceptance FROM players")["gdpr_acceptance"].AsInt64(), 1);

    // Back from the café, still logged in: the save loads again and the café follows at once.
    _events.clear();
    // The privacy question left the flag set; without this the wait in StartRoad would be met
    // before the second run had raised its events.
    _isWaiting = false;
    StartRoad();
    EXPECT_THAT(_events, ElementsAre("Settings", "Download", "Downloaded", "Load", "Validate", "Cafe"));

    // A new launch finds the account file.
    Launch();
    StartRoad();
    EXPECT_THAT(_events, ElementsAre("Settings", "Download", "Downloaded", "LoggingIn", "Load", "Validate", "Cafe"));
}

TEST_F(LoginTest, TheRoadSpeaksWithTheDownloadedTextsOnceTheDownloadHasEnded) {
    Backend::DataFiles::Publish(_server.Db(), "English", R"({"Items":[{"Key":"CAT_003_NAME","String":"Muffin"}]})");
    Launch();
    // The launch alone does not fetch the published text; the name changes during the road, after
    // the download.
    EXPECT_EQ(Text("CAT_003_NAME"), "Crumpet");
    StartRoad();
    EXPECT_EQ(Text("CAT_003_NAME"), "Muffin");
}

TEST_F(LoginTest, SettingsThatReportSuccessButCannotBeReadAreAFailureThatIsTriedAgain) {
    Launch();
    // Status 200 with a body that ends inside a word: the failure has to be found in reading the
    // answer, not in its status.
    _server.Break("GET settings", {200, "{\"maintenance\": fal"});
    StartRoad();
    // The first try and three silent repeats raise the event four times; the dialogue comes once,
    // after the last.
    EXPECT_EQ(std::ranges::count(_events, "SettingsError"), 4);
    EXPECT_THAT(_dialogues, ElementsAre(Text("ERROR_SERVER_CONTACT_TITLE")));
    EXPECT_FALSE(Heard("Download"));
}

// The game's own server keeps its database in the data folder: when nothing can be written there, the player hears of
// the folder, and where it is, not of the network. A folder in the way of the file that tries stands for a full disk.
TEST_F(LoginTest, AServerOutOfReachBesideADataFolderThatCannotBeWrittenNamesTheFolder) {
    Launch();
    _server.Break("GET settings", {});
    // A folder of this name makes opening the probe file for writing fail, whatever rights the
    // test runs with.
    std::filesystem::create_directory(_dataFolder.Path / ".write-check.tmp");
    StartRoad();
    EXPECT_THAT(_dialogues, ElementsAre(Text("ERROR_DATA_FOLDER_UNWRITABLE_TITLE")));
    EXPECT_TRUE(Strings::Contains(_descriptions.front(), _dataFolder.Path.string())) << _descriptions.front();

    std::filesystem::remove(_dataFolder.Path / ".write-check.tmp");
    // With the way clear the probe succeeds, and it must leave no file of its own behind.
    EXPECT_TRUE(Files::CanWriteIn(_dataFolder.Path));
    EXPECT_FALSE(Files::Exists(_dataFolder.Path / ".write-check"));
    _dialogues.clear();
    Launch();
    _server.Break("GET settings", {});
    StartRoad();
    EXPECT_THAT(_dialogues, ElementsAre(Text("ERROR_SERVER_CONTACT_TITLE")));
}

// A café that cannot write its save plays on and says so once, not at every save; after a save that worked, a new
// failure is news again.
TEST_F(LoginTest, ASaveThatCannotBeWrittenIsToldOnceUntilOneIs) {
    Launch(true);
    StartRoad();
    AcceptPrivacyTerms();
    // The save is written under this name first, so a folder here blocks the writing while the
    // finished save beside it stays as it was.
    const std::filesystem::path draft = _dataFolder.Path / (std::string(PersistenceManager::SAVE_FILE_NAME) + ".tmp");
    ASSERT_TRUE(Save());
    const auto saved = Files::Read(_dataFolder.Path / PersistenceManager::SAVE_FILE_NAME);
    std::filesystem::create_directory(draft);
    EXPECT_FALSE(Save());
    EXPECT_FALSE(Save());
    // Two failed saves in a row, one dialogue.
    EXPECT_THAT(_dialogues, ElementsAre(Text("ERROR_SAVE_NOT_WRITTEN_TITLE")));
    EXPECT_TRUE(Strings::Contains(_descriptions.front(), _dataFolder.Path.string())) << _descriptions.front();
    EXPECT_EQ(Files::Read(_dataFolder.Path / PersistenceManager::SAVE_FILE_NAME), saved);

    std::filesystem::remove(draft);
    EXPECT_TRUE(Save());
    // The save in between worked and ended the silence, so this failure brings the second dialogue
    // of the test.
    std::filesystem::create_directory(draft);
    EXPECT_FALSE(Save());
    EXPECT_EQ(_dialogues.size(), 2);
}

TEST_F(LoginTest, MaintenanceAndTheVersionGateStopTheRoadWhereTheyShould) {
    struct Case {
        int Maintenance, MinBuild, RecommendedBuild;
        const char* Stop;
    };
    Launch();
    const int build = Get<GlobalSettings>().BuildNumber();
    // Both comparisons let an equal build pass. With a build of 12, a minimum of 13 ends at
    // Invalid, a minimum of 12 with a recommendation of 13 at Behind, and 12 for both runs on to
    // the privacy terms.
    for (const Case& gate : {Case{1, 0, 0, "SettingsError"}, Case{0, build + 1, 0, "Invalid"},
                             Case{0, build, build + 1, "Behind"}, Case{0, build, build, "Privacy"}}) {
        // All three settings are written in each round, so nothing is left over from the case
        // before.
        Backend::Settings::Set(_server.Db(), Backend::Setting::Maintenance, gate.Maintenance);
        Backend::Settings::Set(_server.Db(), Backend::Setting::MinBuild, gate.MinBuild);
        Backend::Settings::Set(_server.Db(), Backend::Setting::RecommendedBuild, gate.RecommendedBuild);
        Launch();
        StartRoad();
        EXPECT_TRUE(Heard(gate.Stop)) << gate.Stop << ": " << Strings::Join(_events, " ");
        // The three stops come before the data files are touched, so a download is heard just in
        // the case that passes.
        EXPECT_EQ(Heard("Download"), std::string_view(gate.Stop) == "Privacy") << gate.Stop;
    }
    // Declining the update goes on with the data files.
    Backend::Settings::Set(_server.Db(), Backend::Setting::RecommendedBuild, build + 1);
    Launch();
    StartRoad();
    // Behind has set the flag; it is cleared so that the next wait is for what follows the
    // download.
    _isWaiting = false;
    Road().StartDLCDownload();
    ASSERT_TRUE(RunUntil([this] { return _isWaiting; }, 5));
    EXPECT_TRUE(Heard("Privacy"));
}

TEST_F(LoginTest, WithDownloadsOffTheDownloadIsSkippedButStillCompletes) {
    Launch();
    // Set between launch and start: the launch restarts the engine, and the road must find the
    // switch when it comes to the download.
    Get<GlobalSettings>().DownloadDLC = false;
    StartRoad();
    EXPECT_FALSE(Heard("Download"));
    // The completion event is raised even though nothing was fetched, so whatever continues from
    // it needs no second path.
    EXPECT_TRUE(Heard("Downloaded"));
    EXPECT_TRUE(Heard("Privacy"));
}

TEST_F(LoginTest, CafesOnTheDeviceWaitForThePlayersChoice) {
    Launch();
    StartRoad();
    AcceptPrivacyTerms();
    // Noted before the logout, to be compared with the account that is recovered at the end.
    const std::string cafe = Accounts().AccountID();
    Road().Logout();
    // The logout removes the file on this machine but not the account on the server, which is why
    // the next start finds a café for the device and has to ask.
    EXPECT_FALSE(Login().LocalAccountInformationExists());

    Launch();
    StartRoad();
    EXPECT_THAT(_events, ElementsAre("Settings", "Download", "Downloaded", "DeviceAccounts", "AccountsFound"));
    std::vector<Lumaro::RecoveredUser> found;
    ASSERT_TRUE(Completes([&](Callback<> done) {
        Accounts().GetAccountsRegisteredToDevice(
            {&_owner, [&found, done](const std::vector<Lumaro::RecoveredUser>& users) {
                 found = users;
                 done();
             }});
    }));
    // Fatal, because the next lines read the first element.
    ASSERT_EQ(found.size(), 1u);
    // The account number from the list is all that is filled in; recovery needs nothing else from
    // the player.
    auto chosen = std::make_shared<AccountInformationInstance>();
    chosen->AccountID = found[0].userAccount.account_id;
    _isWaiting = false;
    Road().RecoverAccount(chosen);
    ASSERT_TRUE(RunUntil([this] { return _isWaiting; }, 5));
    // Had the terms been asked again, the run would have stopped there; the earlier answer came
    // back with the account.
    EXPECT_TRUE(Heard("Cafe"));
    EXPECT_EQ(Accounts().AccountID(), cafe);
}

// Saving locally, nobody logs in to the server, yet the player is a guest with a game record of this machine, which
// keeps their answer to the privacy terms.
TEST_F(LoginTest, SavingLocallyKeepsALocalGuestAndTheirPrivacyAnswerAndSavesNothingToTheServer) {
    Launch(true);
    StartRoad();
    EXPECT_TRUE(Heard("Privacy"));
    ASSERT_NE(Accounts().AccountInformation, nullptr);
    EXPECT_EQ(Accounts().AccountInformation->AccountType, AccountTypes::GUEST);
    AcceptPrivacyTerms();
    EXPECT_TRUE(Road().GameSceneLoading());
    // No server keeps the day the café opened, so this machine does.
    const std::uint32_t opened = Accounts().UserGameData()->created_on;
    EXPECT_EQ(opened, static_cast<std::uint32_t>(DateTime::UtcNow().ToUnixSeconds()));

    // Moves on by 86400 seconds, so a day noted afresh at the second launch would differ from the
    // first.
    Host::Current().Advance(24 * 3600.0);
    Launch(true);
    _server.TakeNames();
    StartRoad();
    EXPECT_TRUE(Heard("Cafe"));
    EXPECT_FALSE(Heard("Privacy"));
    EXPECT_EQ(Accounts().UserGameData()->created_on, opened);
    EXPECT_THAT(_server.TakeNames(), Not(Contains("POST user")));
    EXPECT_THAT(_server.TakeNames(), Not(Contains("POST loginNative")));
}

// Cut short, or whole but for a changed letter in a name of the root, or with a level below 1: all alike.
TEST_F(LoginTest, AnUnreadableLocalSaveIsNeverWrittenOverAndCanBeSetAside) {
    const std::string level11 = R"({"SaveInformationInstance":{"IsNewSave":false},"InventoryInstance":{"Level":11}})";
    std::string damaged;
    // Three kinds of damage: text that ends too early, valid text whose root lacks a record under
    // its right name, and valid text whose level turns from 11 into -11.
    for (const std::string& text : {std::string(R"({"SaveInformationInstance": {"SaveVersion": 34}, "Inventory)"),
                                    Strings::Replace(level11, "InventoryInstance", "InventorYInstance"),
                                    Strings::Replace(level11, "11", "-11")}) {
        SCOPED_TRACE(text);
        damaged = text;
        Launch(true);
        // Written after the launch and before the road, which is where the save gets read.
        Files::Write(_dataFolder.Path / PersistenceManager::SAVE_FILE_NAME, damaged);
        StartRoad();
        EXPECT_TRUE(Heard("Unreadable"));
        EXPECT_FALSE(Heard("Privacy"));
        Saves().SaveGame();
        // Long enough for a round of the save loop as well, so neither a direct save nor a timed
        // one may touch the file.
        RunFor(31);
        EXPECT_EQ(Files::Read(_dataFolder.Path / PersistenceManager::SAVE_FILE_NAME), damaged);
    }

    _isWaiting = false;
    // Moves the damaged file aside under a numbered name and begins a new café, which is why the
    // privacy terms are asked again.
    Road().StartAfreshBesideUnreadableSave();
    ASSERT_TRUE(RunUntil([this] { return _isWaiting; }, 5));
    EXPECT_TRUE(Heard("Privacy"));
    EXPECT_EQ(Files::Read(_dataFolder.Path / "WorldInstance.unreadable-1.json"), damaged);
    EXPECT_TRUE(Save());
    // Saving works once more under the usual name; the copy set aside was compared before this
    // save.
    EXPECT_NE(Files::Read(_dataFolder.Path / PersistenceManager::SAVE_FILE_NAME), damaged);
}

TEST_F(LoginTest, AnOutsideSignInKeepsTheAccountFileAndAGivenUpOneLogsOut) {
    Launch();
    StartRoad();
    const auto known = Login().LoadLocalAccountInformation();
    ASSERT_NE(known, nullptr);
    _isWaiting = false;
    Road().StartFacebookGame();
    ASSERT_TRUE(RunUntil([this] { return _isWaiting; }, 5));
    // The sign-in changes the kind of account but keeps the user of the file, so the guest's café
    // is carried over.
    EXPECT_EQ(Accounts().AccountInformation->UserID, known->UserID);
    EXPECT_EQ(Accounts().AccountInformation->AccountType, AccountTypes::FACEBOOK);

    bool offeredChoices = false;
    Login().OnExternalAccountLoginCancelled.Subscribe(&_owner, [&] { offeredChoices = true; });
    // A cast to a reference throws if another sign-in service is registered, so the test cannot go
    // on with the wrong one.
    auto& social = dynamic_cast<TestAccountSocialSignIn&>(Get<ISocialSignIn>());
    // Ends the first sign-in, so that the next start has to ask the player, who now refuses.
    social.LogOut();
    social.PlayerAgrees = false;
    Road().StartFacebookGame();
    Frames(4);
    EXPECT_TRUE(offeredChoices);
    EXPECT_FALSE(Login().LoggedIn);
    EXPECT_FALSE(Login().LocalAccountInformationExists());
}

TEST_F(LoginTest, AnAccountFileWithoutAnIdOrThatCannotBeReadCountsAsMissing) {
    Launch();
    for (const char* file : {"{\"UserID\": \"\", \"AccountID\": \"7\"}", "{\"UserID\": \"a\", \"Acc", ""}) {
        Files::Write(_dataFolder.Path / LoginManager::SAVE_FILE_NAME, file);
        // A file does lie on the disk here. The question whether one exists must look inside it
        // and say no wherever loading gives null.
        EXPECT_FALSE(Login().LocalAccountInformationExists()) << file;
        EXPECT_EQ(Login().LoadLocalAccountInformation(), nullptr) << file;
    }
}

}  // namespace
}  // namespace Purrlane
