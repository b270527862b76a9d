/*
 * Shows a customer's thank-you note with a polaroid of the customer hugging the cat, then turns
 * the note into hearts that pay the player. Create fills the note from its saved record, SetupNote
 * starts dressing the skeletons or picks a still portrait, and DoCollectionAnimation plays the
 * timed show and ends in Kill. The photo is taken once from a small off-canvas rig, which is then
 * destroyed. Two flags tie the paths together: one says that the still portrait has replaced the
 * rig, the other that the hearts have been paid, so that this happens once.
 */
#include "customers/notes/customer_note.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "customers/looks/mix_and_match.h"
#include "customers/looks/part_lookup_manager.h"
#include "engine/core/log.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/game_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {
namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

/// The hug that the polaroid catches: the moment the cat closes its eyes and the hearts come.
constexpr const char* PosedAnimation = "Stand_Hold_Hug";
// A fraction of the clip's length: a clip of 2 seconds is frozen at 0.9 seconds.
constexpr float PosedFraction = 0.45f;
// The customer's bone that the cat's own bone, named below, is laid upon.
constexpr const char* CatBone = "Cat_Bone";
constexpr const char* CatHoldBone = "Body";
/// Where the polaroid starts its slide, and where it rests.
constexpr Vec2 PolaroidFrom{-61, 35};
constexpr Vec2 PolaroidTo{-57, -19};
// The heart starts at this fraction of its own size and springs back to full size.
constexpr float HeartPopScale = 0.6f;
constexpr float HeartPopSeconds = 0.3f;

// A missing parent gives a null result instead of a failure, so a layout without some branch
// leaves every reference below it null too.
template <class T>
Ref<T> Named(NodeRef parent, std::string_view name) {
    return parent ? SearchForNamedChild<T>(parent, name) : Ref<T>();
}

Ref<Node> Named(NodeRef parent, std::string_view name) {
    return parent ? SearchForNamedChild(parent, name) : Ref<Node>();
}

}  // namespace

REGISTER_COMPONENT(CustomerNote);

// Defined here, where MixAndMatch is a complete type, as deleting it through a unique_ptr
// requires.
CustomerNote::~CustomerNote() = default;

// Only gathers the data. The note shows nothing of it until SetupNote and DoCollectionAnimation
// are called.
Ref<CustomerNote> CustomerNoteFactory::Create(const std::shared_ptr<CollectibleInstance>& record) {
    const Ref<CustomerNote> note = Engine::Factory<CustomerNote>::Create();
    if (const auto& components = record->CustomerComponents) {
        // The assembly fills in the slots of each part: the note works on copies, so the record stays as saved.
        for (const auto& component : *components) {
            note->_customerComponents.push_back(std::make_shared<CustomerComponentInstance>(component->PartID));
        }
    }
    // The cat may not be found, so later uses check for null.
    note->_catInstance = _worldManager->GetCatForItemID(record->CatID);
    note->_customerName = record->CustomerName;
    note->amountToReward = static_cast<float>(record->CurrencyAmount);
    note->noteBehaviour = record->Behaviour.As<CollectibleBehaviour>();
    note->_timeTaken = record->TimeTaken;
    note->ShouldDisplayBonusRibbon = record->ShouldDisplayBonusRibbon;
    note->_noteRecord = record;
    return note;
}

// Subscribes with this note as the owner; OnDestroy must undo both subscriptions, or the
// controller would call a note that is gone.
void CustomerNote::OnInjected() {
    if (!_snapshotModeUIController) return;
    _snapshotModeUIController->OnSnapshotReady.Subscribe(this, &CustomerNote::HandleSnapshotReady);
    _snapshotModeUIController->OnSnapshotComplete.Subscribe(this, &CustomerNote::HandleSnapshotComplete);
}

void CustomerNote::Awake() {
    GetReferences();
}

