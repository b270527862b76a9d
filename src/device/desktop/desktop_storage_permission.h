#pragma once

#include <string>

#include "device/storage_permission.h"
#include "engine/core/object.h"

// The desktop has no permissions to grant: this stand-in answers every request as the system would, in the next
// frame, granted unless a test has it refuse.
namespace Purrlane {

class DesktopStoragePermission : public Engine::Object, public IStoragePermission {
public:
    void SetPermissionResultCallback(Engine::Callback<bool> onResult) override;
    void RequestPermission(const std::string& permission) override;
    void OpenAppSettings() override;

    /// What the next answers say; a test sets it.
    bool Grants = true;
    int RequestCount = 0;
    int SettingsOpenedCount = 0;

private:
    Engine::Callback<bool> _onResult;
};

}  // namespace Purrlane
