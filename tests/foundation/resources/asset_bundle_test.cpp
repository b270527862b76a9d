/*
 * Checks how AssetBundleManager finds, shares, downloads and unloads bundles. A manifest has to be
 * registered before a bundle can be found; the tests take it from the streaming assets or from a
 * small HTTP server on a thread of their own. Requests are answered through callbacks while frames
 * pass, and Note turns each answer into a text in _notes, so a test can compare what came back
 * and, where it matters, in which order.
 */
#include <httplib.h>

#include <thread>

#include "engine/core/assets.h"
#include "foundation/resources/bulk_loaders.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using testing::ElementsAre;

class AssetBundleTest : public EngineTest {
protected:
    // Runs the registration to its end before the test goes on. A failed ASSERT leaves just this
    // helper, not the calling test, so the tests with a server still get to join their thread.
    void Register(Routine registration) {
        const RoutineHandle handle = _owner.StartRoutine(std::move(registration));
        ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }));
    }
    Callback<SpritePtr> Note() {
        // A null sprite becomes "none", so requests that found nothing are counted as answered
        // too.
        return {&_owner, [this](const SpritePtr& sprite) { _notes.push_back(sprite ? sprite->Name : "none"); }};
    }

    AssetBundleManager _bundles;
    std::vector<std::string> _notes;
};

TEST_F(AssetBundleTest, RequestsWaitForTheManifestAndShareOneLoad) {
    bool isIdle = false;
    _bundles.OnAssetLoading.Subscribe(&_owner, [&](bool isDone) { isIdle = isDone; });
    // Started but not waited for: the four requests below arrive before the manifest is there and
    // have to be held back.
    _owner.StartRoutine(_bundles.RegisterBundleManifestFromStreamingAssets());
    _bundles.GetSpriteFromAtlasAsync("CURRENCIES", "Currencies", "Heart", Note());
    _bundles.GetAssetFromBundleAsync<Sprite>("currencies", "Token", Note());
    // "Currencies" is the name of the atlas in this bundle, not of a sprite, so the answer is
    // "none", as it is for the unknown bundle after it.
    _bundles.GetAssetFromBundleAsync<Sprite>("Currencies", "Currencies", Note());
    _bundles.GetAssetFromBundleAsync<Sprite>("Nowhere", "Heart", Note());
    EXPECT_FALSE(isIdle);
    Frames(10);
    EXPECT_THAT(_notes, testing::UnorderedElementsAre("Heart", "Token", "none", "none"));
    // Three requests named this bundle, in different cases, and it was loaded once.
    EXPECT_THAT(Logged(LogType::Log), testing::Contains("AssetBundle loaded: currencies").Times(1));
    EXPECT_TRUE(isIdle);
    EXPECT_FALSE(_bundles.IsBundleLoaded("Items"));
    EXPECT_EQ(_bundles.GetSpriteFromAtlas("Currencies", "Currencies", "Heart"), Sprite::Find("Currencies/Heart"));

    // Loading another scene unloads the bundle.
    LoadScene("{}");
    EXPECT_FALSE(_bundles.IsBundleLoaded("Currencies"));
}

TEST_F(AssetBundleTest, BulkLoadsKeepTheirOrderAndAlwaysEnd) {
    Register(_bundles.RegisterBundleManifestFromStreamingAssets());
    const Callback<> done(&_owner, [this] { _notes.emplace_back("done"); });
    AssetBundleBulkLoader<Sprite> assets(_bundles);
    // Both items bring the same done, yet it is heard once, after the last of them.
    assets.AddItem("Traits", "Trait_0", Note(), done);
    assets.AddItem("Currencies", "Heart", Note(), done);
    assets.LoadAllItems();
    Frames(10);
    // The exchange empties _notes for the loop below.
    EXPECT_THAT(std::exchange(_notes, {}), ElementsAre("Trait_0", "Heart", "done"));

    // The second atlas does not exist: its sprites come back as "none", but done is still called,
    // so a caller waiting for it is not stuck.
    for (const char* atlas : {"Traits", "Missing"}) {
        SpriteAtlasBulkLoader sprites(_bundles, "Traits", atlas);
        sprites.AddLoadItem("Trait_1", Note());
        sprites.LoadAllItems(done);
        // Added after loading began, and still answered, though after done.
        sprites.AddLoadItem("Trait_2", Note());
        Frames(10);
        EXPECT_FALSE(_bundles.IsBundleLoaded("Traits"));
    }
    EXPECT_THAT(_notes, ElementsAre("Trait_1", "done", "Trait_2", "none", "done", "none"));
}