// The order matters: containers are found first, because the later searches start from them. If
// Polaroid is missing, its images and footer text stay null as well.
void CustomerNote::GetReferences() {
    Node& panel = GetNode();
    _contents = Named(panel, "Contents");
    _catAndCustomerRoot = Named(panel, "CatAndCustomerRoot");
    _panelBG = Named(_contents, "PanelBG");
    _thankYouText = Named<Text>(_contents, "ThankYou");
    _polaroid = Named(_contents, "Polaroid");
    _infoArea = Named(_contents, "InfoArea");
    _rewardArea = Named(_contents, "RewardArea");
    _bonusRibbon = Named<Image>(_contents, "Ribbon");
    _rawImage = Named<RawImage>(_polaroid, "PolaroidInner/RawImage");
    _flashImage = Named<Image>(_polaroid, "PolaroidInner/FlashImage");
    _staticImage = Named<Image>(_polaroid, "PolaroidInner/StaticImage");
    _polaroidFooterText = Named<Text>(_polaroid, "Text");
    _movingHeartImage = Named<Image>(_rewardArea, "MovingHeart");
    _rewardText = Named<Text>(_rewardArea, "RewardText");
    _amountText = _movingHeartImage ? Named<Text>(_movingHeartImage->GetNode(), "AmountText") : Ref<Text>();
    _cuddleTimeText = Named<Text>(_infoArea, "CuddleTime");
    _timerText = Named<Text>(Named(_infoArea, "Timer"), "TimerText");
    _catAnimation = Named<Rig>(_catAndCustomerRoot, "CatAnimation");
    _customerAnimation = Named<Rig>(_catAndCustomerRoot, "CustomerAnimation");
    _catAndCustomerCam = Named<Camera>(_catAndCustomerRoot, "CatCamera");
}

bool CustomerNote::IsLowGraphics() {
    return Preferences::GetInt(GameManager::LowGraphicsModeKey) == 1;
}

// Empty when there is no cat or its row is not in the table. SetSkins then leaves the cat's skin
// as it is.
std::string CustomerNote::CatResourceTag() const {
    const auto row = _catInstance ? _dataManger->CatsDB.GetByID(_catInstance->ItemID) : nullptr;
    return row ? row->ResourceTag : std::string();
}

// Contents and background shrink to nothing here, and DoCollectionAnimation grows them back to 1,
// so the note can load unseen. With low graphics no skeleton is dressed at all.
void CustomerNote::SetupNote(bool instant) {
    _contents->SetScale(0);
    _panelBG->SetScale(0);
    if (_bonusRibbon) _bonusRibbon->GetNode().SetActive(ShouldDisplayBonusRibbon);
    if (IsLowGraphics()) {
        SetStaticImage();
    } else {
        StartRoutine(SetSkins(instant));
    }
    SetTexts();
}

void CustomerNote::Start() {
    // The camera need not run by itself: SetRenderTexturesOnCameras takes the one picture with an
    // explicit Capture.
    if (_catAndCustomerCam) _catAndCustomerCam->GetNode().SetActive(false);
    SetFontColours();
    if (!IsLowGraphics()) {
        SetupCatAndCustomer();
        return;
    }
    if (_catAndCustomerRoot) _catAndCustomerRoot->SetActive(false);
    // Stops Update from placing a rig that is not in use.
    _useLowGraphicsLoading = true;
}

void CustomerNote::Update() {
    if (_useLowGraphicsLoading || !_catAndCustomerRoot) return;
    UpdateCatAndCustomerRootPositions();
}

