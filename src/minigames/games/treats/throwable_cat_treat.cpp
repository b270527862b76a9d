/*
 * Moves the treat that the player drags and flicks, and reports how the throw ended. Dragging
 * pulls the body towards the finger by force, and letting go puts it in flight, where FixedUpdate
 * sets gravity and drag by direction and checks the bounds. A throw ends in OnCaughtByCat or in
 * OnThrowFailed, and Reset readies the treat for another try. TreatActive and InFlight carry the
 * state between these steps: the first is off during the landing feedback, the second is on from
 * release to Reset.
 */
#include "minigames/games/treats/throwable_cat_treat.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "shell/app/audio_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ThrowableCatTreat);
REGISTER_COMPONENT(ThrowTreatMGCat);

void ThrowableCatTreat::Fields(Archive& archive) {
    archive("treatBounds", TreatBounds);
    archive("floorArea", FloorArea);
    archive("preThrowDrag", PreThrowDrag);
    archive("ascendingDrag", AscendingDrag);
    archive("descendingDrag", DescendingDrag);
    archive("defaultSize", TreatDefaultSize);
    archive("minSize", TreatMinSize);
}

void ThrowableCatTreat::Awake() {
    _boxCollider = GetNode().GetComponent<BoxCollider>();
    _rigidbody2D = GetNode().GetComponent<Rigidbody>();
    TreatImage = GetNode().GetComponent<Image>();
    _particles = GetNode().GetComponentInChildren<ParticleSystem>(Include::Inactive);
    if (_rigidbody2D) _rigidbody2D->Drag = PreThrowDrag;
    // Leaving the bounds is passed on as a failed throw, so listeners need only one event for
    // every kind of miss.
    OnTreatLeftBounds.Subscribe(this, [this] { OnThrowFailed.Raise(); });
    OnThrowFailed.Subscribe(this, [this] {
        _audioManager->PlaySFX(AudioEvent::MinigameIncorrectAction);
        Reset(0);
    });
}

void ThrowableCatTreat::Start() {
    InteractableBehaviour::Start();
    // Reset returns the treat here and UpdateTreatSize measures the climb from here, so this must
    // be recorded before either result means anything.
    InitialTreatAnchoredPosition = GetNode().AnchoredPosition();
    if (_particles) _particles->Stop();
}

void ThrowableCatTreat::Update() {
    _initialInputBlockTimer -= Time::Delta();
    UpdateTreatSize();
    // The collider is on only for a falling treat at its smallest size, so the treat can pass the
    // cat on its way up without being caught. The size is updated first, so the test uses this
    // frame's value.
    if (_boxCollider) _boxCollider->SetEnabled(InFlight && CurrentRectSize() == TreatMinSize && IsFalling());
}

void ThrowableCatTreat::UpdateTreatSize() {
    const float rise = GetNode().AnchoredPosition().y - InitialTreatAnchoredPosition.y;
    const float span = YDistanceLim - InitialTreatAnchoredPosition.y;
    // The share of the climb, held between 0 and 1. From a start of -200 to a limit of -50 the
    // span is 150, so at -125 it is 0.5 and the side lies halfway between the two sizes. A zero
    // span would divide by zero and is decided by the sign of the climb.
    const float t = span != 0 ? Math::Clamp01(rise / span) : (rise >= 0 ? 1.0f : 0.0f);
    const float side = TreatDefaultSize + (TreatMinSize - TreatDefaultSize) * t;
    GetNode().SetSizeDelta({side, side});
}

void ThrowableCatTreat::OnBeginDrag(PointerEvent& event) {
    InteractableBehaviour::OnBeginDrag(event);
    if (_boxCollider) _boxCollider->SetEnabled(false);
    IsDragging = true;
}

void ThrowableCatTreat::OnDrag(PointerEvent& event) {
    InteractableBehaviour::OnDrag(event);
    if (_initialInputBlockTimer > 0 || !IsDragging || !_rigidbody2D) return;
    _rigidbody2D->AddForce(PullTowardsFinger(DragPull));
}

void ThrowableCatTreat::OnEndDrag(PointerEvent& event) {
    InteractableBehaviour::OnEndDrag(event);
    // Reset clears IsDragging, so lifting the finger after a drag that was cut short does not
    // launch the new treat.
    if (IsDragging) TakeFlight();
}

