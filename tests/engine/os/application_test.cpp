/*
 * Covers what the application keeps and shares outside the game: preferences across restarts and
 * failed writes, links handed to the system, and the lock on the data folder. The fixture's data
 * folder is the common ground, as tests damage or block files in it and then ask the engine again.
 */
#include "engine/os/application.h"

#include "engine/core/folder_lock.h"
#include "engine/os/preferences.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, PreferencesSurviveARestartAndADamagedFile) {
    Preferences::SetFloat("Volume", 0.3f);
    Preferences::SetString("Name", "Miso");
    RestartEngine();
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.3f);
    // The key exists but holds text, so the caller's default comes back.
    EXPECT_EQ(Preferences::GetInt("Name", 4), 4);

    RestartEngine();
    // Written after the restart and before the first question, so that reading the preferences
    // meets the broken file. They then count as empty.
    Files::Write(_dataFolder.Path / "preferences.json", "[1,");
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(ApplicationTest, APreferencesWriteThatFailsIsToldAndTriedAgain) {
    // A folder where the draft file goes makes every write fail, whoever runs the test.
    const auto draft = _dataFolder.Path / "preferences.json.tmp";
    std::filesystem::create_directory(draft);
    Preferences::SetInt("Seen", 1);
    Preferences::Save();
    // The write runs in the background, so its failure is certain only after this wait.
    Files::FinishBackgroundWrites();
    EXPECT_FALSE(Files::Exists(_dataFolder.Path / "preferences.json"));

    std::filesystem::remove(draft);
    Preferences::Save();  // Nothing has changed since, but the last write never landed.
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(testing::HasSubstr("Could not write")));
    const auto written = Files::Read(_dataFolder.Path / "preferences.json");
    ASSERT_TRUE(written);
    EXPECT_EQ(Json::Parse(*written)["Seen"].AsInt(), 1);
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Application::Requests::Get().OnUrlOpened.Subscribe(&_owner, [&](const std::string& url) { opened.push_back(url); });
    // Only the last is passed on: the first names a local file, and the second has no scheme and
    // looks like an option.
    for (const char* url : {"file:///etc/passwd", "--help", "https://cafe.invalid/"}) Application::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://cafe.invalid/"));
}

TEST_F(ApplicationTest, ADataFolderHasOneUserAtATime) {
    std::optional<FolderLock> first(_dataFolder.Path);
    EXPECT_THROW(FolderLock{_dataFolder.Path}, FileError);
    // Giving up the first lock is enough for the folder to be locked again.
    first.reset();
    EXPECT_NO_THROW(FolderLock{_dataFolder.Path});
}

}  // namespace
}  // namespace Engine
