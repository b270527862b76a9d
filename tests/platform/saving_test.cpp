/*
 * Checks that a café survives outages, corrupt answers, damaged files and changes of player, with
 * one copy on the server and one on this machine. Most tests change the coins, break something and
 * start again; the launch saves nothing first, so the coins found afterwards show which copy won.
 * Between two readable copies the save sequence decides, and a copy that cannot be read does not
 * take part. The tests at the end save to a plain local file instead and expect no requests.
 */
#include "engine/core/strings.h"
#include "foundation/data/time_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/online_test.h"
#include "server/post_office.h"
#include "server/settings.h"

namespace Purrlane {
namespace {

using Backend::Setting;
using testing::ElementsAre;

class SavingTest : public OnlineTest {
protected:
    /// A player whose 10 coins are saved on both sides.
    void SetUp() override {
        ASSERT_TRUE(Play());
        Coins() = 10;
        ASSERT_TRUE(Save());
        // Drops the requests of the setup, so a test sees just its own.
        _server.TakeRequests();
    }
    void ExpectCoinsAtNextStart(std::int64_t coins) {
        // Play relaunches without saving, so the coins come from the server's copy or the local
        // one and not from memory.
        ASSERT_TRUE(Play());
        EXPECT_EQ(Coins(), coins);
    }
    std::string Balance() {
        // The latest entry of the ledger; with no entry yet the text is "null".
        return _server.Db().Row("SELECT balance FROM ledger ORDER BY id DESC")["balance"].ToString();
    }
};

TEST_F(OnlineTest, ANewGuestTakesTheWholeRoadAndFindsTheirCafeAgain) {
    ASSERT_TRUE(Play());
    // The four requests of a first start, in the order in which Play takes its steps.
    EXPECT_THAT(_server.TakeNames(), ElementsAre("GET settings", "GET _manifest.json", "POST loginNative", "GET user"));
    EXPECT_TRUE(World().IsNewSave());
    EXPECT_EQ(Accounts().AccountID(), "1");
    EXPECT_LT(std::abs((Get<TimeManager>().GetTime() - DateTime::UtcNow()).TotalSeconds()), 1);

    Accounts().AcceptPrivacyTerms();
    ASSERT_TRUE(Completes([](Callback<> done) { Saves().SaveUserGame(done); }));
    World().InventoryInstance->CurrentDay = DateTime::UtcNow() + TimeSpan{1};
    const std::string saved = World().ToJson();
    ASSERT_TRUE(Save());
    // The save of the user game was the first in the sequence and this one is the second.
    EXPECT_EQ(_server.TakeRequests().back().Headers.at("save-seq"), "2");

    // With the local copies gone, the world compared below must have come from the server.
    Client().Cache().DeleteAll();
    ASSERT_TRUE(Play());
    EXPECT_EQ(World().ToJson(), saved);
    EXPECT_TRUE(Accounts().PrivacyTermsAccepted());
    for (const auto& file : std::filesystem::directory_iterator(_dataFolder.Path)) {
        using enum std::filesystem::perms;
        if (file.path().filename() == "_manifest.json") continue;
        // Rights for the owner alone pass: 0600 is accepted, while 0640 fails because the group
        // may read.
        EXPECT_EQ(file.status().permissions() & (group_all | others_all), none) << file;
    }
}

TEST_F(SavingTest, TheServersCopyWinsWithAnEqualOrHigherSequence) {
    // The setup leaves sequence 1 on both sides, so 1 is the tie and 5 a newer copy. The number
    // also serves as the amount of coins, which tells the server's café from the local one with
    // 10.
    for (const int sequence : {1, 5}) {
        _server.Db().Run(
            "UPDATE players SET save_seq = ?1, bucket = json_object('InventoryInstance', json_object('SC', ?1))",
            {sequence});
        ExpectCoinsAtNextStart(sequence);
    }
}

TEST_F(SavingTest, AnOutageInMidSaveLosesNothing) {
    const Backend::TappedServer::Fault faults[] = {{503, "Down"},
                                                   {503, ""},
                                                   {503, "Lost", true},
                                                   {200, R"({"userGame":{"id")", true},
                                                   {200, R"({"errors":[18]})"}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.Body);
        // Each fault gets an amount of its own, 11 to 15, so what an earlier round left behind
        // cannot pass for this one.
        const std::int64_t coins = ++Coins();
        _server.Break("POST user", fault);
        Saves().SaveGame();
        // Enough for the request to go out; the relaunch below then cuts the save off before it
        // has been settled.
        Frames(2);
        _server.Mend();

        // Twice: the first load must leave the winning copy in the cache.
        ExpectCoinsAtNextStart(coins);
        ExpectCoinsAtNextStart(coins);
        ASSERT_TRUE(Completes([](Callback<> done) { Saves().SaveUserGame(done); }));
        EXPECT_EQ(CoinsOnServer(), coins);
    }
}

TEST_F(SavingTest, TheLocalCopyStandsInForAFailedLoadAndRefillsALostDatabase) {
    _server.Break("GET user", {});
    // A failed load does not fail the start: the local copy takes its place.
    ExpectCoinsAtNextStart(10);
    _server.Mend();
    _server.LoseDatabase();
    // The server now knows no café, so the local copy wins and the save after it fills the server
    // again.
    ExpectCoinsAtNextStart(10);
    ASSERT_TRUE(Save());
    EXPECT_EQ(CoinsOnServer(), 10);
}

TEST_F(SavingTest, PlaysOnOfflineAndReplaysTheQueuesInOrder) {
    Backend::PostOffice::SendSupportMail(_server.Db(), 1, "Hello", "HC", 5);
    _host.IsNetworkReachable = false;
    Client().LogError({.msg = "Hairball"});
    Client().MarkAsRead(1, {});
    Client().InitialiseHCBalance("GameStart", 20, {});
    Client().AddHC("Generic", 7, 99, {});
    for (const int cost : {5, 1}) Client().SpendHC("Generic", cost, 1, 99, {});
    for (const int coins : {11, 12}) {
        Coins() = coins;
        ASSERT_TRUE(Save());
        // Both offline saves carry the number 2: it counts on from the last one the server
        // confirmed, which was 1.
        EXPECT_EQ(Accounts().UserGameData()->save_seq, 2u);
    }
    // A start without a network, which also shows that the waiting requests outlast a relaunch.
    ExpectCoinsAtNextStart(12);
    EXPECT_FALSE(Client().IsOnline());

    Reconnect();

    const auto requests = _server.TakeRequests();
    std::vector<std::string> names;
    for (const auto& request : requests) names.push_back(request.Name);
    // The replay goes queue by queue and not in the order of the calls: the spends go out before
    // the initial balance and the earning. Within a queue the order holds, so the cost of 5
    // precedes the cost of 1.
    ASSERT_THAT(names, ElementsAre("GET /", "POST hc/spend", "POST hc/spend", "POST hc/initialise", "POST hc/earn",
                                   "POST user", "POST log", "POST user", "POST user"));
    EXPECT_EQ(requests[1].Body, R"({"item":"Generic","cost":-5,"quantity":1,"last_transaction":0})");
    EXPECT_EQ(requests[5].Body, R"({"platformTasks":{"mailItemRead":[{"mail_item_id":1}]}})");
    EXPECT_EQ(requests[7].Headers.at("save-seq"), "3");
    // 20 at the start, 7 earned, 5 and 1 spent: 21.
    EXPECT_EQ(Balance(), "21");
    EXPECT_EQ(_server.Db().Row("SELECT is_read FROM mail")["is_read"], Json(1));
    EXPECT_EQ(CoinsOnServer(), 12);
}

TEST_F(SavingTest, StaysOfflineForThirtyOneSecondsAndRepeatsAReplayThatFailed) {
    _server.Break("*", {});
    Client().CheckConnectionStatus();
    Frames();
    _server.Mend();
    _server.Break("POST hc/earn", {});
    // Just short of the 31 seconds, so the client must still be offline; the 0.2 further down take
    // it past them.
    _host.Advance(30.9);
    Client().AddHC("Generic", 7, {});
    EXPECT_FALSE(Client().IsOnline());

    _host.Advance(0.2);
    // No timer brings the client back: the next call after the wait does, whatever it asks for.
    Client().CheckMailbox({});
    EXPECT_TRUE(Client().IsOnline());
    Frames(3);
    // The replayed earning failed at the server, so it has to stay in the queue and the ledger is
    // still empty.
    EXPECT_EQ(Balance(), "null");

    _server.Mend();
    Reconnect();
    // A second return must not send the earning again, which would make the balance 14.
    Reconnect();
    EXPECT_EQ(Balance(), "7");
}

TEST_F(SavingTest, GoingOnlineBeforeTheLoadDoesNotSaveAnEmptyWorld) {
    // Copied before the relaunch, which replaces the account service that holds the original.
    const auto account = std::make_shared<AccountInformationInstance>(*Accounts().AccountInformation);
    Client().GoOffline();
    Launch();
    // Between login and load the world is still empty; a save at that moment would put 0 coins
    // over the 10.
    ASSERT_TRUE(LogIn(account) && Load());
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(CoinsOnServer(), 10);
}

TEST_F(SavingTest, MaintenanceRefusesSavesAndStartsButLosesNothing) {
    std::vector<ErrorCode> codes;
    Saves().OnErrorDuringSave.Subscribe(&_owner, [&](const auto& failure) { codes = failure.UserData.errors; });
    Backend::Settings::Set(_server.Db(), Setting::Maintenance, true);
    Coins() = 11;
    EXPECT_FALSE(Save());
    // The listener keeps the codes of the refused save, to be compared with those the settings
    // report below.
    EXPECT_THAT(codes, ElementsAre(ErrorCode::ERROR_GAME_IN_MAINTENANCE));
    EXPECT_FALSE(Play());
    EXPECT_EQ(Get<PlatformSettingsManager>().Data->errors, codes);

    Backend::Settings::Set(_server.Db(), Setting::Maintenance, false);
    EXPECT_TRUE(FetchSettings());
    EXPECT_FALSE(Get<PlatformSettingsManager>().Data->HasErrors());
    // The refused save still reached the local copy, so the 11 coins come back once maintenance is
    // over.
    ExpectCoinsAtNextStart(11);
}

TEST_F(SavingTest, ANewServerVersionFailsSavesUntilTheSettingsAreFetchedAgain) {
    Backend::Settings::Set(_server.Db(), Setting::MinBuild, 5);
    ASSERT_TRUE(FetchSettings());
    // The new minimum is not taken over while the server's version stays the same: the document in
    // use is kept.
    EXPECT_EQ(Get<PlatformSettingsManager>().MinVersion(), 0);

    Backend::Settings::Set(_server.Db(), Setting::Version, 2);
    EXPECT_FALSE(Save());
    // Settings first: fetching them takes over the new version, without which the save would be
    // refused again.
    EXPECT_TRUE(FetchSettings() && Save());
    EXPECT_EQ(Get<PlatformSettingsManager>().MinVersion(), 5);
}

TEST_F(SavingTest, ACorruptAnswerNeverReplacesTheCache) {
    for (const char* route : {"GET settings", "POST loginNative", "GET user"}) {
        for (const char* body : {"<html>", "", R"({"errors":[16]})"}) {
            SCOPED_TRACE(Format("{0} {1}", route, body));
            _server.Break(route, {200, body});
            EXPECT_FALSE(Play());
            _server.Mend();
            // Without a network the next start can use nothing but the cache, so finding 10 coins
            // proves that the broken answer did not get into it.
            _host.IsNetworkReachable = false;
            ExpectCoinsAtNextStart(10);
            Reconnect();
        }
    }
    // Valid text this time, but with a number in place of a record, or with a record under a
    // changed name.
    for (const char* bucket : {R"({"InventoryInstance":7})", R"({"InventorYInstance":{"SC":7}})"}) {
        SCOPED_TRACE(bucket);
        _server.Break("GET user",
                      {200, Format(R"({{"userGame":{{"id":1,"save_seq":999}},"userGameBucket":{0}}})", bucket)});
        EXPECT_FALSE(Play());
        _server.Mend();
        _host.IsNetworkReachable = false;
        ExpectCoinsAtNextStart(10);
        Reconnect();
    }
}

// A local copy whose world has lost a record is no copy at all: the server's stands, and the next save mends it.
TEST_F(SavingTest, ALocalCopyThatHasLostARecordCountsAsAbsent) {
    Json cached = Json::Parse(*Client().Cache().Read(CacheKey::USER_DATA));
    // Higher than the server's number, so the damaged copy would win if the sequence alone
    // decided.
    cached.Find("userGame")->Set("save_seq", std::int64_t{99});
    const std::string damaged =
        Strings::Replace(cached.ToString(), R"("InventoryInstance":)", R"("InventorYInstance":)");
    // Guards the test itself: had the replacement found nothing, an undamaged copy would be
    // tested.
    ASSERT_NE(damaged, cached.ToString());
    Client().Cache().Write(CacheKey::USER_DATA, damaged);
    ExpectCoinsAtNextStart(10);
    ASSERT_TRUE(Save());
    EXPECT_EQ(CoinsOnServer(), 10);
    ExpectCoinsAtNextStart(10);
}

TEST_F(SavingTest, ACorruptCacheCountsAsAbsent) {
    const auto damageAll = [](const std::string& text) {
        for (const CacheKey key : EnumValues<CacheKey>()) Files::Write(Client().Cache().PathOf(key), text);
    };
    for (const std::string& text : {std::string(), std::string(95, '1'), std::string(96, '9'), std::string(96, '1')}) {
        damageAll(text);
        ExpectCoinsAtNextStart(10);
    }
    _host.IsNetworkReachable = false;
    // Both the world and a queue of waiting requests are unreadable here; a new entry and a new
    // save must still find their place.
    for (const CacheKey key : {CacheKey::USER_DATA, CacheKey::ADD_HC}) Files::Write(Client().Cache().PathOf(key), "?");
    Client().AddHC("Generic", 7, {});
    Coins() = 11;
    ASSERT_TRUE(Save());

    _host.IsNetworkReachable = true;
    ExpectCoinsAtNextStart(11);
    EXPECT_EQ(Balance(), "7");
}

TEST_F(SavingTest, ErasingReportsFailureTruthfullyAndThenLeavesNothing) {
    // No continuation is given for failure, so a refused erasure shows as false when the wait
    // ends.
    const auto erases = [this] { return Completes([](Callback<> done) { Saves().EraseData(done, {}); }); };
    _server.Break("GET account/delete-personal-data", {200, R"({"errors":[18]})"});
    EXPECT_FALSE(erases());
    _server.Mend();
    EXPECT_EQ(CoinsOnServer(), 10);

    EXPECT_TRUE(erases());
    // The save reports completion, yet the check below finds no world on the server: an erased
    // café is not written back.
    EXPECT_TRUE(Save());
    Accounts().LogOut();
    EXPECT_EQ(CoinsOnServer(), -1);
    for (const CacheKey key : EnumValues<CacheKey>()) EXPECT_FALSE(Client().Cache().IsFilePresent(key));
    ExpectCoinsAtNextStart(0);
}

TEST_F(SavingTest, AnotherPlayerOnTheDeviceGetsNothingOfTheFirstsCafe) {
    // A blank account makes a second guest. The account file is left alone, because Play is what
    // writes it, and so the last start of this test finds the first player again.
    ASSERT_TRUE(LogIn(std::make_shared<AccountInformationInstance>()) && Load());
    EXPECT_EQ(Accounts().AccountID(), "2");
    EXPECT_EQ(Coins(), 0);

    // Neither the first café's number nor a token that the server never issued reaches the first café.
    Coins() = 99;
    // The number of the first café is put into the second player's data, and the save must still
    // not land there.
    Accounts().UserGameData()->id = 1;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Accounts().AccountID(), "2");
    Client().AccessToken = "0123456789abcdef";
    EXPECT_FALSE(Save());
    EXPECT_EQ(CoinsOnServer(), 10);
    ExpectCoinsAtNextStart(10);
}

