/*
 * Runs a real LocalServer on a data folder of its own and talks to it over HTTP, checking the
 * replies and also the bytes left on disk. LogIn trades a user id for a token, and the later calls
 * carry that token through Ask, which expects status 200, or Send, which hands back the raw
 * response. What the server keeps lives in the folder, so a test can destroy the server and build
 * another on the same folder. Several tests also open the database directly while the server runs,
 * to plant mail, a trigger or a data file.
 */
#include <httplib.h>

#include "engine/core/strings.h"
#include "server/data_files.h"
#include "server/local_server.h"
#include "server/post_office.h"
#include "server/schema.h"
#include "support/engine_test.h"

namespace Backend {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerTest : public EngineTest {
protected:
    /// A GET, or with a body a POST.
    httplib::Response Send(const std::string& route, const std::string& token, const std::string& body = {}) {
        // Each request gets its own client, so nothing but the token and the fixed device id links
        // one call to the next.
        httplib::Client client(_server->Url());
        const std::string path = route.starts_with('/') ? route : "/purrlane/api/" + route;
        const httplib::Headers headers = {{"device-id", "device"}, {"Authorization", "Bearer " + token}};
        const auto result =
            body.empty() ? client.Get(path, headers) : client.Post(path, headers, body, "application/json");
        // When no connection was made, the default response has a status of -1, so the caller's
        // check fails instead of the test reading through an empty result.
        return result ? *result : httplib::Response();
    }
    Json Ask(const std::string& route, const std::string& token, const std::string& body = {}) {
        const auto response = Send(route, token, body);
        // EXPECT rather than ASSERT, because ASSERT works only in functions returning void. The
        // body is parsed even after a wrong status.
        EXPECT_EQ(response.status, 200) << route;
        return Json::Parse(response.body);
    }
    std::string LogIn(const std::string& id, int type = 6) {
        return Ask("loginNative", "", Json::Object({{"userId", id}, {"socialType", type}}).ToString())["access_token"]
            .AsString();
    }
    static std::string Save(int gameId, int sequence, const std::string& bucket) {
        // Doubled braces print as single ones, and the bucket goes in unquoted, so it must itself
        // be JSON text. Save(1, 7, "{}") gives
        // {"userGame":{"id":1,"save_seq":7},"userGameBucket":{}}.
        return Format(R"({{"userGame":{{"id":{0},"save_seq":{1}}},"userGameBucket":{2}}})", gameId, sequence, bucket);
    }
    std::string BucketOf(const std::string& token) { return Ask("user", token)["userGameBucket"].ToString(); }
    std::string AllStoredBytes() {
        std::string bytes;
        // Reads every file directly in the folder, not just the database, so text left in a side
        // file counts too.
        for (const auto& file : std::filesystem::directory_iterator(_dataFolder.Path)) bytes += *Files::Read(file);
        return bytes;
    }

