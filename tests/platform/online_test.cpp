/*
 * Starts the game's services against a tapped server and turns their calls with continuations into
 * steps that return true or false. Settings, download, login, load and save go through Completes,
 * which runs frames until the continuation fires or a short limit passes, so false means failure
 * and silence alike. Play chains the first four in that order and stops at the first that fails.
 */
#include "platform/online_test.h"

#include "device/credential_store.h"
#include "engine/core/strings.h"
#include "foundation/data/dlc_manager.h"
#include "platform/accounts/platform_settings_manager.h"

namespace Purrlane {

OnlineTest::~OnlineTest() {
    for (const std::string& token : _server.Tokens()) EXPECT_EQ(TimesLogged(token), 0) << "A token is in the log";
}

void OnlineTest::Launch(bool saveLocally) {
    RestartEngine();
    StartProject({.ServerUrl = _server.Url(), .SaveLocally = saveLocally});
}

bool OnlineTest::Play() {
    Launch();
    const auto known = AccountFile::Load(Get<ICredentialStore>());
    const auto account = known ? known : std::make_shared<AccountInformationInstance>();
    if (!FetchSettings() || !Download() || !LogIn(account) || !Load()) return false;
    // Written after the whole start has worked, so a failed one leaves the earlier account file as
    // it was.
    AccountFile::Save(*account, Get<ICredentialStore>());
    return true;
}

bool OnlineTest::Completes(const std::function<void(Callback<>)>& start) {
    // Shared with the continuation, which may still run after this method has given up and
    // returned.
    const auto isDone = std::make_shared<bool>();
    start({&_owner, [isDone] { *isDone = true; }});
    return RunUntil([isDone] { return *isDone; }, 0.5f);
}

bool OnlineTest::FetchSettings() {
    return Completes([this](Callback<> done) {
        Client().GetSettings({&_owner, [done](const Lumaro::JsonData& answer) {
                                  // An answer that cannot be used does not call done, so the step
                                  // ends as false at the limit.
                                  if (Get<PlatformSettingsManager>().ReadSettings(answer)) done();
                              }});
    });
}

bool OnlineTest::Download(bool forceAll) {
    return Completes([=](Callback<> done) { Get<DLCManager>().RetrieveManifestAndRequiredDLC(forceAll, done); });
}

bool OnlineTest::LogIn(std::shared_ptr<AccountInformationInstance> account) {
    return Completes([=](Callback<> done) { Accounts().Login(account, done); });
}

bool OnlineTest::Load() {
    return Completes([](Callback<> done) { Saves().LoadGame(done); });
}

bool OnlineTest::Save() {
    return Completes([](Callback<> done) { Saves().SaveGame(done); });
}

void OnlineTest::Reconnect() {
    _host.IsNetworkReachable = true;
    // Past the time for which the client stays offline after a failure, so the check below may try
    // the server again.
    _host.Advance(31);
    Client().CheckConnectionStatus();
    Frames(5);
    EXPECT_TRUE(Client().IsOnline());
}

std::int64_t OnlineTest::CoinsOnServer() {
    const Json bucket = _server.Db().Row("SELECT bucket FROM players")["bucket"];
    return bucket.IsNull() ? -1 : Json::Parse(bucket.AsString())["InventoryInstance"]["SC"].AsInt64();
}

std::int64_t OnlineTest::SequenceOnServer() {
    return _server.Db().Row("SELECT save_seq FROM players")["save_seq"].AsInt64();
}

int OnlineTest::TimesLogged(std::string_view part) {
    int times = 0;
    for (const LogType type : EnumValues<LogType>()) {
        // Adds 0 or 1 for each line, so a line that holds the part twice counts once.
        for (const std::string& line : Logged(type)) times += Strings::Contains(line, part);
    }
    return times;
}

}  // namespace Purrlane
