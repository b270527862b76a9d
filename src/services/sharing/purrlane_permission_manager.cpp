/*
 * Passes a storage permission request to the system and its answer back to the waiting handler.
 * The yes or no is stored as the status first, so a handler that asks the manager sees the new
 * answer.
 */
#include "services/sharing/purrlane_permission_manager.h"

#include "device/storage_permission.h"
#include "engine/core/log.h"

namespace Purrlane {

void PurrlanePermissionManager::RequestStoragePermission(PermissionRequestHandler handler) {
    _pendingHandler = std::move(handler);
    // The result callback is registered once, before the first request goes out, so that its
    // answer can arrive.
    if (!_initialised) Init();
    _permission->RequestPermission(IStoragePermission::WriteExternalStorage);
}

void PurrlanePermissionManager::OpenSettings() {
    _permission->OpenAppSettings();
}

void PurrlanePermissionManager::Init() {
    _permission->SetPermissionResultCallback({this, &PurrlanePermissionManager::StoragePermissionRequestCallback});
    _initialised = true;
}

void PurrlanePermissionManager::StoragePermissionRequestCallback(bool granted) {
    _status = granted ? PurrlanePermissionStatus::Granted : PurrlanePermissionStatus::Denied;
    HandlePermissionRequestResult(_status);
}

void PurrlanePermissionManager::HandlePermissionRequestResult(PurrlanePermissionStatus status) {
    if (!_pendingHandler) {
        // Two quick requests are each answered, and only the last asker hears: the second answer finds nobody.
        Log::Warning("Storage permission request handler not set!");
        return;
    }
    // The member is emptied before the call, so a handler that requests again from inside keeps
    // its newly stored handler.
    const PermissionRequestHandler handler = std::move(_pendingHandler);
    _pendingHandler = {};
    handler(status);
}

}  // namespace Purrlane