// Places the rig by the note's rank among its siblings, each further note one RigSpacing to the
// left, so that the pairs of several notes stand apart.
void CustomerNote::UpdateCatAndCustomerRootPositions() {
    const float index = static_cast<float>(GetNode().SiblingIndex());
    _catAndCustomerRoot->SetPosition(_mainCamera->ScreenToWorld({RigScreenX - RigSpacing * index, RigScreenY}));
    // The skeletons are drawn in world units, whatever the scale of the canvas above them.
    const Vec2 scale = GetNode().WorldScale();
    // A note scaled to nearly 0 would make the division blow up, so the rig then keeps its last
    // scale. Otherwise a world scale of 0.5 gives the rig a scale of 2, which cancels it out.
    if (std::abs(scale.x) > std::numeric_limits<float>::epsilon() &&
        std::abs(scale.y) > std::numeric_limits<float>::epsilon()) {
        _catAndCustomerRoot->SetScale(Vec2(1) / scale);
    }
}

// Time stands still for both skeletons; SetSkins moves them to their pose by hand.
void CustomerNote::SetupCatAndCustomer() {
    for (const Ref<Rig>& skeleton : {_customerAnimation, _catAnimation}) {
        if (skeleton) skeleton->TimeScale = 0;
    }
}

void CustomerNote::SetFontColours() {
    const Color brown = ColourReference::GetColour(ColourEnum::BrownColourText);
    for (const Ref<Text>& text : {_polaroidFooterText, _timerText, _thankYouText, _cuddleTimeText, _rewardText}) {
        if (text) text->SetColor(brown);
    }
}

void CustomerNote::SetTexts() {
    if (_amountText) _amountText->SetText(fmt::format("{}", amountToReward));
    const auto cat = _catInstance ? _dataManger->CatsDB.GetByID(_catInstance->ItemID) : nullptr;
    const std::string catName = cat ? _localizationManager->GetString(cat->Name) : std::string();
    if (_polaroidFooterText) _polaroidFooterText->SetText(catName + " & " + _customerName);
    if (_timerText) _timerText->SetText(TimeManager::GetFriendlyTimeString(_timeTaken, true));
    if (_timeTaken == TimeSpan{}) Log::Info("TimeSpan is Zero");
}

// Used for low graphics, and also when the show starts before the customer is dressed. The flag
// set here makes SetSkins and SetRenderTexturesOnCameras give up if they are still under way.
void CustomerNote::SetStaticImage() {
    if (_catAndCustomerRoot) _catAndCustomerRoot->SetActive(false);
    if (_staticImage) {
        _staticImage->GetNode().SetActive(true);
        _resourceManager->GetCatPortraitIntoImage(CatResourceTag(), _staticImage);
    }
    _staticPortraitLoaded = true;
    FinishedLoading = true;
}

Routine CustomerNote::SetSkins(bool instant) {
    co_await StartRoutine(SetCustomerSkin(instant));
    // Checked after the wait, because the still portrait may have taken over while the parts were
    // loading.
    if (_staticPortraitLoaded || !_catAnimation || !_customerAnimation) co_return;
    const std::string catSkin = CatResourceTag();
    if (!catSkin.empty()) _catAnimation->SetSkin(catSkin);
    // The pair stands still in the middle of a hug, the cat held where the customer's arms hold it.
    for (const Ref<Rig>& skeleton : {_customerAnimation, _catAnimation}) {
        // Play gives the clip's length, so the pose falls at the same fraction whatever the length
        // of either skeleton's clip.
        const float length = skeleton->Play(PosedAnimation, false);
        skeleton->Advance(length * PosedFraction);
    }
    UpdateCatAndCustomerRootPositions();
    Node& cat = _catAnimation->GetNode();
    // Needs both poses in place, since the bones move with them. If the customer's bone is at (10,
    // 4) and the cat's at (7, 1), the cat moves by (3, 3) and the two bones meet.
    cat.SetPosition(cat.Position() + _customerAnimation->BonePosition(CatBone) -
                    _catAnimation->BonePosition(CatHoldBone));
    co_await NextFrame();
    SetRenderTexturesOnCameras();
    co_await Seconds(0.1f);
    // Only after the picture is taken, because this empties the skin that the customer wears in
    // it.
    if (_skinAssembler) _skinAssembler->CleanUp();
}

