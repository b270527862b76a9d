/*
 * Runs the throw-treat game as a series of rounds. Start builds the treat's platform, subscribes
 * to the treat's events and calls Setup, which sends the cat to a random spot and then readies the
 * treat. Update picks the cat's animation, spots a throw that has dropped past the cat and keeps
 * the shadow under the treat. A catch leads through DoCatchFeedback to the next Setup or to the
 * win, while a failed throw leaves the cat where it is and only adds to the count that can end the
 * game.
 */
#include "minigames/games/treats/minigame_throw_cat_treat.h"

#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "minigames/games/treats/throwable_cat_treat.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameThrowCatTreat);

namespace {
constexpr const char* RunAnimation = "Run";
// Queued behind the catch and win animations, which play once, so that the cat settles into a loop
// afterwards.
constexpr const char* RestAnimation = "Sit_Idle";
constexpr const char* WatchAnimation = "Level_Up";
constexpr const char* ThrownAnimation = "Level_Up2";
constexpr const char* WinAnimation = "Level_Up_6";
constexpr const char* CatchAnimation = "Minigame_Treat_Correct";
}  // namespace

Ref<MinigameThrowCatTreat> MinigameThrowCatTreat::Factory::Create(std::shared_ptr<CatInstance> cat) {
    const Ref<MinigameThrowCatTreat> game = Engine::Factory<MinigameThrowCatTreat>::Create();
    game->ReferenceCat = std::move(cat);
    return game;
}

void MinigameThrowCatTreat::Fields(Archive& archive) {
    archive("catWindow", CatWindow);
    archive("treatShadow", TreatShadow);
}

void MinigameThrowCatTreat::Awake() {
    _catSkeleton = GetNode().GetComponentInChildren<Rig>(Include::Inactive);
    if (CatWindow) {
        if (const Ref<Node> particles = CatWindow->Find("Cat/CatchTreatFeedback")) {
            _catchTreatFeedbackParticles = particles->GetComponent<ParticleSystem>();
            // Kept because Update overwrites the node's position each frame and needs the original
            // offset to mirror.
            _catchTreatParticlesDefaultPos = particles->LocalPosition();
        }
    }
}

void MinigameThrowCatTreat::OnInjected() {
    MinigameBase::OnInjected();
    TitleText = _localizationManager->GetString("MINIGAME_THROW_CAT_TREAT_TITLE");
    SoftGuidenceText = "MINIGAME_THROW_CAT_TREAT_EXPLANATION";
    for (const char* key : {"MINIGAME_THROW_CAT_TREAT_FEEDBACK_1", "MINIGAME_THROW_CAT_TREAT_FEEDBACK_2",
                            "MINIGAME_THROW_CAT_TREAT_FEEDBACK_3"}) {
        MinigameSuccessText.emplace_back(key);
    }
}

Ref<ThrowableCatTreat> MinigameThrowCatTreat::ThrowableCatTreat() const {
    // Inside this class the plain name means this method, so the type has to be written with its
    // namespace.
    return _treatPlatform ? _treatPlatform->ThrowableTreat : Ref<Purrlane::ThrowableCatTreat>();
}

void MinigameThrowCatTreat::Start() {
    // The window hands its cat over as the host's record when it builds the game by name.
    if (!ReferenceCat) ReferenceCat = CatRecord;
    if (_catchTreatFeedbackParticles) _catchTreatFeedbackParticles->GetNode().SetActive(false);
    const Ref<Node> parent = GetNode().Parent();
    // Uses the grandparent where there is one, otherwise the parent. It must be set before
    // MakePlatform, which hangs the platform under it.
    MinigameControllerTransform = parent && parent->Parent() ? parent->Parent() : parent;
    const auto data = ReferenceCat ? ReferenceCat->DataAs<CatInfoData>() : nullptr;
    if (_catSkeleton && data) _catSkeleton->SetSkin(data->ResourceTag);
    MakePlatform();
    // Read before Setup runs, because ResetShadow puts the shadow back to this position.
    if (TreatShadow) _treatShadowDefaultPos = TreatShadow->AnchoredPosition();

    if (const auto treat = ThrowableCatTreat()) {
        treat->OnCaughtByCat.Subscribe(this, &MinigameThrowCatTreat::HandleTreatCaught);
        treat->OnTreatThrown.Subscribe(this, &MinigameThrowCatTreat::HandleTreatThrown);
        treat->OnThrowFailed.Subscribe(this, &MinigameThrowCatTreat::FailedThrow);
    }
    Setup();
}

