/*
 * Runs snapshot mode from the press of the shutter to the offer to share. The widget's
 * OnSnapshotTaken leads to one of two capture routines, which raise OnSnapshotReady, wait out a
 * frame, photograph the café with a second camera, write a PNG and queue the share prompt. They
 * then raise OnSnapshotComplete, whose handler here brings the side buttons back, sends the
 * statistics event and informs the widget. _isCapturing spans that whole run and keeps a second
 * picture from starting, since both routines use the same camera and save path.
 */
#include "minigames/snapshots/snapshot_ui_behaviour.h"

#include "customers/visits/customer_instance.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/snapshots/snapshot_camera_size_button.h"
#include "minigames/snapshots/snapshot_widget.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "simulation/camera/camera_bounds.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/navigation/map_bounds_manager.h"

namespace Purrlane {
namespace {

constexpr const char* SnapshotCameraName = "SnapshotCamera";
// Positions are raised before the framing test, so a subject standing slightly below the frame
// still counts. With the frame's lower edge at 0, a cat at -0.3 is tested at 0.2 and is in; a cat
// at -0.6 is tested at -0.1 and is out.
constexpr float CatSubjectRaise = 0.5f;
constexpr float CustomerSubjectRaise = 1.0f;
/// The share of the screen's height dropped from the foot of a panorama.
constexpr float PanoramaCrop = 0.1f;

/// Minimum edges in, maximum edges out.
bool Frames(const Rect& rect, Vec2 point) {
    return point.x >= rect.Min.x && point.x < rect.Max.x && point.y >= rect.Min.y && point.y < rect.Max.y;
}

// Prefers the live node's position; an instance with no behaviour has no node to ask, so its
// stored coordinates serve instead.
Vec2 PositionOf(const ItemInstance& instance) {
    return instance.Behaviour ? instance.Behaviour->GetNode().Position() : Vec2(instance.PositionX, instance.PositionY);
}

}  // namespace

REGISTER_COMPONENT(SnapshotUIBehaviour);

void SnapshotUIBehaviour::Fields(Archive& archive) {
    UIBehaviour::Fields(archive);
}

void SnapshotUIBehaviour::Actions(ActionList& actions) {
    UIBehaviour::Actions(actions);
    actions("TakeSnapshot", this, [this] {
        if (_snapshotWidget && !_isCapturing) _snapshotWidget->SnapshotTaken();
    });
    actions("Close", this, &SnapshotUIBehaviour::TriggerOnRequestCloseUI);
}

void SnapshotUIBehaviour::OnInjected() {}

void SnapshotUIBehaviour::Awake() {
    _snapshotWidget = GetNode().GetComponentInChildren<SnapshotWidget>(Include::Inactive);
    _sideButtons = GetNode().FindInDepth("SideButtons");
    // Fills in the image as a side effect and returns the button. A missing node leaves both
    // empty, which is why later uses test each one separately.
    const auto findButton = [this](std::string_view name, Ref<Image>& image) {
        const Ref<Node> node = GetNode().FindInDepth(name);
        if (!node) return Ref<SnapshotCameraSizeButton>();
        image = node->GetComponentInChildren<Image>(Include::Inactive);
        return node->GetComponent<SnapshotCameraSizeButton>();
    };
    _smallCameraButton = findButton("SmallCameraButton", _smallCameraButtonImage);
    _mediumCameraButton = findButton("MediumCameraButton", _mediumCameraButtonImage);
    _largeCameraButton = findButton("LargeCameraButton", _largeCameraButtonImage);

    if (_snapshotWidget) {
        _snapshotWidget->SetupWithManager(*this);
        _snapshotWidget->OnSnapshotTaken.Subscribe(this, &SnapshotUIBehaviour::OnSnapshotTakenHandler);
    }
    // The behaviour listens to its own events, so both capture routines share one way of hiding
    // and restoring the buttons.
    OnSnapshotReady.Subscribe(this, &SnapshotUIBehaviour::HandleOnSnapshotReady);
    OnSnapshotComplete.Subscribe(this, &SnapshotUIBehaviour::HandleOnSnapshotComplete);
    if (_smallCameraButton) {
        _smallCameraButton->OnSnapshotCameraSizeButtonPressed.Subscribe(this,
                                                                        &SnapshotUIBehaviour::HandleSetCameraSizeSmall);
    }
    if (_mediumCameraButton) {
        _mediumCameraButton->OnSnapshotCameraSizeButtonPressed.Subscribe(
            this, &SnapshotUIBehaviour::HandleSetCameraSizeMedium);
    }
    if (_largeCameraButton) {
        _largeCameraButton->OnSnapshotCameraSizeButtonPressed.Subscribe(this,
                                                                        &SnapshotUIBehaviour::HandleSetCameraSizeLarge);
    }
}

void SnapshotUIBehaviour::Start() {
    // Awake looks for the widget among inactive nodes too, so it may still be switched off at this
    // point.
    if (_snapshotWidget) _snapshotWidget->GetNode().SetActive(true);
    HandleSetCameraSizeMedium();
    PERMISSION_DENIED_TITLE = _localizationManager->GetString("PERMISSION_DENIED_TITLE");
    PERMISSION_DENIED_BODY = _localizationManager->GetString("PERMISSION_DENIED_BODY");
    PERMISSION_DENIED_PERMANENTLY_BODY = _localizationManager->GetString("PERMISSION_DENIED_PERMANENTLY_BODY");
}

void SnapshotUIBehaviour::OnDestroy() {
    if (_snapshotWidget) _snapshotWidget->OnSnapshotTaken.Unsubscribe(this);
}

// Neither this nor AnimateOut moves anything; each simply ends a frame later.
Routine SnapshotUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    co_await NextFrame();
}