Routine CustomerNote::SetCustomerSkin(bool instant) {
    // Leaves FinishedLoading false, so DoCollectionAnimation falls back on the still portrait.
    if (!_customerAnimation) co_return;
    _customerAnimation->SetSkin(MixAndMatch::TemplateSkinName);
    _skinAssembler = std::make_unique<MixAndMatch>(&*_partLookupManager, _customerAnimation, &*_resourceManager);
    // The list is copied but the components are shared, so the assembler fills in the note's own
    // components.
    _skinAssembler->Components = _customerComponents;
    co_await StartRoutine(_skinAssembler->Apply(instant));
    // The assembler keeps its own list of the same components, so the note can drop its list.
    _customerComponents.clear();
    CustomerSkinLoaded = true;
    FinishedLoading = true;
    co_await NextFrame();
}

// Works once: the references cleared at the end make a second call return at the camera check.
void CustomerNote::SetRenderTexturesOnCameras() {
    if (_staticPortraitLoaded || !_catAndCustomerCam) return;
    UpdateCatAndCustomerRootPositions();
    // One picture from the rig's camera; the skeletons are not needed after it.
    TexturePtr picture = Texture::FromBitmap(_catAndCustomerCam->Capture(PictureSize, PictureSize));
    if (_rawImage) {
        _rawImage->Picture = std::move(picture);
        _rawImage->GetNode().SetActive(true);
    }
    Destroy(_catAndCustomerRoot);
    // Cleared along with the node, which also ends the placing in Update.
    _catAndCustomerRoot = {};
    _customerAnimation = {};
    _catAnimation = {};
    _catAndCustomerCam = {};
}

// Without a record the one from Create is kept. The sequence is timed from its start: the note
// grows, the heart pops, the hearts are released, the note shrinks, and Kill removes it.
void CustomerNote::DoCollectionAnimation(const std::shared_ptr<CollectibleInstance>& record) {
    if (record) _noteRecord = record;
    // The show does not wait for the skins; the still portrait steps in.
    if (!FinishedLoading) SetStaticImage();
    if (noteBehaviour) GetNode().SetPosition(noteBehaviour->GetNode().Position());
    RepositionPanel();
    StartRoutine(RunPolaroidAnimation());
    _isPlaying = true;

    _sequence = Sequence(this);
    _sequence.OnStart(this, [this] { _audioManager->PlaySFX(AudioEvent::SwooshIn); });
    _sequence.Append(Tween::Scale(_contents, 1, ScaleInSeconds).Ease(Ease::OutBack))
        .Join(Tween::Scale(_panelBG, 1, ScaleInSeconds).Ease(Ease::OutBack))
        .InsertCallback(HeartShownAt,
                        [this] {
                            if (!_movingHeartImage) return;
                            Node& heart = _movingHeartImage->GetNode();
                            heart.SetActive(true);
                            // Moved out of the contents to the note itself while keeping its place
                            // on screen, so it no longer follows the scale of the contents.
                            heart.SetParent(GetNode(), Keep::World);
                            const Vec2 size = heart.Scale();
                            heart.SetScale(size * HeartPopScale);
                            Tween::Scale(heart, size, HeartPopSeconds).Ease(Ease::OutBack);
                        })
        .InsertCallback(HeartReleasedAt, [this] { ReleaseHearts(); })
        .InsertCallback(ScaleOutAt, [this] { _audioManager->PlaySFX(AudioEvent::SwooshOut); })
        .Insert(ScaleOutAt, Tween::Scale(GetNode(), 0, ScaleOutSeconds).Ease(Ease::InBack))
        .InsertCallback(ScaleOutAt + ScaleOutSeconds, [this] { Kill(); });
}

