// The share operations of snapshot mode's content: the storage permission first, then the picture goes to the share
// dispatcher (the Twitter button) or to the system share sheet (More); the answer shows a dialogue, and a successful
// share pays the incentive while it is offered.
#include "device/share_sheet.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "services/sharing/purrlane_permission_manager.h"
#include "services/sharing/share_incentive_manager.h"
#include "services/sharing/share_provider.h"
#include "shell/app/global_settings.h"
#include "shell/app/statistics_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {
namespace {

// The name handed over with the shared image, independent of the file name on disk.
constexpr const char* FileDisplayName = "Image.png";
constexpr const char* HashTag = "#mirrowen";
constexpr const char* ShareSheetMimeType = "image/png";
constexpr const char* ShareSheetChooserTitle = "Select sharing app";
/// How long the More button waits for the picture's file to appear, and how often it looks.
constexpr float FileWaitTimeout = 5;
constexpr float FileWaitStep = 0.05f;

}  // namespace

// Runs in one pass when storage permission is already held. Otherwise it only asks, and a granted
// answer calls it again, at which point the permission is checked afresh. Without a permission
// manager the button does nothing. The failure action is empty because
// StoragePermissionRequestHandler has by then shown any dialogue a refusal needs.
void SnapshotUIBehaviour::TwitterShareHandler() {
    if (!_permissionManager) return;
    if (_permissionManager->IsStoragePermissionGranted()) {
        // Copied before the dialogue closes, so the share keeps the path as it stood when the
        // button was pressed.
        const std::string path = _lastSavePath;
        _modalDialogueManager->CloseModalDialogue(true);
        // With no provider bound, the press still closes the dialogue but shares nothing.
        if (!_shareProvider) return;
        _shareProvider->ShareLocalImage(SharePlatform::Twitter, path, FileDisplayName, _globalSettings->ShareStoreLink,
                                        HashTag, {this, &SnapshotUIBehaviour::HandleOnShareComplete});
        return;
    }
    // A granted answer comes back here and shares at once.
    RequestStoragePermission({this, &SnapshotUIBehaviour::TwitterShareHandler}, {this, [] {}});
}

void SnapshotUIBehaviour::FacebookShareHandler() {
    Log::Info("FB SHARE");
}

void SnapshotUIBehaviour::DeviceSaveHandler(const std::string& path) {
    Log::Info("SavedSnapshotExists: {0}", Files::Exists(path) ? "True" : "False");
    Log::Info("Device save");
}

void SnapshotUIBehaviour::MoreButtonHandler() {
    StartRoutine(DelayedShare(_lastSavePath));
}

// Takes the path by value because the routine outlives the call that started it, and _lastSavePath
// may change while it waits. A file that already exists is shared without any wait.
Routine SnapshotUIBehaviour::DelayedShare(std::string path) {
    float elapsed = 0;
    while (!Files::Exists(path)) {
        co_await Seconds(FileWaitStep);
        elapsed += Time::Delta();
        if (elapsed > FileWaitTimeout) {
            Log::Warning("Waiting for file timeout! No share for you.");
            co_return;
        }
    }
    Log::Info("path: {0}", path);
    if (_shareSheet) {
        // No callback is passed along, so this route does not itself lead to
        // HandleOnShareComplete, its reward or its statistics event.
        _shareSheet->Open({.Body = "",
                           .FilePath = path,
                           .Link = "",
                           .Subject = "",
                           .MimeType = ShareSheetMimeType,
                           .UseChooser = true,
                           .ChooserTitle = ShareSheetChooserTitle});
    }
}

// A cancelled share ends silently, and any other result but success shows the failure dialogue.
// Only success gets as far as the reward and the statistics event.
void SnapshotUIBehaviour::HandleOnShareComplete(ShareResult result, std::string message) {
    if (result == ShareResult::Cancelled) return;
    if (result != ShareResult::Success) {
        _modalDialogueManager->CreateNotificationDialogue("SNAPSHOT_SHARE_FAILURE_TITLE",
                                                          "SNAPSHOT_SHARE_FAILURE_DESCRIPTION", false, {});
        return;
    }
    // The offer is checked when the answer arrives, not when the share began, so one that ran out
    // in between pays nothing and the plain success dialogue appears.
    if (_shareIncentiveManager && _shareIncentiveManager->IsSharingIncentiveActive()) {
        _shareIncentiveManager->GiveSnapshotIncentive();
        _modalDialogueManager->CreateNotificationDialogue(
            _localizationManager->GetString("SNAPSHOT_SHARE_SUCCESS_TITLE"),
            Format(_localizationManager->GetString("INCENTIVISED_SHARE_FEEDBACK_DESCRIPTION"),
                   _shareIncentiveManager->GetIncentivisedShareReward()),
            false, {});
    } else {
        _modalDialogueManager->CreateNotificationDialogue("SNAPSHOT_SHARE_SUCCESS_TITLE",
                                                          "SNAPSHOT_SHARE_SUCCESS_DESCRIPTION", false, {});
    }
    _statisticsManager->SendEvent(TrackedEvent::SnapshotSharedTwitter);
}

// Needs a bound _permissionManager, which TwitterShareHandler checks before calling. Both actions
// are captured by value since the answer may come after this function has returned. Exactly one of
// them runs for each answer.
void SnapshotUIBehaviour::RequestStoragePermission(Callback<> successAction, Callback<> failureAction) {
    _permissionManager->RequestStoragePermission(
        {this, [this, successAction, failureAction](PurrlanePermissionStatus status) {
             if (StoragePermissionRequestHandler(status)) {
                 successAction();
             } else {
                 failureAction();
             }
         }});
}

// Returns true for a granted status alone. Either kind of denial also shows a dialogue with its
// own text.
bool SnapshotUIBehaviour::StoragePermissionRequestHandler(PurrlanePermissionStatus status) {
    const auto showDenied = [this](const std::string& body) {
        _modalDialogueManager->CreateNotificationDialogue(PERMISSION_DENIED_TITLE, body, true,
                                                          {this, [this](bool accepted) {
                                                               // Accepting only opens the settings; the share is
                                                               // not resumed from here, so the player has to press
                                                               // the button again.
                                                               if (accepted) _permissionManager->OpenSettings();
                                                           }});
    };
    switch (status) {
        case PurrlanePermissionStatus::Granted: Log::Info("Storage permission granted"); return true;
        case PurrlanePermissionStatus::Denied:
            Log::Info("Storage permission denied");
            showDenied(PERMISSION_DENIED_BODY);
            return false;
        case PurrlanePermissionStatus::PermanentlyDenied:
            Log::Info("Storage permission permanently denied");
            showDenied(PERMISSION_DENIED_PERMANENTLY_BODY);
            return false;
        // An undecided status counts as a refusal but shows no dialogue, since the player has not
        // turned anything down.
        case PurrlanePermissionStatus::Unknown: break;
    }
    return false;
}

}  // namespace Purrlane
