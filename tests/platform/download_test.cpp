/*
 * Runs the download of data tables against the test server and checks which files are requested
 * and which table the game ends up reading. Tables are published on the server, fetched by Play()
 * or Download(), and then loaded through the DataManager, which falls back to the built-in tables.
 * The names of requests pile up on the server until TakeNames() empties them, so a test clears
 * them before the download it wants to look at.
 */
#include "engine/core/assets.h"
#include "engine/core/crypto.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/dlc_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/online_test.h"
#include "server/data_files.h"

namespace Purrlane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DownloadTest : public OnlineTest {
protected:
    void PublishCat(const std::string& id) {
        Backend::DataFiles::Publish(_server.Db(), "CatInfoData", R"({"Items":[{"ID":")" + id + R"("}]})");
    }
    static std::string FirstCat() {
        Get<DataManager>().LoadDataBlobs();
        return Get<DataManager>().CatsDB.Items.at(0)->ID;
    }
    // Builds a file as the game expects it: a question mark, the 16-character vector, another
    // question mark, and the Base64 of the AES ciphertext. The key comes from the same
    // platform.json that the game ships with, so these bodies decipher properly and fail only for
    // what is inside them.
    static std::string Enciphered(const std::string& text) {
        const std::string vector(16, 'v');
        const std::string key = Assets::ReadJson("platform.json")["DataKey"].AsString();
        return "?" + vector + "?" + Crypto::ToBase64(*Crypto::AesEncrypt(text, key, vector));
    }
};

TEST_F(DownloadTest, FetchesWhatHasChangedAndTheGameReadsIt) {
    Launch();
    const std::string builtIn = FirstCat();
    PublishCat("CAT_901");
    Backend::DataFiles::Publish(_server.Db(), "English",
                                R"({"Items":[{"Key":"HELLO","String":"Mrrp"},{"Key":"HELLO","String":"Hiss"}]})");
    ASSERT_TRUE(Play());
    EXPECT_EQ(FirstCat(), "CAT_901");
    // Each run of the game has a DataManager of its own.
    const auto texts = [] {
        Get<DataManager>().LoadDLCStringsIfExistsInManifest();
        return Get<DataManager>().LocalisedStringsFallback;
    };
    // The key is listed twice, and the first entry wins.
    EXPECT_EQ(texts()["HELLO"], "Mrrp");
    // The downloaded strings replace the built-in ones as a whole; they are not merged with them.
    EXPECT_FALSE(texts().contains("CAT_003_NAME"));

    PublishCat("CAT_902");
    _server.TakeNames();
    // A stop cannot catch a fetch in flight: the download lands all the same.
    ASSERT_TRUE(Completes([](Callback<> done) {
        Get<DLCManager>().RetrieveManifestAndRequiredDLC(false, done);
        Get<DLCManager>().StopDLCDownload();
    }));
    // Only the cats have changed since the last download, so English is not requested again.
    // Passing true below fetches both files although neither has changed.
    EXPECT_THAT(_server.TakeNames(), ElementsAre("GET _manifest.json", "GET CatInfoData.json"));
    ASSERT_TRUE(Download(true));
    EXPECT_THAT(_server.TakeNames(), ElementsAre("GET _manifest.json", "GET English.json", "GET CatInfoData.json"));

    // Without a network the new launch has to make do with the files fetched earlier.
    _host.IsNetworkReachable = false;
    ASSERT_TRUE(Play());
    EXPECT_EQ(FirstCat(), "CAT_902");

    // A download that cannot be read, or that holds no table, gives way to the built-in one, and the run goes on.
    const std::string damages[] = {"damaged", Enciphered("{oops"), Enciphered(R"({"Rows":[]})")};
    for (const std::string& damage : damages) {
        Files::Write(_dataFolder.Path / "CatInfoData.json", damage);
        Files::Write(_dataFolder.Path / "English.json", damage);
        // The counts taken here make at(lines) the first line logged in this round. The failure is
        // an ordinary log line that starts with Error, and adds no warning.
        const std::size_t lines = Logged(LogType::Log).size(), warnings = Logged(LogType::Warning).size();
        EXPECT_EQ(FirstCat(), builtIn);
        EXPECT_EQ(texts()["CAT_003_NAME"], "Crumpet");
        EXPECT_THAT(Logged(LogType::Log).at(lines), AllOf(StartsWith("Error"), HasSubstr("CatInfoData"))) << damage;
        EXPECT_EQ(Logged(LogType::Warning).size(), warnings);
    }
}

TEST_F(DownloadTest, ABadDownloadLeavesTheGoodCopyIsTriedAgainAndThenOffersToFetchEverything) {
    PublishCat("CAT_901");
    ASSERT_TRUE(Play());
    PublishCat("CAT_902");
    std::vector<bool> failures;
    DLCManager& downloads = Get<DLCManager>();
    // One handler serves both events: a failed file carries an Item and is noted as true, a failed
    // manifest carries none and is noted as false.
    for (auto* event : {&downloads.OnRetrieveManifestError, &downloads.OnRetrieveFileError}) {
        event->Subscribe(&_owner, [&](const auto& failure) { failures.push_back(failure.Item.has_value()); });
    }
    std::vector<RemoteErrorWithActionEventArgs> dialogues;
    Get<RemoteErrorHandler>().OnErrorWithAction.Subscribe(&_owner,
                                                          [&](const auto& shown) { dialogues.push_back(shown); });

    const auto listing = [](const char* file, const char* type) {
        return Enciphered(Format(R"({{"Items":[{{"file":"{0}","type":"{1}"}}]}})", file, type));
    };
    // A manifest must be refused if an entry's file or type leads out of the data folder, or if it
    // names the file in which the account is kept. The last case is a well-formed table that is
    // not the published one, and it must be refused too.
    const std::pair<std::string, std::string> cases[] = {
        {"_manifest", "short"},
        {"_manifest", Enciphered("{}")},
        {"_manifest", listing("../escape", "json")},
        {"_manifest", listing("Cats", "json/../../x")},
        {"_manifest", listing("PlayerAccountInstance", "json")},
        {"CatInfoData", "<html>This is not the file that you asked for</html>"},
        {"CatInfoData", Enciphered(R"({"Items":[{"ID":"CAT_666"}]})")}};
    for (const auto& [file, body] : cases) {
        SCOPED_TRACE(body);
        failures.clear();
        dialogues.clear();
        _server.Break("GET " + file + ".json", {200, body});
        EXPECT_FALSE(Download());
        _server.Mend();
        // Four reports and then one dialogue: the download gives up after its fourth failure.
        EXPECT_THAT(failures,
                    ElementsAre(file != "_manifest", file != "_manifest", file != "_manifest", file != "_manifest"));
        ASSERT_EQ(dialogues.size(), 1u);
        EXPECT_EQ(dialogues[0].ErrorTitle, "Retry Update");
        EXPECT_EQ(FirstCat(), "CAT_901");
    }

    _server.TakeNames();
    // Only the dialogue of the last case is left in the list, and the server is mended by now, so
    // its action can succeed.
    dialogues[0].OnHandledAction();
    Frames(4);
    EXPECT_THAT(_server.TakeNames(), ElementsAre("GET _manifest.json", "GET CatInfoData.json"));
    EXPECT_EQ(FirstCat(), "CAT_902");
}

}  // namespace
}  // namespace Purrlane