// Does nothing if the hearts have already gone, for instance through
// CreateCollectibleWithoutAnimationPlaying.
void CustomerNote::ReleaseHearts() {
    if (_heartsReleased) return;
    _audioManager->PlaySFX(AudioEvent::CollectHearts);
    if (_movingHeartImage) {
        if (const auto burst = _movingHeartImage->GetNode().GetComponentInChildren<ParticleSystem>()) burst->Play();
    }
    SendHeartsToHud(_noteRecord ? _noteRecord->CatID : std::string());
    if (_movingHeartImage) {
        // The heart stays behind as a faded shape, while its amount is hidden because the new
        // collectible carries the number.
        _movingHeartImage->SetColor(_movingHeartImage->GetColor().WithAlpha(ReleasedHeartAlpha));
        if (_amountText) _amountText->GetNode().SetActive(false);
    }
}

// The common end of both ways of paying. It sets the flag that both callers test first and does
// not test it itself, so a new caller must do so.
void CustomerNote::SendHeartsToHud(const std::string& catID) {
    // The note leaves the save only now, in the frame in which the hearts that pay it are made.
    _heartsReleased = true;
    if (_noteRecord) _worldManager->RemoveCollectibleFromWorld(_noteRecord);
    const Vec2 at = _movingHeartImage ? _movingHeartImage->GetNode().Position() : GetNode().Position();
    // Fractions are cut off, not rounded: 12.9 pays 12.
    const auto whole = static_cast<std::int64_t>(std::trunc(amountToReward));
    const Ref<CollectibleBehaviour> hearts = _collectibleManager->CreateCollectible(Currency::Hearts, whole, at, true);
    hearts->CollectibleInstance->CatID = catID;
    // The sprite and its particles are moved to the effects layer together, so that they are
    // sorted alike; inactive nodes are searched as well.
    if (const auto first = hearts->GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive)) {
        first->SetSortingLayer(EffectsLayer);
        if (const auto burst = first->GetNode().GetComponentInChildren<ParticleSystem>(Include::Inactive)) {
            burst->SetSortingLayer(EffectsLayer);
        }
    }
    hearts->PutAmountTextOverImage();
}

void CustomerNote::CreateCollectibleWithoutAnimationPlaying() {
    // A note that has already sent its hearts off is not paid again.
    if (_heartsReleased) return;
    // Takes the ID from the cat found at creation, which is empty if there was none, whereas
    // ReleaseHearts takes it from the record.
    SendHeartsToHud(_catInstance ? _catInstance->ItemID : std::string());
    if (noteBehaviour) Destroy(noteBehaviour->GetNode());
}

Routine CustomerNote::RunPolaroidAnimation() {
    std::vector<Ref<Graphic>> faded;
    const auto collect = [&faded](const Ref<Graphic>& graphic) {
        if (graphic) faded.push_back(graphic);
    };
    // Only the picture in use is faded in; the raw image is switched off when the still portrait
    // stands in for it.
    if (_staticPortraitLoaded) {
        if (_rawImage) _rawImage->GetNode().SetActive(false);
        collect(_staticImage);
    } else {
        collect(_rawImage);
    }
    // The flash comes in with the print and then clears off the picture, as a photo develops.
    collect(_flashImage);
    collect(Named<Image>(_polaroid, "PolaroidBacking"));
    collect(Named<Image>(_polaroid, "PolaroidInner"));
    for (const Ref<Text>& text : _polaroid->GetComponentsInChildren<Text>()) collect(text);

    // Everything turns invisible at once and stays so for one fade length before the print fades
    // and slides in. The flash therefore begins to clear after two fade lengths at the earliest.
    for (const Ref<Graphic>& graphic : faded) graphic->SetColor(graphic->GetColor().WithAlpha(0));
    co_await Seconds(PolaroidFadeSeconds);
    for (const Ref<Graphic>& graphic : faded) Tween::Fade(graphic, 1, PolaroidFadeSeconds);
    _polaroid->SetAnchoredPosition(PolaroidFrom);
    Tween::AnchorMove(_polaroid, PolaroidTo, PolaroidFadeSeconds).Ease(Ease::OutSine);
    co_await Seconds(PolaroidFadeSeconds);
    while (!FinishedLoading) co_await NextFrame();
    if (_flashImage) Tween::Fade(_flashImage, 0, FlashFadeSeconds);
}

