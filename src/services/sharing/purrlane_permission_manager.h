#pragma once

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "services/sharing/purrlane_permission_status.h"

namespace Purrlane {

class IStoragePermission;

/// Asks the system whether the game may write shared storage before a picture is shared. It keeps the last answer
/// for the run (nothing is saved), hands each answer to the one who asked last, and opens the app's settings page
/// so that a refused permission can be granted there.
class PurrlanePermissionManager : public Object {
public:
    using PermissionRequestHandler = Callback<PurrlanePermissionStatus>;

    /// The answer comes later, to this handler; a handler still waiting is replaced and never hears.
    void RequestStoragePermission(PermissionRequestHandler handler);
    bool IsStoragePermissionGranted() const { return _status == PurrlanePermissionStatus::Granted; }
    void OpenSettings();

    // What the system's prompt calls.
    void Init();
    void StoragePermissionRequestCallback(bool granted);
    void HandlePermissionRequestResult(PurrlanePermissionStatus status);

    PurrlanePermissionStatus Status() const { return _status; }

private:
    PermissionRequestHandler _pendingHandler;
    bool _initialised = false;
    PurrlanePermissionStatus _status = PurrlanePermissionStatus::Unknown;

    Inject<IStoragePermission> _permission;
};

}  // namespace Purrlane
