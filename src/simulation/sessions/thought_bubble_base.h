#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/resources/icon_sprite_type.h"
#include "simulation/cats/cat_trait.h"
#include "simulation/entities/interactable_behaviour.h"
#include "simulation/sessions/target_follower.h"

namespace Engine {
class Collider;
}

namespace Purrlane {

class SnapshotModeUIController;
class AnimatorBase;
class BehaviourBase;
class FurnitureManager;
class ResourceManager;

/// A cloud that floats over an entity and says what it wants or that it needs the player: a customer's wish, an alert
/// over a cat that offers a minigame, an icon over a station. It trails its target on a damped spring, draws just in
/// front of it, dims while its entity is not selected, and keeps out of the way while the café is being furnished.
/// Taps on it go to its entity.
class ThoughtBubbleBase : public InteractableBehaviour, public ITargetFollower {
public:
    /// Seconds of a frame above which the bubble snaps onto its goal rather than springing past it.
    static constexpr float HitchSeconds = 1.0f / 15;
    static constexpr float FocusedAlpha = 1.0f;
    static constexpr float UnfocusedAlpha = 0.75f;
    /// Where the dots go under the other clouds; the first cloud keeps them where its template puts them.
    static inline const std::map<IconSpriteType, std::pair<Vec2, Vec2>> TrailOffsetsForBaseSprites{
        {IconSpriteType::ThoughtBubble2, {{-0.174f, -0.881f}, {0.016f, -0.698f}}},
        {IconSpriteType::ThoughtBubble3, {{-0.224f, -0.881f}, {-0.042f, -0.698f}}},
    };

    void Fields(Archive& archive) override;

    // ITargetFollower.
    Ref<Node> TargetTransform() const override { return _targetTransform; }
    void SetTargetTransform(Ref<Node> target) override { _targetTransform = target; }
    Ref<AnimatorBase> TargetAnimator() const override { return _targetAnimator; }
    void SetTargetAnimator(Ref<AnimatorBase> animator) override { _targetAnimator = animator; }
    void SetTarget(Ref<Node> target) override;
    void SetTargetBone(Ref<Node> target, Ref<AnimatorBase> animator, const std::string& boneName) override;
    void JumpToPoint(Vec2 point) override;

    /// The owner wants it seen; it shows unless the café is being furnished or photographed.
    void TryShow();
    /// The owner no longer wants it.
    void Hide();
    /// The cloud and all on it, and the collider, on or off as the eye and the finger see them.
    void SetThoughtBubbleActive(bool active);
    void HandleFurnitureModeSet(bool active);
    void HandleSnapshotModeEntered();
    void HandleSnapshotModeExited();

    /// Dims or lights the cloud and its dots; answers the alpha it set.
    virtual float SetFocus(bool focused);
    bool GetFocus() const { return _isFocused; }
    virtual void SetDisplayTraitMatchIcon(bool display) {}
    virtual void SetupTraits(const std::vector<CatTrait>& traits, Color colour) {}
    virtual void SetAlert(bool alert) {}

    /// Glides at `MaxSpeed` to the point plus `BubbleOffset`, for a bubble that stands still over its spot.
    void BeginMoveToPoint(Vec2 point);
    void CancelMove() { _moveRoutine.Stop(); }
    /// Swings up and down round the height where it is now, by `BobLimit`.
    void StartBob();
    void SetThoughtBubbleMovementParameters(float bobLimit, float bobSmoothTime, float moveToPointSmoothTime,
                                            float maxSpeed);
    void Kill();
    Vec2 GetTargetDelta(Vec2 point) const { return point - GetNode().Position(); }
    bool IsShowing() const;

    void OnTapStart(PointerEvent& event) override;

    /// From a followed node or a point it is put at.
    Vec2 BubbleOffset{0.3f, 1.5f};
    /// From a followed bone.
    Vec2 BoneOffset{0.3f, 1.0f};
    float BobLimit = 0.1f;
    float BobSmoothTime = 0.6f;
    float MoveToPointSmoothTime = 2;
    float MaxSpeed = 1;
    bool WantsToShow = false;
    /// The entity the bubble belongs to; taps go to it.
    Ref<BehaviourBase> Owner;

protected:
    void OnInjected() override;
    void Awake() override { CreationStep(); }
    void OnDestroy() override;

    /// Draws its cloud and finds its parts.
    virtual void CreationStep();
    virtual Routine FollowTarget(Ref<Node> target);
    virtual Routine FollowTarget(std::string boneName);
    virtual Routine TransitionTraitMatchIcon(bool display);
    /// One step of the spring towards the goal, frame by frame.
    void SpringTowards(Vec2 goal);
    /// The order that puts it just in front of a target standing at that height.
    static int SortingOrderFor(Ref<Node> target);
    void StopMovementRoutines();
    /// Puts the dots where the chosen cloud wants them.
    void PlaceTrails();
    void Unsubscribe();

    Ref<SpriteRenderer> _renderer;
    Ref<SpriteRenderer> _trail1, _trail2;
    /// The cloud again, opaque and just behind it, where the template has one: a dimmed cloud lets nothing through.
    Ref<SpriteRenderer> _backing;
    Vec2 _trail1Offset{0}, _trail2Offset{0};
    Ref<Collider> _collider;
    Vec2 _velocity{0};
    float _speed = 10;
    float _damping = 0.5f;
    bool _isFocused = true;
    std::array<IconSpriteType, 3> _possibleImages{IconSpriteType::ThoughtBubble1, IconSpriteType::ThoughtBubble2,
                                                  IconSpriteType::ThoughtBubble3};
    IconSpriteType _chosenImage = IconSpriteType::ThoughtBubble1;
    Ref<Node> _targetTransform;
    Ref<AnimatorBase> _targetAnimator;
    RoutineHandle _followRoutine, _moveRoutine, _bobRoutine, _traitMatchRoutine;

    Inject<ResourceManager> _resourceManager;
    /// The developer's rooms have no furniture.
    Inject<FurnitureManager> _furnitureManager{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};

private:
    Routine Glide(Vec2 goal);
    Routine Bob();
};

}  // namespace Purrlane
