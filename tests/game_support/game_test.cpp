#include "game_support/game_test.h"

#include "engine/scene/scene_files.h"
#include "foundation/data/data_manager.h"
#include "platform/accounts/account_information_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/user_records.h"
#include "shell/app/global_installer.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

void GameTest::StartProject(const GameOptions& options) {
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([options](Container& container) { InstallProjectBindings(container, options); }, "Empty");
    Get<DataManager>().LoadDataBlobs();
}

void GameTest::SignInLocally() {
    auto account = std::make_shared<AccountInformationInstance>();
    account->GameUserData = std::make_shared<Lumaro::UserGame>();
    Get<PlayerAccountManager>().AccountInformation = account;
}

bool GameTest::OpenCafe(float maxSeconds) {
    Scenes::LoadNow("MainScene");
    return RunUntil([] { return Cafe<StartableManager>().IsGameStarted() && !Cafe<LoadingScreenUI>().IsShowing; },
                    maxSeconds);
}

}  // namespace Purrlane