Routine SnapshotUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    co_await NextFrame();
}

void SnapshotUIBehaviour::HandleSetCameraSizeSmall() {
    if (_snapshotWidget) _snapshotWidget->SetToCameraSize(SnapshotCameraSize::Small);
    if (_mediumCameraButtonImage)
        _mediumCameraButtonImage->SetColor(_mediumCameraButtonImage->GetColor().WithAlpha(InactiveButtonAlpha));
}

void SnapshotUIBehaviour::HandleSetCameraSizeMedium() {
    if (_snapshotWidget) _snapshotWidget->SetToCameraSize(SnapshotCameraSize::Medium);
    if (_smallCameraButtonImage)
        _smallCameraButtonImage->SetColor(_smallCameraButtonImage->GetColor().WithAlpha(InactiveButtonAlpha));
}

void SnapshotUIBehaviour::HandleSetCameraSizeLarge() {
    // Choosing this size starts a picture, so the request is dropped while another one is under
    // way.
    if (_snapshotWidget && !_isCapturing) _snapshotWidget->SetToCameraSize(SnapshotCameraSize::Large);
}

// The name is fixed, so each new picture goes to the same path as the one before it.
std::string SnapshotUIBehaviour::GetImageLocation() const {
    return (Host::Current().DataFolder / ImageFileName).string();
}

std::pair<float, float> SnapshotUIBehaviour::GetPixelDimensionsForCameraSize(SnapshotCameraSize size) const {
    if (!_snapshotWidget) return {0, 0};
    switch (size) {
        case SnapshotCameraSize::Small: return _snapshotWidget->SmallDimensions;
        case SnapshotCameraSize::Medium: return _snapshotWidget->MediumDimensions;
        case SnapshotCameraSize::Large: return _snapshotWidget->LargeDimensions;
    }
    return {0, 0};
}

void SnapshotUIBehaviour::OnSnapshotTakenHandler(Ref<SnapshotWidget> widget) {
    // Checked here as well as in the TakeSnapshot action, because the widget's event can arrive by
    // another route, such as the large size button.
    if (_isCapturing) return;
    _audioManager->PlaySFX(AudioEvent::CameraSnap);
    const Ref<Camera> snapshotCamera = SnapshotCamera();
    if (!snapshotCamera) {
        Log::Warning("Snapshot mode has no {0}; no picture", SnapshotCameraName);
        // No routine will run and so no completion event will follow; the panorama size has to be
        // undone here. A framed size can stay selected.
        if (widget->CurrentSize == SnapshotCameraSize::Large) widget->SetToCameraSize(widget->PreviousSize);
        return;
    }
    if (widget->CurrentSize == SnapshotCameraSize::Large) {
        widget->StartRoutine(TakePanoramaSnapshot(snapshotCamera));
    } else {
        widget->StartRoutine(TakeFramedSnapshot(snapshotCamera));
    }
}

// Searches the scene's roots by name for every picture instead of keeping a reference. An empty
// result makes OnSnapshotTakenHandler give up with a warning.
Ref<Camera> SnapshotUIBehaviour::SnapshotCamera() const {
    for (const Ref<Node>& root : GetNode().GetScene().Roots()) {
        const Ref<Node> node = root->Name == SnapshotCameraName ? root : root->FindInDepth(SnapshotCameraName);
        if (node) return node->GetComponent<Camera>();
    }
    return {};
}

void SnapshotUIBehaviour::HandleOnSnapshotReady() {
    if (_sideButtons) _sideButtons->SetActive(false);
}