void MinigameThrowCatTreat::MakePlatform() {
    if (!_treatPlatformFactory) return;
    _treatPlatform = _treatPlatformFactory->CreateUnder(MinigameControllerTransform);
    // The platform lies over the play area exactly, so that the treat and the cat are measured in one frame.
    Node& platform = _treatPlatform->GetNode();
    // The anchors are brought together in the centre first, so that the size delta set next is the
    // platform's whole size and not an addition to its parent's.
    platform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    platform.SetSizeDelta(GetNode().Size());
    // The centre goes through world space because the platform has a different parent from the
    // game, and local coordinates would not carry over.
    platform.SetPosition(GetNode().ToWorld(GetNode().LocalRect().Center()));
    if (_treatPlatform->PlatformBG) {
        const MapID map = _mapContextManager->CurrentMapContext();
        _resourceManager->GetEnvironmentSpriteIntoImage(
            _worldManager->GetCustomisationID(FurnitureType::WorldFloor, map), _treatPlatform->PlatformBG);
    }
}

// Starts a round. The treat is reset only when the cat has arrived, because its reset needs the
// height at which the cat ended up.
void MinigameThrowCatTreat::Setup() {
    if (!CatWindow) return;
    // The y arguments are swapped because minCatPos holds the higher y: with the default values x
    // is drawn from -75 to 75 and y from -110 to -31.
    const Vec2 spot{Random::Range(minCatPos.x, maxCatPos.x), Random::Range(maxCatPos.y, minCatPos.y)};
    PlayOnCat(RunAnimation, true);
    // The cat faces the way it runs.
    if (_catSkeleton) _catSkeleton->FlipX = spot.x >= CatWindow->LocalPosition().x;
    ResetShadow();
    Tween::LocalMove(CatWindow, spot, CatRunSeconds).OnComplete(this, [this] {
        // The treat shrinks as it climbs and reaches its smallest size at the height passed here,
        // so it looks level with the cat when it can be caught.
        if (const auto treat = ThrowableCatTreat()) treat->Reset(CatWindow->AnchoredPosition().y);
        _completedInitialSetup = true;
    });
}

void MinigameThrowCatTreat::PlayOnCat(const std::string& animation, bool loops) {
    if (_catSkeleton) _catSkeleton->Play(animation, loops);
}

void MinigameThrowCatTreat::Update() {
    const auto treat = ThrowableCatTreat();
    if (!treat) return;
    // Resting or watching is chosen only while the treat waits. InFlight stays set from the throw
    // until the treat's Reset, so this does not cut off the thrown or catch animation or the run
    // to the next spot; _completedInitialSetup protects the first run, before any throw.
    if (treat->TreatActive && _completedInitialSetup && !TaskCompleted && !treat->InFlight && _catSkeleton) {
        const char* wanted = treat->IsDragging ? WatchAnimation : RestAnimation;
        // Starting the loop again every frame would hold it at its first pose, so it is played
        // only on a change.
        if (_catSkeleton->CurrentAnimation() != wanted) PlayOnCat(wanted, true);
    }
    // A treat that is falling, already below the cat and over the floor can no longer be caught.
    // RunFailedThrowFeedback clears TreatActive, which keeps this from firing again on the next
    // frame.
    if (treat->InFlight && treat->IsFalling() && CatWindow && treat->GetNode().Position().y < CatWindow->Position().y &&
        treat->TreatActive && treat->IsTreatOverFloor()) {
        treat->RunFailedThrowFeedback();
    }
    ShadowFollowTreat();
    if (_catchTreatFeedbackParticles) {
        // The burst belongs on the side the cat faces: a default x of 20 becomes -20 when the
        // skeleton is flipped.
        const bool mirrored = _catSkeleton && _catSkeleton->FlipX;
        const Vec2 place = _catchTreatParticlesDefaultPos;
        _catchTreatFeedbackParticles->GetNode().SetLocalPosition({mirrored ? -place.x : place.x, place.y});
    }
}

