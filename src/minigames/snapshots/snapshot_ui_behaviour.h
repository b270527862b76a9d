#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "minigames/snapshots/snapshot_camera_size.h"
#include "minigames/snapshots/snapshot_content_instance.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Quillmoor {
class ShareProvider;
enum class ShareResult : std::int32_t;
}  // namespace Quillmoor

namespace Purrlane {

class AudioManager;
class IShareSheet;
class DataManager;
class ExpansionManager;
class GlobalSettings;
class InventoryManager;
class LocalizationManager;
class MapBoundsManager;
class MapContextManager;
class ModalDialogueManager;
class PurrlanePermissionManager;
class ShareIncentiveManager;
class SnapshotCameraSizeButton;
class SnapshotWidget;
class StatisticsManager;
class TimeManager;
class WorldManager;
enum class PurrlanePermissionStatus : std::int32_t;

/// The content of snapshot mode: the frame, the side buttons and the capture. A framed picture reads the frame's
/// block of the screen; a panorama sweeps a second camera across the café and joins the shots. Either is written as
/// one PNG in the persistent data folder and then offered for sharing.
class SnapshotUIBehaviour : public UIBehaviour {
public:
    static constexpr const char* ImageFileName = "MyPurrlane";
    static constexpr const char* FullCafeStatusKey = "FULL_CAFE_STATUS";
    static constexpr float InactiveButtonAlpha = 0.65f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void HandleSetCameraSizeSmall();
    void HandleSetCameraSizeMedium();
    /// Takes the panorama at once.
    void HandleSetCameraSizeLarge();
    /// The full path of the picture without its extension.
    std::string GetImageLocation() const;
    /// The frame's dimensions in canvas units for a size, or (0, 0) for none.
    std::pair<float, float> GetPixelDimensionsForCameraSize(SnapshotCameraSize size) const;

    /// The cats, then the customers, whose raised points lie in the world rectangle (minimum edges in).
    std::vector<SnapshotContentInstance> CollectSubjects(const Rect& worldRect) const;

    Ref<SnapshotWidget> Frame() const { return _snapshotWidget; }
    Ref<Node> SideButtons() const { return _sideButtons; }
    const std::string& LastSavePath() const { return _lastSavePath; }
    bool IsCapturing() const { return _isCapturing; }
    /// The nodes whose pictures went into the last picture taken.
    const std::vector<Ref<Node>>& LastCaptureSources() const { return _lastCaptureSources; }

    // Sharing. These bodies live in snapshot_ui_behaviour_share.cpp.
    void TwitterShareHandler();
    void MoreButtonHandler();
    void DeviceSaveHandler(const std::string& path);
    void FacebookShareHandler();
    void HandleOnShareComplete(ShareResult result, std::string message);
    void RequestStoragePermission(Callback<> successAction, Callback<> failureAction);
    bool StoragePermissionRequestHandler(PurrlanePermissionStatus status);

    std::string PERMISSION_DENIED_TITLE;
    std::string PERMISSION_DENIED_BODY;
    std::string PERMISSION_DENIED_PERMANENTLY_BODY;

    Event<> OnSnapshotReady;
    Event<bool> OnSnapshotComplete;

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSnapshotTakenHandler(Ref<SnapshotWidget> widget);
    void HandleOnSnapshotReady();
    void HandleOnSnapshotComplete(bool fullCafe);
    /// The camera that takes the pictures, a child of the scene that draws no screen canvases.
    Ref<Camera> SnapshotCamera() const;
    Routine TakeFramedSnapshot(Ref<Camera> snapshotCamera);
    Routine TakePanoramaSnapshot(Ref<Camera> snapshotCamera);
    /// Writes the encoded picture to the save path; false, with a warning, when it cannot.
    bool WritePicture(const std::string& path, const Bitmap& picture);
    void QueueSharePrompt(SnapshotCameraSize size);
    /// The More button's share, which waits for the file to appear.
    Routine DelayedShare(std::string path);

    Ref<SnapshotWidget> _snapshotWidget;
    Ref<Node> _sideButtons;
    Ref<SnapshotCameraSizeButton> _smallCameraButton;
    Ref<SnapshotCameraSizeButton> _mediumCameraButton;
    Ref<SnapshotCameraSizeButton> _largeCameraButton;
    Ref<Image> _smallCameraButtonImage;
    Ref<Image> _mediumCameraButtonImage;
    Ref<Image> _largeCameraButtonImage;
    std::string _lastSavePath;
    std::vector<Ref<Node>> _lastCaptureSources;
    Vec2 _viewHalfExtents;
    bool _isCapturing = false;

    Inject<AudioManager> _audioManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<WorldManager> _worldManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ExpansionManager> _expansionManager{IfBound};
    Inject<MapBoundsManager> _mapBoundsManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<TimeManager> _timeManager;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<PurrlanePermissionManager> _permissionManager{IfBound};
    Inject<ShareIncentiveManager> _shareIncentiveManager{IfBound};
    Inject<ShareProvider> _shareProvider{IfBound};
    Inject<IShareSheet> _shareSheet{IfBound};
    /// For the store link that a shared picture goes out with.
    Inject<GlobalSettings> _globalSettings;
    Inject<Camera> _mainCamera;
    Inject<MapContextManager> _mapContextManager;
};

}  // namespace Purrlane
