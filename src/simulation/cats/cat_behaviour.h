#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/factory.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/entities/behaviour_base.h"

namespace Engine {
class Rig;
}

namespace Purrlane {

class SnapshotModeUIController;
class TutorialUIController;
class MinigameManager;
class AudioManager;
class CatAI;
class CatAnimator;
class CatBehaviour;
class CatManager;
class CatNameRenderer;
class DataManager;
class FurnitureManager;
class HintsManager;
class ICatAssignable;
class ItemSelectionScrollViewManager;
class LocalizationManager;
class MapBoundsManager;
class RewardHeartsRenderer;
class ScrollRectCard;
class StatisticsManager;
class WorldManager;
struct CatInfoData;
struct CatInstance;

/// Makes a walking cat from the template "Cat" under the cats' root, and tells the roster once the game runs.
class CatBehaviourFactory : public Engine::Factory<CatBehaviour> {
public:
    using Engine::Factory<CatBehaviour>::Factory;
    Ref<CatBehaviour> Create(const std::shared_ptr<CatInstance>& cat);

private:
    Inject<StartableManager> _startableManager;
    Inject<CatManager> _catManager;
};

/// The body of one walking cat: its skeleton, name and reward hearts, the mind it ticks, and the drag by which the
/// player carries it to a customer or a lounge station. While a customer holds it, it hangs on one of their bones.
class CatBehaviour : public BehaviourBase, public IGameStartable, public ITriggerHandler {
public:
    using Factory = CatBehaviourFactory;

    static constexpr const char* DraggingLayerName = "Dragging";
    static constexpr const char* DefaultLayerName = "Default";
    /// The tag of the cat picker's strip, over which a dropped cat goes back into it.
    static constexpr const char* ScrollRectTag = "ScrollRect";
    static constexpr float MeowCooldownSeconds = 1;
    /// A cat set down in the room lands on its feet: it squashes this wide and low, and springs back in this long.
    static constexpr Vec2 LandingSquash{1.15f, 0.85f};
    static constexpr float LandingSeconds = 0.15f;

    virtual void SetInstance(const std::shared_ptr<CatInstance>& cat);
    void GameStarted() final;
    void Tick() override;
    void OnTapStart(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void UpdateRenderersAndColliders() override;
    void SetRenderersActive(bool active) override;

    /// Takes over the finger that pulled the cat's card out of the picker.
    void PickUp(PointerEvent& event, Ref<ScrollRectCard> card);
    void JumpToPoint(Vec2 point);
    /// The first drop target under the cat, or only `searchTarget` when one is given.
    Ref<ICatAssignable> GetOverlappedTarget(Ref<ICatAssignable> searchTarget = {}) const;
    void PutCardBack();
    /// Back into the picker: the record stays in the roster.
    void RemoveFromWorld();
    void Meow();
    void RefreshNavigationStatusForCat();
    void StartInteraction();
    void EndInteraction();
    void StopMinigames();
    void AttachToCustomerBone(Ref<BehaviourBase> customerBody, Ref<Rig> customerRig, std::string bone);
    void LockBoneAttachment() { IsAttachedToCustomerBone = true; }
    void UnlockBoneAttachment() { IsAttachedToCustomerBone = false; }
    const std::string& GetBodyBone() const { return _catBodyBone; }

    void OnTriggerEnter(Ref<Collider> other) override { HandleOverStrip(other); }
    void OnTriggerStay(Ref<Collider> other) override { HandleOverStrip(other); }
    void OnTriggerExit(Ref<Collider> other) override;

    std::shared_ptr<CatInstance> Cat() const;
    Ref<CatAI> CatMind() const;
    Ref<CatAnimator> Animator() const { return _animator; }

    Ref<Purrlane::CatNameRenderer> CatNameRenderer;
    Ref<Purrlane::RewardHeartsRenderer> RewardHeartsRenderer;
    bool IsDragging = false;
    bool IsInteractingWithCustomer = false;
    bool IsAttachedToCustomerBone = false;
    // Tuning kept with the body, for a swing while held.
    float SwingDamping = 0.1f;
    float maxSwingRotation = 30;

private:
    void Awake() override;
    void HandleOverStrip(const Ref<Collider>& other);
    Vec2 PointerWorldPoint(const PointerEvent& event) const;
    bool IsFurnitureModeOn() const;
    void Land();

    Inject<WorldManager> _worldManager;
    Inject<AudioManager> _audioManager;
    Inject<DataManager> _dataManager;
    Inject<StartableManager> _startableManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<MapBoundsManager> _mapBoundsManager{IfBound};
    Inject<MapContextManager> _mapContextManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<Camera> _camera;
    Inject<CatAI::Factory> _catAIFactory;
    Inject<FurnitureManager> _furnitureManager{IfBound};
    Inject<CatManager> _catManager;
    Inject<HintsManager> _hintsManager{IfBound};
    /// For the first cat's brushing; rooms for developers have no minigames.
    Inject<MinigameManager> _minigameManager{IfBound};
    /// The goal that a drag marks; rooms for developers have no tutorial card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    /// Rooms for developers have no snapshot mode.
    Inject<SnapshotModeUIController> _snapshotModeUIController{IfBound};

    Ref<CatAnimator> _animator;
    std::vector<Ref<Renderer>> _skeletonRenderers;
    Ref<CircleCollider> _collider;
    bool _overlappedWithScrollView = false;
    Ref<ScrollRectCard> _card;
    Ref<BehaviourBase> _targetAssignable;
    Ref<Rig> _targetRig;
    std::string _targetBone;
    std::string _catBodyBone = "Body";
    Ref<ICatAssignable> _lastAssignableOverlapped;
    DateTime _lastMeowTime;
};

}  // namespace Purrlane
