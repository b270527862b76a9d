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
    EXPECT_EQ(Preferences::GetInt("Name", 4), 4);

    RestartEngine();
    Files::Write(_dataFolder.Path / "preferences.json", "[1,");
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    Application::Requests::Get().OnUrlOpened.Subscribe(&_owner, [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "https://cafe.invalid/"}) Application::OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://cafe.invalid/"));
}

TEST_F(ApplicationTest, ADataFolderHasOneUserAtATime) {
    std::optional<FolderLock> first(_dataFolder.Path);
    EXPECT_THROW(FolderLock{_dataFolder.Path}, FileError);
    first.reset();
    EXPECT_NO_THROW(FolderLock{_dataFolder.Path});
}

}  // namespace
}  // namespace Engine