TEST_F(AssetBundleTest, DownloadsAreKeptAndFailuresReported) {
    httplib::Server server;
    server.set_mount_point("/", Assets::PathOf("bundles"));
    // Binding to a free port here makes the address known before the serving thread starts.
    const std::string url = Format("http://127.0.0.1:{0}/", server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    Register(_bundles.RegisterBundleManifestFromUrl(url + "[BUILD_TARGET]", false, {}, true));
    _bundles.GetAssetFromBundleAsync<Sprite>("Traits", "Trait_0", Note());
    Frames(20);
    // The thread uses the local server by reference and must be joined before either goes out of
    // scope; destroying a joinable std::thread ends the program.
    server.stop();
    serving.join();

    // With the server gone and the memory emptied, Traits can come just from the copy kept on
    // disk. Items was never fetched, so it fails and reports twice: its address, then "Bundle".
    _bundles.UnloadAllAssetBundles(true);
    _bundles.OnDownloadFailure.Subscribe(&_owner,
                                         [this](auto&&, const std::string& detail) { _notes.push_back(detail); });
    for (const char* bundle : {"Traits", "Items"}) {
        _bundles.LoadAssetBundle(bundle);
        Frames(10);
    }
    EXPECT_THAT(_notes, ElementsAre("Trait_0", url + "items", "Bundle"));
    // More than one pixel wide: the page's picture was kept as well, not just the index.
    EXPECT_GT(_bundles.GetAssetFromBundle<SpriteAtlas>("Traits", "Traits")->Pages.at(0)->Read().Width(), 1);
}

// The manifest and the indexes come from a server, so the names in them must not choose where files go.
TEST_F(AssetBundleTest, NamesFromTheServerStayInsideTheCache) {
    httplib::Server server;
    // Answers every request by its path. One name leads upwards in the manifest itself, the other
    // in the index of a bundle with an ordinary name. The check for .png has to come before the
    // one for "pages", or a picture requested under that bundle would be answered with an index.
    server.Get(".*", [](const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        const char* body =
            path.ends_with("Android")
                ? R"({"bundles": [{"name": "../../outside", "hash": "a"}, {"name": "pages", "hash": "b"}]})"
            : path.ends_with(".png")                  ? "not a picture"
            : path.find("pages") != std::string::npos ? R"({"pages": [{"file": "../../escaped.png"}]})"
                                                      : R"({"pages": [{"file": "0.png"}]})";
        response.set_content(body, "application/json");
    });
    const std::string url = Format("http://127.0.0.1:{0}/", server.bind_to_any_port("127.0.0.1"));
    std::thread serving([&] { server.listen_after_bind(); });
    Register(_bundles.RegisterBundleManifestFromUrl(url + "[BUILD_TARGET]", false, {}, true));
    _bundles.GetAssetFromBundleAsync<Sprite>("../../outside", "Trait_0", Note());
    _bundles.GetAssetFromBundleAsync<Sprite>("pages", "Trait_0", Note());
    Frames(20);
    server.stop();
    serving.join();

    // Both requests are answered, so a refused name does not leave its caller waiting.
    EXPECT_THAT(_notes, ElementsAre("none", "none"));
    // Two steps up may end inside or outside the data folder, depending on how deep the cache
    // lies, so the folder is searched first and the places above it afterwards.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_dataFolder.Path)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name == "outside" || name == "escaped.png") << entry.path();
    }
    const auto above = _dataFolder.Path.parent_path();
    for (const auto& path : {above / "outside", above / "escaped.png", above.parent_path() / "escaped.png"})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace Quillmoor
