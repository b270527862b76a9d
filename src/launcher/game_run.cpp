#include "launcher/game_run.h"

#include "engine/core/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"

namespace Purrlane {

GameRun::GameRun(const LaunchFlags& flags) : _lock(Engine::Host::Current().DataFolder) {
    if (!Engine::SceneFiles::Exists(flags.Scene)) throw std::runtime_error("there is no scene " + flags.Scene);
    // TODO(GlobalInstaller): install the project's bindings, and start in the login scene by default
    Engine::Scenes::StartProject([](Engine::Container&) {}, flags.Scene);
}

}  // namespace Purrlane