TEST_F(SavingTest, AnOldSaveOnTheServerIsMigratedAndSavedBack) {
    // Sequence 9 beats the local 1, so the old world is the one that gets loaded and migrated from
    // version 21 to 34; its XP of 5 becomes 200 on the way.
    _server.Db().Run("UPDATE players SET save_seq = 9, bucket = ?",
                     {R"({"SaveInformationInstance":{"SaveVersion":21},"InventoryInstance":{"SC":10,"XP":5}})"});
    ExpectCoinsAtNextStart(10);
    EXPECT_EQ(World().SaveVersion(), 34);
    EXPECT_EQ(World().InventoryInstance->XP, 200);
    ASSERT_TRUE(Save());
    const Json bucket = Json::Parse(_server.Db().Row("SELECT bucket FROM players")["bucket"].AsString());
    EXPECT_EQ(bucket["SaveInformationInstance"]["SaveVersion"], Json(34));
}

TEST_F(SavingTest, SavesOneAtATimeAndGivesUpOnOneThatIsStuck) {
    Saves().SaveGame();
    Saves().SaveGame();
    Saves().SaveGame();
    Frames(5);
    // Three calls make two saves, from sequence 1 to 3: those that arrive while one is running are
    // folded into a single one after it.
    EXPECT_EQ(SequenceOnServer(), 3);

    // Tried again three times, the save then waits for a player who does not answer.
    _server.TakeNames();
    _server.Break("POST user", {});
    Saves().SaveGame();
    RunFor(10);
    _server.Mend();
    EXPECT_EQ(std::ranges::count(_server.TakeNames(), "POST user"), 4);
    // The save before is still open and waits for the player, so this call sends nothing, although
    // the server answers again.
    Saves().SaveGame();
    RunFor(6);
    EXPECT_EQ(SequenceOnServer(), 3);
    // By now the open save has waited long enough to be given up, and this call goes through.
    Saves().SaveGame();
    Frames(2);
    EXPECT_GT(SequenceOnServer(), 3);
    EXPECT_EQ(SequenceOnServer(), Accounts().UserGameData()->save_seq);

    const std::int64_t before = SequenceOnServer();
    Saves().StartSaveLoop();
    RunFor(61);
    // The loop saves about every 30 seconds: twice in 61.
    EXPECT_EQ(SequenceOnServer(), before + 2);
    // Data marked as not valid is not saved, so the loop adds nothing more.
    Saves().DataValid() = false;
    RunFor(31);
    EXPECT_EQ(SequenceOnServer(), before + 2);
}