void MinigameThrowCatTreat::ShadowFollowTreat() {
    const auto treat = ThrowableCatTreat();
    if (!TreatShadow || !treat) return;
    const bool treatShows = treat->GetNode().IsActiveInHierarchy();
    // The failed-throw feedback disables the image but leaves the node active, so both are
    // checked; otherwise a shadow would remain under an invisible treat.
    const bool shows = treatShows && treat->TreatImage && treat->TreatImage->IsEnabled();
    if (TreatShadow->IsActive() != shows) TreatShadow->SetActive(shows);
    if (!treatShows) return;

    const float side = treat->CurrentRectSize();
    const float treatY = treat->GetNode().AnchoredPosition().y;
    // While the treat is held or rising, the shadow trails below it but waits at its default
    // height until the treat has passed that. With a default of -150, a treat at 100 has its
    // shadow at 20, and a treat at -160 leaves it at -150.
    float shadowY = treatY > _treatShadowDefaultPos.y ? treatY + TREAT_SHADOW_Y_OFFSET : _treatShadowDefaultPos.y;
    if ((treat->InFlight && treat->IsFalling()) || !treat->TreatActive) {
        const float catHeight = MainCamera->WorldToScreen({0, TREAT_SHADOW_MAX_EXCESS_HEIGHT}).y;
        shadowY = std::min(treatY, CatWindow ? CatWindow->AnchoredPosition().y + catHeight : treatY);
    }
    TreatShadow->SetAnchoredPosition({TreatShadow->AnchoredPosition().x, shadowY});
    // The height was just set in anchored units, so reading Position gives it back in world units,
    // where it can be combined with the treat's x and held near the cat's feet.
    Vec2 place{treat->GetNode().Position().x, TreatShadow->Position().y};
    if (CatWindow) place.y = std::min(place.y, CatWindow->Position().y + TREAT_SHADOW_MAX_EXCESS_HEIGHT);
    TreatShadow->SetPosition(place);
    TreatShadow->SetSizeDelta({side, side});
}

void MinigameThrowCatTreat::ResetShadow() {
    if (!TreatShadow) return;
    TreatShadow->SetActive(true);
    TreatShadow->SetAnchoredPosition(_treatShadowDefaultPos);
}

void MinigameThrowCatTreat::HandleTreatThrown() {
    PlayOnCat(ThrownAnimation, true);
}

void MinigameThrowCatTreat::HandleTreatCaught() {
    // Only failures in a row count, so five misses followed by a catch start again from zero.
    ConsecutiveCatchesFailed = 0;
    ++CatchesCompleted;
    CurrentProgress = static_cast<float>(CatchesCompleted) / static_cast<float>(CATCHES_REQUIRED_FOR_COMPLETION);
    NoteProgress();
    DoCatchFeedback();
}

void MinigameThrowCatTreat::DoCatchFeedback() {
    // Hides the treat so that it cannot be thrown during the feedback. The Reset at the end of the
    // next Setup shows it again.
    if (const auto treat = ThrowableCatTreat()) treat->GetNode().SetActive(false);
    if (TreatShadow) TreatShadow->SetActive(false);
    _audioManager->PlaySFX(AudioEvent::MinigameCorrectAction);
    _audioManager->PlaySFX(AudioEvent::CatNoise);
    PlayOnCat(CatchAnimation, false);
    if (_catSkeleton) _catSkeleton->Queue(RestAnimation, true);
    Sequence(this)
        .AppendCallback([this] {
            if (!_catchTreatFeedbackParticles) return;
            _catchTreatFeedbackParticles->GetNode().SetActive(true);
            _catchTreatFeedbackParticles->Play();
        })
        .AppendInterval(CatchFeedbackSeconds)
        .AppendInterval(CatchPauseSeconds)
        .OnComplete(this, [this] {
            // Reached 1.5 seconds after the catch, from 1.2 of feedback and 0.3 of pause. The
            // catch was counted before the sequence began, so the third one ends the game here.
            if (CatchesCompleted >= CATCHES_REQUIRED_FOR_COMPLETION) {
                CompletedTask();
            } else {
                Setup();
            }
        });
}

// Runs for both kinds of failure, a treat that landed and one that left the bounds, since both end
// in OnThrowFailed.
void MinigameThrowCatTreat::FailedThrow() {
    ++ConsecutiveCatchesFailed;
    ResetShadow();
    if (ConsecutiveCatchesFailed >= MAX_CONSECUTIVE_FAILED_CATCHES) FailedTask();
}

void MinigameThrowCatTreat::CompletedTask() {
    // Stops Update from choosing a resting or watching animation over the win animation.
    TaskCompleted = true;
    if (const auto treat = ThrowableCatTreat()) treat->GetNode().SetActive(false);
    PlayOnCat(WinAnimation, false);
    if (_catSkeleton) _catSkeleton->Queue(RestAnimation, true);
    if (_treatPlatform) _treatPlatform->DestroyPlatform();
    ExitMinigame(true);
}

void MinigameThrowCatTreat::FailedTask() {
    if (const auto treat = ThrowableCatTreat()) treat->GetNode().SetActive(false);
    if (_treatPlatform) _treatPlatform->DestroyPlatform();
    ExitMinigame(false);
}

void MinigameThrowCatTreat::OnDestroy() {
    // The platform lives outside the game, in the window; it goes with the game however the game ends.
    if (_treatPlatform) Destroy(_treatPlatform->GetNode());
}

}  // namespace Purrlane
