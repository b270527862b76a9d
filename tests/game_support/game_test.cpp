#include "game_support/game_test.h"

#include "engine/scene/scene_files.h"
#include "foundation/data/data_manager.h"
#include "shell/app/global_installer.h"

namespace Purrlane {

void GameTest::StartProject(const GameOptions& options) {
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([options](Container& container) { InstallProjectBindings(container, options); }, "Empty");
    Get<DataManager>().LoadDataBlobs();
}

}  // namespace Purrlane