    std::optional<LocalServer> _server{ServerOptions{_dataFolder.Path}};
};

TEST_F(ServerTest, KeepsASaveExactlyAcrossARestartAndNoTokenInTheClear) {
    const std::string token = LogIn("Robert'); DROP TABLE players;--");
    // Both large integers are odd and beyond 2^53, so a parser that passed them through a double
    // would change their digits.
    const std::string world = R"({"Date":5250933970427387905,"Early":-8584986789675857649,"X":0.1,"Name":"Café"})";
    EXPECT_EQ(BucketOf(token), "null");
    EXPECT_EQ(Ask("user", token, Save(1, 7, world))["userGame"]["save_seq"], Json(7));
    // Repeats sequence 7 without a bucket: the flag must be taken over while the stored bucket
    // stays as it was.
    Ask("user", token, R"({"userGame":{"save_seq":7,"gdpr_acceptance":true}})");

    // emplace destroys the running server before it builds the next, so the two never hold the
    // folder together.
    _server.emplace(ServerOptions{_dataFolder.Path});
    _host.Advance(3600);

    EXPECT_EQ(BucketOf(token), world);
    EXPECT_TRUE(Ask("user", token)["userGame"]["gdpr_acceptance"].AsBool());
    EXPECT_EQ(Ask("settings", "")["time"].AsInt64(), DateTime(2027, 3, 10, 13).ToUnixSeconds());
    // The token still worked after the restart, so the server recognises it without having stored
    // its text.
    EXPECT_THAT(AllStoredBytes(), Not(HasSubstr(token)));
}

TEST_F(ServerTest, EveryProtectedRouteRefusesATokenThatItDidNotIssue) {
    const std::string token = LogIn("ada");
    // No token, one lacking its first character, and one with a character too many.
    for (const std::string& wrong : {std::string(), token.substr(1), token + "0"}) {
        for (const char* route : {"user", "mailbox", "account/delete-personal-data"}) {
            EXPECT_EQ(Send(route, wrong).status, 401) << route;
        }
        for (const char* route : {"user", "log", "hc/initialise", "hc/earn", "hc/spend", "subscribe", "account/add"}) {
            // With a good token, "{}" sent to user is a 400, so the 401 here shows that the token
            // is judged before the body.
            EXPECT_EQ(Send(route, wrong, "{}").status, 401) << route;
        }
    }
}

TEST_F(ServerTest, AnotherPlayersTokenReachesNothingOfMine) {
    const std::string mine = LogIn("ada"), theirs = LogIn("eve");
    Ask("user", mine, Save(1, 1, R"({"Cats":3})"));
    Database db = OpenDatabase(_dataFolder.Path);
    // Ada logged in first and so has id 1; Eve has 2.
    PostOffice::SendSupportMail(db, 1, "For Ada", "HC", 5);

    EXPECT_EQ(BucketOf(theirs), "null");
    EXPECT_EQ(Ask("mailbox", theirs)["mailItems"].ToString(), "[]");
    // Eve's body names game 1, but the reply carries id 2: the token decides whose game is
    // written, not the id in the body.
    EXPECT_EQ(Ask("user", theirs, Save(1, 9, R"({"Cats":0})"))["userGame"]["id"], Json(2));
    Ask("user", theirs, R"({"platformTasks":{"mailItemRead":[{"mail_item_id":1}]}})");
    EXPECT_EQ(Ask("account/add", theirs, R"({"user_id":"ada","account_type":2,"account_id":"x"})").ToString(),
              R"({"errors":[12]})");
    Ask("account/delete-personal-data", theirs);

    EXPECT_EQ(BucketOf(mine), R"({"Cats":3})");
    EXPECT_EQ(Ask("mailbox", mine)["mailItems"].AsArray().size(), 1u);
}

TEST_F(ServerTest, RefusesMalformedAndOversizedBodiesWithoutAChange) {
    const std::string token = LogIn("ada");
    Ask("user", token, Save(1, 1, R"({"Cats":3})"));
    // Unfinished JSON, wrong shapes, a negative sequence, a bucket that is text, and bad login
    // fields. The 100,000 open brackets must come back as a 400 too, not exhaust the stack of a
    // recursive parser.
    const std::pair<const char*, std::string> cases[] = {
        {"user", R"({"userGame":{"save_seq":2},"userGameBucket":{"Cats")"},
        {"user", "[]"},
        {"user", "{}"},
        {"user", std::string(100'000, '[')},
        {"user", Save(1, -1, "{}")},
        {"user", Save(1, 2, R"("text")")},
        {"hc/earn", R"({"amount":"many"})"},
        {"loginNative", R"({"userId":"","socialType":6})"},
        {"loginNative", R"({"userId":"ada","socialType":0})"}};
    for (const auto& [route, body] : cases) {
        const auto response = Send(route, token, body);
        EXPECT_EQ(response.status, 400) << body.substr(0, 60);
        EXPECT_NE(response.body, "");
    }
    // The save in front is valid and spaces may follow JSON, so the 8,388,608 extra bytes alone
    // bring the 413.
    EXPECT_EQ(Send("user", token, Save(1, 2, "{}") + std::string(8 << 20, ' ')).status, 413);
    const httplib::Headers compressed = {{"Content-Encoding", "gzip"}};
    // Uses a client directly, since Send would turn an empty body into a GET. No token goes along,
    // yet the answer is 411 and not 401.
    EXPECT_EQ(httplib::Client(_server->Url()).Post("/purrlane/api/log", compressed, "", "application/json")->status,
              411);
    EXPECT_EQ(BucketOf(token), R"({"Cats":3})");
}

TEST_F(ServerTest, DoesNotAcknowledgeASaveThatItCouldNotStore) {
    const std::string token = LogIn("ada");
    // The trigger is stored in the database file, so it also acts on the server's own connection.
    // It comes after the login, whose row must already exist for the save to fail as an update.
    OpenDatabase(_dataFolder.Path)
        .RunScript("CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT raise(ABORT, 'disk full'); END");
    const auto response = Send("user", token, Save(1, 1, "{}"));
    EXPECT_EQ(response.status, 500);
    EXPECT_NE(response.body, "");
    EXPECT_EQ(BucketOf(token), "null");
}

// Cut short or overwritten at its start, the database is refused as it stands; the game's own server keeps it aside,
// byte for byte, and starts afresh, where the same account finds the same user id.
TEST_F(ServerTest, ADamagedDatabaseIsRefusedOrSetAsideWhole) {
    const std::string token = LogIn("ada");
    const Json user = Ask("user", token)["user"]["id"];
    Ask("user", token, Save(1, 4, R"({"Cat":"Mochi"})"));
    // The server has to let go of the file before the test reads and rewrites it.
    _server.reset();
    const std::filesystem::path file = _dataFolder.Path / DatabaseFileName;
    const std::string sound = *Files::Read(file);
    ASSERT_GT(sound.size(), 8u * 4096);
    std::string garbled = sound;
    // Overwrites the first 4096 bytes, where SQLite keeps its header, with a fixed pattern, so
    // each run damages the file alike.
    for (std::size_t i = 0; i < 4096; ++i) garbled[i] = static_cast<char>(i * 37 + 11);

    int setAside = 0;
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), garbled}) {
        Files::Write(file, damaged);
        EXPECT_THROW(LocalServer(ServerOptions{_dataFolder.Path}), DamagedDatabaseError);
        EXPECT_THROW(OpenDatabase(_dataFolder.Path), DamagedDatabaseError);
        // A refusal must leave the damaged file untouched, byte for byte.
        EXPECT_EQ(Files::Read(file), damaged);

        _server.emplace(ServerOptions{.Folder = _dataFolder.Path, .SetsAsideDamagedDatabase = true});
        const auto aside = _dataFolder.Path / Format("server.damaged-{0}.sqlite3", ++setAside);
        EXPECT_EQ(_server->SetAsideDatabase(), aside);
        EXPECT_EQ(Files::Read(aside), damaged);
        const std::string fresh = LogIn("ada");
        EXPECT_EQ(Ask("user", fresh)["user"]["id"], user);
        EXPECT_EQ(BucketOf(fresh), "null");
        // Frees the file for the next round, which writes its damage over the fresh database. The
        // first file set aside remains, so the second gets number 2.
        _server.reset();
    }
    // The database left by the last round is sound, so the same option now sets nothing aside and
    // the path is empty.
    _server.emplace(ServerOptions{.Folder = _dataFolder.Path, .SetsAsideDamagedDatabase = true});
    EXPECT_EQ(_server->SetAsideDatabase(), "");
}

TEST_F(ServerTest, ErasingLeavesNothingPersonalOnTheDiskAndDropsWhatComesLater) {
    const std::string token = LogIn("whiskers-guest");
    // Leaves the same word through five routes. It runs once before the erasure and once after it
    // with the old token, when each call must still answer 200 though nothing is kept.
    const auto sendEverything = [&] {
        Ask("user", token, Save(1, 1, R"({"Cat":"whiskers"})"));
        Ask("log", token, R"({"msg":"whiskers"})");
        Ask("hc/earn", token, R"({"source":"whiskers","amount":1})");
        Ask("subscribe", token, R"({"email":"whiskers@example.invalid"})");
        Ask("account/add", token, R"({"user_id":"whiskers-guest","account_type":2,"account_id":"whiskers"})");
    };
    sendEverything();
    const Json before = Ask("user", token)["user"]["id"];
    // Without this check the later search could pass merely because the word had never reached the
    // disk.
    ASSERT_THAT(AllStoredBytes(), HasSubstr("whiskers"));

    Ask("account/delete-personal-data", token);
    sendEverything();

    // Searches raw bytes, so a deleted row whose content lingered in a free page of the database
    // would fail here.
    EXPECT_FALSE(Strings::Contains(AllStoredBytes(), "whiskers"));
    EXPECT_EQ(Ask("user/findByDeviceId", "")["users"].ToString(), "[]");
    EXPECT_NE(Ask("user", LogIn("whiskers-guest"))["user"]["id"], before);
}

TEST_F(ServerTest, ServesItsPagesAndNothingElse) {
    for (const std::string page : {"terms", "privacy", "help", "update", "community"}) {
        EXPECT_THAT(Send("/pages/" + page, "").body, HasSubstr("<h1>")) << page;
    }
    for (const char* path : {"/pages/../platform.json", "/pages/_frame", "/pages/none", "/data/current/none.json",
                             "/data/current/../../server.sqlite3", "/purrlane/api/maintenance"}) {
        EXPECT_EQ(Send(path, "").status, 404) << path;
    }
    Database db = OpenDatabase(_dataFolder.Path);
    EXPECT_THROW(DataFiles::Publish(db, "../Cats", R"({"Items":[]})"), std::invalid_argument);
    EXPECT_THROW(DataFiles::Publish(db, "Cats", "{}"), std::invalid_argument);
    // The fixture's server already holds this port, so a second one must throw rather than start.
    EXPECT_THROW(LocalServer({_dataFolder.Path, _server->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace Backend