// Runs after every capture, even one whose file could not be written. A panorama sends only the
// full café flag. A framed picture sends its subjects as JSON under the keys "0", "1" and so on,
// cats before customers: two cats and one customer fill "0" to "2", and an empty frame sends no
// entries.
void SnapshotUIBehaviour::HandleOnSnapshotComplete(bool fullCafe) {
    if (_sideButtons) _sideButtons->SetActive(true);
    EventParameters data;
    if (fullCafe) {
        data[FullCafeStatusKey] = "true";
    } else if (_snapshotWidget) {
        std::vector<SnapshotContentInstance> subjects = CollectSubjects(_snapshotWidget->WorldRect());
        for (std::size_t i = 0; i < subjects.size(); ++i) data[std::to_string(i)] = ToJsonText(subjects[i]);
    }
    _audioManager->PlaySFX(AudioEvent::CameraWhirr);
    _statisticsManager->SendEvent(TrackedEvent::TakeSnapshot, data);
    if (_snapshotWidget) _snapshotWidget->HandleSnapshotComplete(false);
}

std::vector<SnapshotContentInstance> SnapshotUIBehaviour::CollectSubjects(const Rect& worldRect) const {
    std::vector<SnapshotContentInstance> subjects;
    for (const auto& cat : _worldManager->GetAllCats()) {
        // The list of cats includes some that may be out of the world, so they are filtered here;
        // the customers' list below is already limited to those in it.
        if (cat->IsInWorld && Frames(worldRect, PositionOf(*cat) + Vec2(0, CatSubjectRaise))) {
            subjects.emplace_back(*cat);
        }
    }
    for (const auto& customer : _worldManager->GetAllCustomersInWorld()) {
        if (Frames(worldRect, PositionOf(*customer) + Vec2(0, CustomerSubjectRaise))) subjects.emplace_back(*customer);
    }
    return subjects;
}

Routine SnapshotUIBehaviour::TakeFramedSnapshot(Ref<Camera> snapshotCamera) {
    _isCapturing = true;
    // Listeners hide the side buttons and the tint on this event. The two waits below let that
    // take effect before anything is captured.
    OnSnapshotReady.Raise();
    co_await NextFrame();
    co_await EndOfFrame();

    const SnapshotCameraSize size = _snapshotWidget->CurrentSize;
    const Node& frame = _snapshotWidget->GetNode();
    const Vec2 rect = frame.Size();
    const Vec2 anchored = frame.AnchoredPosition();
    const float s = _snapshotWidget->ScaleFactor();
    const auto [dx, dy] = GetPixelDimensionsForCameraSize(size);
    const int width = static_cast<int>(dx * s), height = static_cast<int>(dy * s);
    const int screenWidth = Host::Current().ScreenWidth, screenHeight = Host::Current().ScreenHeight;
    const int middleX = screenWidth / 2, middleY = screenHeight / 2;  // in whole pixels
    // The frame's anchored position is taken as its centre, measured from the middle of the screen
    // in canvas units, and s turns those into pixels. On a 1920 by 1080 screen with s = 2, a 300
    // by 200 frame at (0, 50) gives left = -150 * 2 + 960 = 660 and bottom = -50 * 2 + 540 = 440.
    const int left = static_cast<int>((anchored.x - rect.x * 0.5f) * s + static_cast<float>(middleX));
    const int bottom = static_cast<int>((anchored.y - rect.y * 0.5f) * s + static_cast<float>(middleY));
    // The snapshot camera sees what the main one does, but draws no screen canvases: the café alone.
    Node& cameraNode = snapshotCamera->GetNode();
    snapshotCamera->SetHalfHeight(_mainCamera->HalfHeight());
    cameraNode.SetPosition(_mainCamera->GetNode().Position());
    // Bottom counts up from the screen's foot while the block counts down from its top, hence the
    // flip. In the example above the height is 400 pixels, so the top is 1080 - 440 - 400 = 240.
    const PixelRect block{left, screenHeight - bottom - height, width, height};
    const Bitmap view = snapshotCamera->Capture(screenWidth, screenHeight, &_lastCaptureSources, block);
    cameraNode.SetPosition({0, 0});
    const Bitmap picture = view.Cropped(block);

    const std::string path = GetImageLocation() + ".png";
    // Must be set before QueueSharePrompt, which takes the path from this field.
    _lastSavePath = path;
    if (WritePicture(path, picture)) QueueSharePrompt(size);
    co_await NextFrame();
    // Cleared before the event is raised, so listeners already find the capture over.
    _isCapturing = false;
    OnSnapshotComplete.Raise(false);
}