Vec2 ThrowableCatTreat::PullTowardsFinger(float strength) const {
    // The pull grows with the distance, so a finger far ahead drags harder and a quick flick gives
    // a faster throw.
    return strength * (Input::Pointer().WorldPosition() - GetNode().Position());
}

void ThrowableCatTreat::TakeFlight() {
    InFlight = true;
    if (_boxCollider) _boxCollider->SetEnabled(false);
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    OnTreatThrown.Raise();
}

void ThrowableCatTreat::FixedUpdate() {
    // While the landing feedback runs this does nothing, so the gravity set to zero there stays at
    // zero and the bounds cannot report a second failure.
    if (!TreatActive || !_rigidbody2D) return;
    if (InFlight) {
        ++_inFlightFrameCounter;
        _rigidbody2D->GravityScale = IsFalling() ? FALLING_GRAVITY : DEFAULT_GRAVITY;
        _rigidbody2D->Drag = _rigidbody2D->Velocity.y > 0 ? AscendingDrag : DescendingDrag;
    } else {
        _inFlightFrameCounter = 0;
        _rigidbody2D->GravityScale = DRAGGING_GRAVITY;
    }
    HandlePostReleaseInput();
    // This is checked while dragging too, so carrying the treat out of the bounds counts as a
    // failed throw.
    if (TreatBounds && !IsTreatOverRect(TreatBounds->GetNode())) OnTreatLeftBounds.Raise();
}

void ThrowableCatTreat::HandlePostReleaseInput() {
    // The counter goes up before this call, so the first physics step in flight is number 1. For
    // the first IN_FLIGHT_INPUT_FRAMES steps the finger still steers the treat; zero means it is
    // not in flight.
    if (_inFlightFrameCounter < 1 || _inFlightFrameCounter > IN_FLIGHT_INPUT_FRAMES) return;
    _rigidbody2D->AddForce(PullTowardsFinger(ReleasePull));
    // This is a counterforce, not a cap, so the speed can stay above the limit for a while.
    if (_rigidbody2D->Velocity.y > MaxRisingSpeed) _rigidbody2D->AddForce({0, -RisingBrake});
}

bool ThrowableCatTreat::IsTreatOverRect(const Node& rect) const {
    const Vec2 treat = GetNode().AnchoredPosition(), centre = rect.AnchoredPosition(), size = rect.Size();
    return treat.x > centre.x - size.x && treat.x < centre.x + size.x && treat.y > centre.y - size.y &&
           treat.y < centre.y + size.y;
}

bool ThrowableCatTreat::IsTreatOverFloor() const {
    return FloorArea && IsTreatOverRect(FloorArea->GetNode());
}

void ThrowableCatTreat::OnTriggerEnter(Ref<Collider> other) {
    // ThrowTreatMGCat marks the cat's collider; touching anything else is ignored.
    if (other && other->GetNode().GetComponent<ThrowTreatMGCat>()) OnCaughtByCat.Raise();
}

void ThrowableCatTreat::RunFailedThrowFeedback() {
    TreatActive = false;
    if (TreatImage) TreatImage->SetEnabled(false);
    if (_rigidbody2D) {
        // Without this the hidden body would go on falling and carry the particles away from where
        // the treat landed.
        _rigidbody2D->Velocity = {};
        _rigidbody2D->GravityScale = 0;
    }
    if (_particles) _particles->Play();
    Tween::DelayedCall(this, FailedThrowSeconds, [this] {
        if (TreatImage) TreatImage->SetEnabled(true);
        if (_particles) _particles->Stop();
        OnThrowFailed.Raise();
    });
}

void ThrowableCatTreat::Reset(float yLim) {
    TreatActive = true;
    GetNode().SetActive(true);
    IsDragging = false;
    YDistanceLim = yLim;
    if (_rigidbody2D) {
        _rigidbody2D->Velocity = {};
        // The flight leaves its own drag on the body. Gravity needs no reset here, because
        // FixedUpdate sets it again once InFlight is false.
        _rigidbody2D->Drag = PreThrowDrag;
    }
    GetNode().SetAnchoredPosition(InitialTreatAnchoredPosition);
    GetNode().SetSizeDelta({TreatDefaultSize, TreatDefaultSize});
    InFlight = false;
}

}  // namespace Purrlane
