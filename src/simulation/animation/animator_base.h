#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "shell/app/startable_manager.h"
#include "simulation/animation/renderer_interface.h"

namespace Purrlane {

class BehaviourBase;

/// Drives one skeleton for the AI: a behaviour mode becomes a looping pose chosen at random, poses fidget every 5 to
/// 6 s, the skeleton turns left or right, and its renderer is sorted by its place in the world every frame.
/// Subclasses fill the tables in their set-up and then call `ReadyForStartup`.
class AnimatorBase : public Component, public IRenderer, public IGameStartable, public IGameTickable {
public:
    /// Lower on the screen draws in front, and at equal height the one further left.
    static int CalculateSortingOrderFromCoordinate(Vec2 position);

    void Fields(Archive& archive) override;

    // IRenderer. Only the one-shot, the mode and the layer can be changed by a subclass.
    void SetAnimation(const std::string& animation) final;
    void PlayAnimationOneShot(const std::string& animation) override;
    void QueueAnimation(const std::string& animation) final;
    void SetFaceLeft(bool faceLeft) final;
    void SetMode(AnimationMode mode) override;
    AnimationMode GetCurrentMode() const final { return CurrentMode; }
    void SetResourcePath(const std::string& path) final { throw NotSupported("SetResourcePath"); }
    Vec2 GetRendererSize() const final { throw NotSupported("GetRendererSize"); }
    void SetRendererTint(Color colour) final { throw NotSupported("SetRendererTint"); }
    void ResetRendererTint() final { throw NotSupported("ResetRendererTint"); }
    void SetSortingLayer(const std::string& sortingLayer) override;
    void SetAnimationSpeedModifier(float modifier) final;
    void SetAnimatorOffset(Vec2 offset) final { throw NotSupported("SetAnimatorOffset"); }
    void SetDrawOrderDirty() final {}

    void GameStarted() override;
    void Tick() override;

    /// Registers for the game's start and its ticks.
    void ReadyForStartup();
    /// Plays it once; its length in seconds of real play, that is, divided by the game's time scale.
    virtual float PlayAnimationAndGetDuration(const std::string& animation);
    float QueueAnimationAndGetDuration(const std::string& animation);
    bool GetIsFacingLeft() const;
    /// For whoever plays a sequence of its own. `ResumeTickRoutine` always follows.
    void DisableAnimatorTicks();
    void ResumeTickRoutine();
    void OffsetSortingOrder(int offset) { _sortingLayerOffset = offset; }
    virtual void ResetRendererSortingOrders();
    virtual void UpdateRendererSortingOrders();

    Ref<Rig> SkeletonView;
    Ref<Renderer> BaseRenderer;
    AnimationMode CurrentMode = AnimationMode::Idle;
    /// Off while something else sorts the skeleton: a drag, a piece of furniture, a session's staging.
    bool ShouldUpdateRendererSortingOrder = true;
    /// When set, the skeleton sorts by this entity's place instead of its own (a cat in a customer's arms).
    Ref<BehaviourBase> ReferenceBehaviour;
    int SORTING_LAYER_OFFSET_DEFAULT = 0;

protected:
    /// Picks the pose of the current mode, after its pre-animation if it has one.
    virtual void UpdatePose();
    void OnDestroy() override;

    std::map<AnimationMode, std::vector<std::string>> _modesToPoses;
    std::map<AnimationMode, std::vector<std::string>> _modesToPres;
    std::map<std::string, std::vector<std::string>> _posesToTicks;
    std::map<std::string, float> _ticksToDurations;
    std::string _pose;
    int _sortingLayerOffset = 0;
    float _internalTickCooldown = 0;
    float _tickDelayMin = 5.0f;
    float _tickDelayMax = 6.0f;
    RoutineHandle _tickRoutine;
    bool _canRunTickRoutine = true;

private:
    Routine TickRoutine();
    Routine RunTick(std::string tick);
    void StartTickRoutine();

    Inject<StartableManager> _startableManager;
};

}  // namespace Purrlane