Routine SnapshotUIBehaviour::TakePanoramaSnapshot(Ref<Camera> snapshotCamera) {
    _isCapturing = true;
    OnSnapshotReady.Raise();
    co_await NextFrame();
    co_await EndOfFrame();

    const int sw = Host::Current().ScreenWidth, sh = Host::Current().ScreenHeight;
    const float h = _mainCamera->HalfHeight();
    snapshotCamera->SetHalfHeight(h);
    _viewHalfExtents = {h * static_cast<float>(sw) / static_cast<float>(sh), h};
    Node& cameraNode = snapshotCamera->GetNode();
    // The camera must stand at the origin here: only then is the right edge of its view, read
    // next, equal to half the view's width.
    cameraNode.SetPosition({0, 0});
    const float e = snapshotCamera->View().Max.x;
    const float viewWidth = 2 * e;

    const Ref<CameraBounds> bounds = _mapBoundsManager->GetCurrentCameraBounds();
    const auto closestCentre = [&](float x) {
        return bounds ? bounds->GetClosestInBoundsPoint({x, 0}, _viewHalfExtents).x : x;
    };
    const float x0 = (bounds ? bounds->Bounds().Min.x : -e) + viewWidth / 2;
    int count = 0;
    // Counts the tiles by stepping one view width at a time until the centre reaches or passes the
    // rightmost one the bounds allow. With views 10 wide, x0 = -5 and a rightmost centre of 10,
    // the centres are -5, 5 and 15, so count is 3 and the last tile reaches past the café.
    for (float c = x0;;) {
        const float clamped = closestCentre(c + viewWidth);
        ++count;
        if (c < clamped) {
            c += viewWidth;
        } else {
            break;
        }
    }

    std::vector<Bitmap> tiles;
    _lastCaptureSources.clear();
    for (int i = 0; i < count; ++i) {
        cameraNode.SetPosition({x0 + static_cast<float>(i) * viewWidth, 0});
        // Each capture gets a list of its own, which is then appended, so a node drawn in two
        // tiles can appear twice in the total.
        std::vector<Ref<Node>> drawn;
        tiles.push_back(snapshotCamera->Capture(sw, sh, &drawn));
        _lastCaptureSources.insert(_lastCaptureSources.end(), drawn.begin(), drawn.end());
    }

    // The last tile keeps only the columns that lie inside the café.
    const Rect lastView = snapshotCamera->View();
    // Relies on the camera still standing where the last tile was taken. In the example above that
    // view runs from 10 to 20 and the café ends at 10 + 5 = 15, so half of the tile's columns are
    // kept.
    const float cafeRight = closestCentre(cameraNode.Position().x) + e;
    const int lastWidth = static_cast<int>((cafeRight - lastView.Min.x) / lastView.Size().x * static_cast<float>(sw));
    const int total = sw * (count - 1) + lastWidth;
    // Matters for a single tile, where the total may be narrower than the screen. With two or
    // more, each tile before the last keeps the full screen width.
    const int tile = std::min(total, sw);
    // A screen 1080 pixels high loses 108 rows and leaves a picture 972 high; the crops below
    // start at row 0, so the rows go from the bottom.
    const int crop = static_cast<int>(static_cast<float>(sh) * PanoramaCrop);
    const int height = sh - crop;
    Bitmap picture(total, height);
    for (int i = 0; i < count; ++i) {
        const bool isLast = i == count - 1 && count >= 2;
        picture.Paste(tiles[i].Cropped({0, 0, isLast ? lastWidth : tile, height}), i * tile, 0);
    }
    // The pixels now live in the joined picture, so the tiles are released before the PNG is
    // encoded.
    tiles.clear();

    const std::string path = GetImageLocation() + ".png";
    _lastSavePath = path;
    if (WritePicture(path, picture)) QueueSharePrompt(SnapshotCameraSize::Large);
    co_await NextFrame();
    _isCapturing = false;
    OnSnapshotComplete.Raise(true);
    cameraNode.SetPosition({0, 0});
}

// Encoding and writing share one try block, so a failure in either tells the player and returns
// false. Were the exception to escape, the calling routine would never clear _isCapturing or raise
// OnSnapshotComplete, and no further picture could be taken.
bool SnapshotUIBehaviour::WritePicture(const std::string& path, const Bitmap& picture) {
    try {
        Files::Write(path, picture.ToPng(Bitmap::Channels::Rgb));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The picture could not be saved to {0}: {1}", path, error.what());
        _modalDialogueManager->CreateNotificationDialogue(
            _localizationManager->GetString("SNAPSHOT_SAVE_FAILURE_TITLE"),
            _localizationManager->GetString("SNAPSHOT_SAVE_FAILURE_DESCRIPTION"), false, {});
        return false;
    }
}

void SnapshotUIBehaviour::QueueSharePrompt(SnapshotCameraSize size) {
    _modalDialogueManager->CreateSnapshotSharePrompt(_lastSavePath, size);
}

}  // namespace Purrlane
