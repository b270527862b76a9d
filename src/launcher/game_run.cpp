#include "launcher/game_run.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "server/database.h"
#include "shell/app/global_installer.h"

namespace Purrlane {

GameRun::GameRun(const LaunchFlags& flags) : _lock(Engine::Host::Current().DataFolder) {
    if (!Engine::SceneFiles::Exists(flags.Scene)) throw std::runtime_error("there is no scene " + flags.Scene);
    GameOptions options = flags.Game;
    if (options.ServerUrl.empty()) StartServer(options);
    const auto install = [options](Engine::Container& container) { InstallProjectBindings(container, options); };
    Engine::Scenes::StartProject(install, flags.Scene);
}

// A data folder that is full or read-only keeps the server from opening its database. The game still starts: a game
// that saves locally plays on, and one that saves to the server finds it out of reach, as without a network. A damaged
// database is set aside for a fresh one, which the café refills from the copy that the game keeps, as a lost one.
void GameRun::StartServer(GameOptions& options) {
    try {
        const Backend::LocalServer& server = _server.emplace(
            Backend::ServerOptions{.Folder = Engine::Host::Current().DataFolder, .SetsAsideDamagedDatabase = true});
        options.ServerUrl = server.Url();
        options.SetAsideServerDatabase = std::make_shared<std::string>(server.SetAsideDatabase().string());
    } catch (const Backend::DatabaseError& error) {
        Engine::Log::Warning("The game's own server cannot start: {0}", error.what());
    }
}

}  // namespace Purrlane