// Slides the note so that its background fits on the screen above the menu bar. With a half width
// of 0.1, a centre at 0.95 would reach 1.05 and is moved to 0.9.
void CustomerNote::RepositionPanel() {
    Node& panel = GetNode();
    // This also changes the sibling index from which UpdateCatAndCustomerRootPositions places the
    // rig.
    panel.SetAsLastSibling();
    const Rect view = _mainCamera->View();
    // All in fractions of the screen: the menu bar's height, the background's half size, and where the panel is.
    float menu = 0;
    if (_hudUIController && _hudUIController->IsShowing) {
        const Ref<Canvas> status = _hudUIController->GetStatusViewCanvas();
        const float scale = status ? status->GetNode().WorldScale().y : panel.WorldScale().y;
        // The panel's height is scaled to world units and divided by the view's height, which
        // gives a fraction such as 0.15. It stays 0 while the HUD is hidden.
        menu = _hudUIController->GetMenuPanelRect().Size().y * scale / view.Size().y;
    }
    // Uses the note's scale and not the background's own, which is still 0 when the show begins.
    const Vec2 half = _panelBG->LocalRect().Size() * 0.5f * panel.WorldScale() / view.Size();
    const Vec2 at = _mainCamera->WorldToViewport(panel.Position());
    Vec2 to = at;
    if (at.x + half.x > 1) {
        to.x = 1 - half.x;
    } else if (at.x - half.x < 0) {
        to.x = half.x;
    }
    // The top edge is tested first, so it wins if the note fits neither way. With a menu of 0.15
    // and a half height of 0.1, a centre at 0.2 is raised to 0.25.
    if (at.y + half.y > 1) {
        to.y = 1 - half.y;
    } else if (at.y - half.y < menu) {
        to.y = menu + half.y;
    }
    constexpr float Tiny = std::numeric_limits<float>::denorm_min();
    // The threshold is so small that practically any difference counts. A note that already fits
    // is sent to its own exact position, without a trip through screen fractions.
    const bool moves = std::abs(to.x - at.x) > Tiny || std::abs(to.y - at.y) > Tiny;
    Tween::Move(panel, moves ? _mainCamera->ViewportToWorld(to) : panel.Position(), RepositionSeconds);
}

// The note stays hidden from here until HandleSnapshotComplete, whichever kind of snapshot is
// taken.
void CustomerNote::HandleSnapshotReady() {
    GetNode().SetActive(false);
}

void CustomerNote::HandleSnapshotComplete(bool fullCafe) {
    GetNode().SetActive(true);
}

// Normally called by the last callback of the sequence. Routines and sequence are stopped before
// the nodes are destroyed, since their steps use this note.
void CustomerNote::Kill() {
    // Also covers a note that switched to the still portrait, where SetSkins returned before its
    // own clean-up.
    if (_skinAssembler) _skinAssembler->CleanUp();
    StopAllRoutines();
    _sequence.Kill();
    _isPlaying = false;
    std::erase(_collectibleManager->CustomerNotes, Ref<CustomerNote>(this));
    if (noteBehaviour) Destroy(noteBehaviour->GetNode());
    Destroy(GetNode());
}

// Unsubscribing here rather than in Kill covers a note that is destroyed in any other way.
void CustomerNote::OnDestroy() {
    if (_snapshotModeUIController) {
        _snapshotModeUIController->OnSnapshotReady.Unsubscribe(this);
        _snapshotModeUIController->OnSnapshotComplete.Unsubscribe(this);
    }
    UIBehaviour::OnDestroy();
}

}  // namespace Purrlane
