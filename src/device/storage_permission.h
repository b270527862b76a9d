#pragma once

#include <string>

#include "engine/core/event.h"

namespace Purrlane {

/// The system's permission prompt for writing shared storage, and the app's page in the system settings.
class IStoragePermission {
public:
    /// The permission to write shared storage.
    static constexpr const char* WriteExternalStorage = "WRITE_EXTERNAL_STORAGE";

    virtual ~IStoragePermission() = default;

    /// The one callback that hears every answer, granted or not. It is called on the main thread, in a later frame.
    virtual void SetPermissionResultCallback(Engine::Callback<bool> onResult) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    /// Opens this app's page in the system settings, where a refused permission can be granted.
    virtual void OpenAppSettings() = 0;
};

}  // namespace Purrlane
