#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/rig/rig.h"
#include "simulation/animation/renderer_base.h"

namespace Purrlane {

class AnimatorBase;
class BehaviourBase;
class CatAI;
class FurnitureAnimator;
class FurnitureBehaviour;
class FurnitureInteraction;
class FurnitureManager;
class ResourceManager;
struct CatInstance;
struct FurnitureInstance;

/// Plays a toy: the skeleton that stands in the room over the piece's plain sprite, and, while a cat plays with it,
/// the toy's reaction and the cat's. The cat's mind starts and stops the visit; the toy only animates. This base
/// serves the kinds that have no animations of their own: it keeps the skeleton in its set-up pose.
class InteractiveFurnitureAnimatorBase : public RendererBase {
public:
    /// Lower and further left draws in front, as for every world object.
    static int CalculateSortingOrderFromCoordinate(Vec2 position);

    /// Gives the skeleton its rig and skin, the still renderer its sprite and place, and listens to furniture mode.
    /// Called by the piece's factory before the piece's first frame.
    void Setup(std::shared_ptr<FurnitureInstance> instance, Ref<ResourceManager> resourceManager,
               Ref<FurnitureManager> furnitureManager);
    /// A cat has arrived on the interaction point: the visit plays until `StopCatInteraction`.
    void StartCatInteraction(const std::shared_ptr<CatInstance>& cat);

    virtual void StopCatInteraction();
    /// What the toy and the cat do during one visit, for as long as it lasts.
    virtual Routine RunCatInteraction(std::shared_ptr<CatInstance> cat);
    virtual std::string FindInitialSkinName() const;
    /// No toy keeps cells for a cat of its own.
    virtual void ReserveCellsForCat();
    virtual void HandlePlayerInput() {}

    void HandleFurnitureModeSet(bool set) {}
    /// The piece's body, or none when the record has no furniture body.
    Ref<Purrlane::FurnitureBehaviour> FurnitureBehaviour() const;

    Ref<Rig> SkeletonView;
    /// Where the cat stands while it plays.
    Ref<Purrlane::FurnitureInteraction> FurnitureInteraction;
    std::shared_ptr<FurnitureInstance> Instance;
    /// The piece's plain sprite, whose front is the still shown while the piece is carried.
    Ref<FurnitureAnimator> BasicFurnitureAnimator;
    bool IsInteractingWithCat = false;

protected:
    static constexpr const char* SkeletonPath = "FurnitureRenderer/FurnitureSkeleton";

    /// The kind's start-up: the shared step, then what the kind adds.
    void Start() override;
    void Update() override;
    /// Every frame: the skeleton is sorted by where the piece stands.
    virtual void SortSkeleton();

    /// Moves the interaction point to this place on the piece.
    void MoveInteractionPoint(Vec2 localPosition);
    /// Plays on the toy's own track.
    void PlayOnPiece(const std::string& animation, bool loops);
    /// Goes on one frame at a time for as long as the cat plays.
    Routine WaitWhileInteracting();
    static Ref<BehaviourBase> BodyOf(const std::shared_ptr<CatInstance>& cat);
    static Ref<CatAI> MindOf(const std::shared_ptr<CatInstance>& cat);
    /// The cat's own animator, which the toy puppets through the cat's mind.
    static Ref<AnimatorBase> CatRendererOf(const std::shared_ptr<CatInstance>& cat);

    Ref<ResourceManager> _resourceManager;
    Ref<FurnitureManager> _furnitureManager;
    /// Draws the skeleton.
    Ref<Renderer> _animationRenderer;

private:
    void SkeletonSetup();
    /// Shared by every kind: it runs at the end of the set-up and again when the animator starts.
    void RunBaseStartUp();

    bool _listensToFurnitureMode = false;
};

}  // namespace Purrlane
