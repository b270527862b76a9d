/*
 * Shows the picture just taken and offers ways to share it. `GetReferences` finds the panel's
 * parts, then `SetModalDialogueFields` takes the current request, loads its file into a texture,
 * sizes the photo and sets the incentive badge. The share buttons hand over to the content of
 * snapshot mode, and the dismissal frees the photo. When the request is of another kind or its
 * file can't be shown, the prompt still comes in, without its photo, and closes itself.
 */
#include "minigames/snapshots/snapshot_share_dialogue.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/resources/colour_reference.h"
#include "minigames/snapshots/snapshot_camera_size.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "minigames/snapshots/snapshot_share_base.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "services/sharing/share_incentive_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(SnapshotShareDialogue);

namespace {

// Passes a missing node on as a null component, so a panel that lacks a part leaves that member
// empty; the code that uses it checks first.
template <class T>
Ref<T> ComponentOf(Ref<Node> node) {
    return node ? node->GetComponent<T>() : Ref<T>();
}

/// The longer side becomes `side`, the other keeps the picture's proportions.
Vec2 FitLongerSide(Vec2 size, float side) {
    // With a side of 600, a 1200 by 800 picture gives a factor of 0.5 and becomes 600 by 400.
    const float longer = std::max(size.x, size.y);
    // An empty picture would otherwise divide by zero.
    if (longer <= 0) return Vec2(0);
    const float f = side / longer;
    return Vec2(f * size.x, f * size.y);
}

}  // namespace

SnapshotShareDialogue::SnapshotShareDialogue() {
    OnScreenScale = 1;
    // Holds only until `GetReferences` sets its own speed.
    AnimationSpeed = 0.5f;
    SoundEventIn = AudioEvent::SlideInShort;
    SoundEventOut = AudioEvent::SlideOutShort;
}

void SnapshotShareDialogue::Actions(ActionList& actions) {
    ModalDialoguePanel::Actions(actions);
    actions("Twitter", this, &SnapshotShareDialogue::HandleTwitterButtonPressed);
    actions("Facebook", this, &SnapshotShareDialogue::HandleFacebookButtonPressed);
    actions("Device", this, &SnapshotShareDialogue::HandleDeviceButtonPressed);
    actions("More", this, &SnapshotShareDialogue::HandleMoreButtonPressed);
    actions("CloseShare", this, &SnapshotShareDialogue::HandleCloseDialogue);
}

void SnapshotShareDialogue::GetReferences() {
    // The panel is made fresh with its dialogue layer; from here on it comes in briskly.
    AnimationSpeed = 7;
    ModalDialoguePanel::GetReferences();
    Node& panel = GetNode();
    _photoHolder = panel.Find("Container/Photo");
    if (_photoHolder) {
        _photoImage = ComponentOf<Image>(_photoHolder->FindInDepth("PhotoImage"));
        _photoLayoutElement = _photoHolder->GetComponent<LayoutElement>();
    }
    _shareToText = ComponentOf<Text>(panel.Find("Container/ShareTo"));
    // Emptied first, so that a second call doesn't list the labels twice.
    _buttonLabels.clear();
    if (const Ref<Node> group = panel.Find("Container/ButtonGroup")) {
        for (const char* label : {"TwitterButton/ButtonText", "FacebookButton/ButtonText"}) {
            if (const Ref<Text> text = ComponentOf<Text>(group->Find(label))) _buttonLabels.push_back(text);
        }
        // The reward badge sits on one button only, and its amount text is searched for just when
        // the badge exists.
        _incentiveBadge = group->Find("TwitterButton/IncentiveBadge");
        if (_incentiveBadge) _incentiveAmountText = ComponentOf<Text>(_incentiveBadge->FindInDepth("AmountText"));
    }
    // Has to come last, since it colours the texts found above.
    SetColours();
}

void SnapshotShareDialogue::SetColours() {
    const Color brown = ColourReference::GetColour(ColourEnum::BrownColourText);
    if (_shareToText) _shareToText->SetColor(brown);
    for (const Ref<Text>& label : _buttonLabels) {
        if (label) label->SetColor(brown);
    }
}

void SnapshotShareDialogue::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    _animationDuration = modalDialogue.AnimationDuration;
    // The parameter is a bare reference, so the shared pointer comes from the controller and keeps
    // the request alive for the buttons. The cast gives null for another kind of dialogue, and the
    // comparison that follows makes sure that both are the same object.
    _currentRequest = std::dynamic_pointer_cast<SnapshotShareBase>(_modalDialogueController->CurrentModalBase);
    if (!_currentRequest || _currentRequest.get() != &modalDialogue) {
        Log::Warning("The share prompt was shown for a dialogue that is not a picture's");
        return CloseOnceShown();
    }
    // The prompt's panel is made afresh for each request, so it subscribes once.
    _currentRequest->AddDismissalHandler({this, &SnapshotShareDialogue::HandleDialogueDismissed});
    if (_dismissButton) _dismissButton->RegisterEvent({this, &SnapshotShareDialogue::HandleCloseDialogue});

    Log::Info("Share prompt for {0}", _currentRequest->SnapshotSaveLocation);
    // `SizePhoto` reads the texture without a check, so it may run only after a successful load.
    if (!LoadPhoto(*_currentRequest)) return CloseOnceShown();
    SizePhoto(*_currentRequest);
    const bool incentive = _shareIncentiveManager && _shareIncentiveManager->IsSharingIncentiveActive();
    if (_incentiveBadge) _incentiveBadge->SetActive(incentive);
    if (incentive && _incentiveAmountText) {
        // `incentive` is true only when the manager exists, so it needs no second check here.
        _incentiveAmountText->SetText(std::to_string(_shareIncentiveManager->GetIncentivisedShareReward()));
    }
}

