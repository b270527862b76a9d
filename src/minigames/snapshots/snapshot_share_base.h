#pragma once

#include <cstdint>
#include <string>

#include "shell/ui/dialogues/modal_dialogue_base.h"

namespace Purrlane {

enum class SnapshotCameraSize : std::int32_t;

/// The request for the share prompt of the picture just taken: where its file lies and the frame it was taken with.
/// The file is read when the prompt shows, not when it is queued.
class SnapshotShareBase : public ModalDialogueBase {
public:
    SnapshotShareBase(std::string snapshotSaveLocation, SnapshotCameraSize cameraSize)
        : ModalDialogueBase(true, ModalDialogueType::SnapshotShare, nullptr, DefaultAnimationDuration),
          SnapshotSaveLocation(std::move(snapshotSaveLocation)),
          CameraSize(cameraSize) {}

    /// The PNG's full path.
    std::string SnapshotSaveLocation;
    SnapshotCameraSize CameraSize;
};

}  // namespace Purrlane
