#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class AudioManager;

/// The treat of the throw-treat game. A drag pulls it about through forces on its body, and letting go throws it: it
/// shrinks as it rises and can be caught once it is at its smallest and coming down. Leaving its bounds, or falling
/// back onto the floor, is a failed throw that puts it back on its saucer.
class ThrowableCatTreat : public InteractableBehaviour, public ITriggerHandler {
public:
    static constexpr int IN_FLIGHT_INPUT_FRAMES = 4;
    static constexpr float DEFAULT_GRAVITY = 1;
    static constexpr float FALLING_GRAVITY = 1.75f;
    static constexpr float DRAGGING_GRAVITY = 0;
    /// How hard a drag pulls the treat towards the finger, and the finger still pulls it just after a throw.
    static constexpr float DragPull = 10;
    static constexpr float ReleasePull = 2;
    /// A throw faster than this upwards is held back a little.
    static constexpr float MaxRisingSpeed = 20;
    static constexpr float RisingBrake = 4;
    static constexpr float InitialInputBlockSeconds = 1;
    static constexpr float FailedThrowSeconds = 0.5f;

    void Fields(Archive& archive) override;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnTriggerEnter(Ref<Collider> other) override;

    void TakeFlight();
    void RunFailedThrowFeedback();
    void Reset(float yLim);
    /// Within the rectangle's anchored position plus or minus its width and height.
    bool IsTreatOverRect(const Node& rect) const;
    bool IsTreatOverFloor() const;
    void UpdateTreatSize();
    void HandlePostReleaseInput();

    Vec2 Velocity() const { return _rigidbody2D ? _rigidbody2D->Velocity : Vec2(); }
    bool IsFalling() const { return _rigidbody2D && _rigidbody2D->Velocity.y < 0; }
    float CurrentRectSize() const { return GetNode().Size().x; }
    bool IsCatchable() const { return _boxCollider && _boxCollider->IsEnabled(); }

    Ref<Image> TreatImage;
    Ref<BoxCollider> TreatBounds;
    Ref<BoxCollider> FloorArea;
    float TreatDefaultSize = 100;
    float TreatMinSize = 60;
    bool TreatActive = true;
    bool InFlight = false;
    Vec2 InitialTreatAnchoredPosition;
    float YDistanceLim = 0;
    float PreThrowDrag = 0;
    float AscendingDrag = 0;
    float DescendingDrag = 0;
    bool IsDragging = false;

    Event<> OnCaughtByCat;
    Event<> OnTreatThrown;
    Event<> OnTreatLeftBounds;
    Event<> OnThrowFailed;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Vec2 PullTowardsFinger(float strength) const;

    Inject<AudioManager> _audioManager;
    Inject<Camera> _mainCamera;
    Ref<BoxCollider> _boxCollider;
    Ref<Rigidbody> _rigidbody2D;
    Ref<ParticleSystem> _particles;
    float _initialInputBlockTimer = InitialInputBlockSeconds;
    int _inFlightFrameCounter = 0;
};

/// Marks the area of the throw-treat game's cat that catches the treat.
class ThrowTreatMGCat : public Component {};

}  // namespace Purrlane
