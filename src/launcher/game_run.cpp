#include "launcher/game_run.h"

#include "engine/core/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "launcher/cafe_direct_start.h"
#include "shell/app/global_installer.h"

namespace Purrlane {

GameRun::GameRun(const LaunchFlags& flags) : _lock(Engine::Host::Current().DataFolder) {
    if (!Engine::SceneFiles::Exists(flags.Scene)) throw std::runtime_error("there is no scene " + flags.Scene);
    GameOptions options = flags.Game;
    if (options.ServerUrl.empty()) {
        options.ServerUrl = _server.emplace(Backend::ServerOptions{Engine::Host::Current().DataFolder}).Url();
    }
    const auto install = [options](Engine::Container& container) { InstallProjectBindings(container, options); };
    const bool isCafe = flags.Scene == CafeDirectStart::CafeSceneName;
    Engine::Scenes::StartProject(install, isCafe ? CafeDirectStart::SceneName : flags.Scene);
}

}  // namespace Purrlane