TEST_F(OnlineTest, SavingLocallyUsesThePlainFileAndSendsNothingThatNeedsALogin) {
    Launch(true);
    ASSERT_TRUE(Load());
    Coins() = 10;
    Client().InitialiseHCBalance("GameStart", 20, {});
    Client().LogError({});
    ASSERT_TRUE(Save());
    EXPECT_THAT(_server.TakeNames(), ElementsAre());

    const std::filesystem::path file = _dataFolder.Path / "WorldInstance.json";
    // Blocks the name under which the save is first written; the finished file keeps its 10 coins.
    std::filesystem::create_directory(file.string() + ".tmp");
    Coins() = 11;
    Saves().SaveGame();
    Frames(2);
    EXPECT_EQ(TimesLogged("Saved Data at"), 0);
    Launch(true);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Coins(), 10);

    Files::Write(_dataFolder.Path / "cut", "{");
    std::filesystem::rename(_dataFolder.Path / "cut", file);
    ASSERT_TRUE(Load());
    // Load still runs its continuation for a file it cannot read; the failure shows in this flag,
    // which a caller has to check.
    EXPECT_FALSE(Saves().DataValid());
}

TEST_F(OnlineTest, ErasingALocalCafeRemovesItsSaveForGoodOrSaysItCannot) {
    Launch(true);
    ASSERT_TRUE(Load());
    Coins() = 10;
    ASSERT_TRUE(Save());
    const std::filesystem::path file = _dataFolder.Path / "WorldInstance.json";
    const auto erases = [this] { return Completes([](Callback<> done) { Saves().EraseData(done, {}); }); };

    // A save that cannot be removed is reported as such, and the café plays and saves on.
    std::filesystem::rename(file, _dataFolder.Path / "kept");
    // A folder with something in it cannot be removed like a file, so the erasure fails at the
    // disk.
    std::filesystem::create_directories(file / "stuck");
    EXPECT_FALSE(erases());
    EXPECT_TRUE(Saves().DataValid());
    std::filesystem::remove_all(file);
    std::filesystem::rename(_dataFolder.Path / "kept", file);

    // Erased, the café is gone from the disk, and neither the save loop nor a pause brings it back.
    Saves().StartSaveLoop();
    EXPECT_TRUE(erases());
    EXPECT_FALSE(Files::Exists(file));
    Saves().SaveGame();
    RunFor(61);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_THAT(_server.TakeNames(), ElementsAre());
    Launch(true);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace Purrlane
