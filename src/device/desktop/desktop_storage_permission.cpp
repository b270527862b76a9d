/*
 * Answers a permission request in the next frame with what `Grants` says, and counts the requests
 * and the visits to the settings. The callback has to be set before the request that it should
 * hear about.
 */
#include "device/desktop/desktop_storage_permission.h"

#include "engine/core/log.h"
#include "engine/core/task_runner.h"

namespace Purrlane {
namespace {

Engine::Routine AnswerNextFrame(Engine::Callback<bool> onResult, bool granted) {
    co_await Engine::NextFrame();
    onResult(granted);
}

}  // namespace

void DesktopStoragePermission::SetPermissionResultCallback(Engine::Callback<bool> onResult) {
    _onResult = std::move(onResult);
}

void DesktopStoragePermission::RequestPermission(const std::string& permission) {
    ++RequestCount;
    Engine::Log::Info("Permission {0} asked for: {1}", permission, Grants ? "granted" : "refused");
    // Callback and answer are both copied here, so changing either before the next frame does not
    // alter this request.
    Engine::TaskRunner::Run(this, AnswerNextFrame(_onResult, Grants));
}

void DesktopStoragePermission::OpenAppSettings() {
    ++SettingsOpenedCount;
    Engine::Log::Info("The desktop has no settings page for the game's permissions");
}

}  // namespace Purrlane
