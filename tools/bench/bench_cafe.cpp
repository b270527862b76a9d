/*
 * Writes the given world as the save in a temporary folder, launches the game on it and steps
 * frames until the terms are accepted and the main scene is in play.
 */
#include "bench_cafe.h"

#include <cstdlib>

#include "engine/core/runtime.h"
#include "platform/accounts/privacy_dialogues.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

using namespace Engine;

namespace {

/// The morning after the late world's last day, as the playtests that load it start.
const DateTime LateMorning(2026, 4, 9, 9);

}  // namespace

BenchCafe::BenchCafe(const std::string& world, int width, int height)
    : _host({.DataFolder = _folder.Path, .Seed = 1, .VirtualNow = LateMorning}) {
    _host.ScreenWidth = width;
    _host.ScreenHeight = height;
    // The save must be in place before the run starts, or the game would not find this world.
    Files::Write(_folder.Path / PersistenceManager::SAVE_FILE_NAME, world);
    LaunchFlags flags;
    flags.DataFolder = _folder.Path;
    flags.Game.SaveLocally = true;
    _run.emplace(flags);
    RunUntil([] {
        const auto privacy = Scenes::FindComponent<ModalDialogueGDPR>();
        return privacy && privacy->GetNode().IsActiveInHierarchy();
    });
    // Once the terms have come in, the player accepts them.
    for (int frame = 0; frame < Runtime::FramesPerSecond; ++frame) Runtime::Current().Frame();
    // Looked up again, as the dialogue may have closed meanwhile or never have come.
    if (const auto privacy = Scenes::FindComponent<ModalDialogueGDPR>()) privacy->SubmitGDPRInfo();
    // The scene's name is tested first, so that Get, which dereferences what it resolves, runs
    // only in the main scene.
    _isOpen = RunUntil([] {
        return Scenes::Active().Name == "MainScene" && Get<StartableManager>().IsGameStarted() &&
               !Get<LoadingScreenUI>().IsShowing;
    });
}

bool BenchCafe::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 30 * Runtime::FramesPerSecond; ++frame) {
        if (condition()) return true;
        Runtime::Current().Frame();
    }
    // The loop tests before each frame, so this last test sees what the final frame changed.
    return condition();
}

std::string LateWorld() {
    const char* chosen = std::getenv("PURRLANE_BENCH_WORLD");
    const std::filesystem::path path =
        chosen ? std::filesystem::path(chosen) : std::filesystem::path(TESTS_FOLDER) / "fixtures" / "late-game.json";
    if (auto world = Files::Read(path)) return *std::move(world);
    throw std::runtime_error("cannot read " + path.string());
}

}  // namespace Purrlane