bool SnapshotShareDialogue::LoadPhoto(const SnapshotShareBase& request) {
    // The old photo goes first, so a failed load leaves no earlier picture on show.
    FreePhoto();
    const std::optional<std::string> bytes = Files::Read(request.SnapshotSaveLocation);
    if (!bytes) {
        Log::Warning("The picture {0} is missing or cannot be read; it is not offered for sharing",
                     request.SnapshotSaveLocation);
        return false;
    }
    // The picture is first a blank of the usual panorama's proportions; loading gives it the file's own size.
    Bitmap photo(BlankPhotoWidth, BlankPhotoHeight);
    std::optional<Bitmap> loaded = Bitmap::FromPng(*bytes);
    if (!loaded) {
        Log::Warning("The file {0} is not a picture; it is not offered for sharing", request.SnapshotSaveLocation);
        return false;
    }
    photo = std::move(*loaded);
    // The pixels are moved on, so `photo` must not be used after this. The texture stays in a
    // member because `SizePhoto` still needs its dimensions.
    _photoTexture = Texture::FromBitmap(std::move(photo));
    if (_photoImage) _photoImage->SetSprite(Sprite::Of(_photoTexture));
    return true;
}

void SnapshotShareDialogue::SizePhoto(const SnapshotShareBase& request) {
    // This size stands for panoramas, and for smaller frames too when the snapshot screen is no
    // longer loaded.
    Vec2 size = FitLongerSide(_photoTexture->Size(), LargePhotoSide);
    const Ref<SnapshotUIBehaviour> content =
        _snapshotModeUIController ? _snapshotModeUIController->Content() : Ref<SnapshotUIBehaviour>();
    if (request.CameraSize != SnapshotCameraSize::Large && content) {
        const auto [width, height] = content->GetPixelDimensionsForCameraSize(request.CameraSize);
        // Going through int drops the fraction, so 412.7 becomes 412 and the photo gets whole
        // pixel sides.
        size = Vec2(static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height)));
    }
    if (_photoLayoutElement) _photoLayoutElement->Preferred = size;
    // The column keeps its children's own sizes, so the holder takes the size itself too.
    if (_photoHolder) _photoHolder->SetSize(size);
}

Vec2 SnapshotShareDialogue::PhotoPreferredSize() const {
    // Minus one tells a missing layout element apart from a photo of size zero.
    return _photoLayoutElement ? _photoLayoutElement->Preferred : Vec2(-1);
}

bool SnapshotShareDialogue::IsIncentiveBadgeShown() const {
    return _incentiveBadge && _incentiveBadge->IsActive();
}

void SnapshotShareDialogue::CloseOnceShown() {
    if (_photoHolder) _photoHolder->SetActive(false);
    // Until the prompt has come in it takes no answer; it goes as soon as it may.
    _modalDialogueController->OnShown.Subscribe(this, [this](UISceneController&) {
        // The controller outlasts this one showing, so the subscription ends here; left in place,
        // it would also close the next dialogue shown.
        _modalDialogueController->OnShown.Unsubscribe(this);
        _modalDialogueController->TriggerCloseOfCurrentDialogue(false);
    });
}

void SnapshotShareDialogue::FreePhoto() {
    // The image lets go of its sprite before the texture is released. With no photo loaded this
    // does nothing harmful, so it can run before each load as well as on dismissal.
    if (_photoImage) _photoImage->SetSprite(nullptr);
    _photoTexture.reset();
}

void SnapshotShareDialogue::HandleDialogueDismissed(bool accepted) {
    // The photo is freed whatever the answer was.
    FreePhoto();
}

void SnapshotShareDialogue::HandleCloseDialogue() {
    // The photo goes with the dismissal, so a tap that comes while the prompt is still on its way in, and is no
    // answer, leaves the picture in place.
    _modalDialogueController->TriggerCloseOfCurrentDialogue();
}

void SnapshotShareDialogue::HandleTwitterButtonPressed() {
    // Without a loaded snapshot screen there is no content, and the tap does nothing; the same
    // holds for the other share buttons.
    if (const Ref<SnapshotUIBehaviour> content = Content()) content->TwitterShareHandler();
}

void SnapshotShareDialogue::HandleFacebookButtonPressed() {
    if (const Ref<SnapshotUIBehaviour> content = Content()) content->FacebookShareHandler();
}

void SnapshotShareDialogue::HandleDeviceButtonPressed() {
    // Unlike the other share handlers this one passes the file's path, so it needs the request,
    // which is null until the fields are set or when the cast there failed.
    if (!_currentRequest) return;
    if (const Ref<SnapshotUIBehaviour> content = Content()) {
        content->DeviceSaveHandler(_currentRequest->SnapshotSaveLocation);
    }
}

void SnapshotShareDialogue::HandleMoreButtonPressed() {
    if (const Ref<SnapshotUIBehaviour> content = Content()) content->MoreButtonHandler();
}

Ref<SnapshotUIBehaviour> SnapshotShareDialogue::Content() const {
    // Asked for at each tap and not stored, because the screen may unload while the prompt is
    // open.
    return _snapshotModeUIController ? _snapshotModeUIController->Content() : Ref<SnapshotUIBehaviour>();
}

}  // namespace Purrlane
