#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_event_args.h"
#include "layout/furniture/furniture_interaction.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/entities/behaviour_base.h"
#include "simulation/widgets/price_tag.h"

namespace Engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class FurnitureAnimator;
class FurnitureManager;
class FurnitureModeUIController;
class LocalizationManager;
class ModalDialogueManager;
class NavigationManager;
class ResourceManager;
class ScrollRectCard;
class StatisticsManager;
struct FurnitureInfoData;
struct FurnitureInstance;

/// A piece of furniture in the world. In furniture mode the player selects it with a tap and drags it over the grid,
/// where it snaps to the cells, is tinted where it may not stand, and is dropped, put away at the foot of the screen
/// or sold on the panel's recycle area. While it stands it blocks its cells and offers its seats and beds.
class FurnitureBehaviour : public BehaviourBase, public ISelectHandler, public IDeselectHandler {
public:
    /// Makes a piece from its template under the furniture root and links it to its record.
    class Factory : public Engine::Factory<FurnitureBehaviour> {
    public:
        using Engine::Factory<FurnitureBehaviour>::Factory;
        Ref<FurnitureBehaviour> Create(const std::shared_ptr<FurnitureInstance>& instance);
    };

    static constexpr const char* TOOLTIP_NEED_MORE_TOKENS = "TOOLTIP_NEED_MORE_TOKENS";
    static constexpr bool DEBUG = false;
    static constexpr float DefaultHitboxDepth = 0.65f;
    static constexpr Color InvalidPlacementTint{1, 0, 0, 0.75f};
    static constexpr Color RemoveZoneTint{1, 1, 1, 0.75f};
    /// Where a preview's price tag hangs from, counted from the sprite's top left corner.
    static constexpr Vec2 EdgeTagMargin{0.1f, -0.1f};
    static constexpr Vec2 SelectionBoxMargin{0.2f, 0.2f};
    /// The strip at the foot of the screen, as a share of its height, where a dropped piece goes back into storage.
    static constexpr float RemovalZone = 0.15f;

    FurnitureEventHandler OnPickedUp;
    FurnitureEventHandler OnPlaced;
    FurnitureEventHandler OnSelected;
    FurnitureEventHandler OnDeselected;

    /// Links record and piece both ways and sets up the mind, the obstacle, the snap and the interaction points.
    void InitializeWithInstance(const std::shared_ptr<FurnitureInstance>& instance);

    /// Puts a piece just pulled out of a panel card under the finger, and takes over the card's drag.
    virtual void PickUp(PointerEvent& event, Ref<ScrollRectCard> card);
    /// A carried piece goes back where it stood, or into storage; a preview is discarded.
    void CancelFurnitureDrag();
    void RemoveFurniture(bool recycle);
    void SnapToOldPosition();
    void JumpToPoint(float x, float y, bool smooth);
    bool IsInPlacablePosition();
    bool IsInRemoveArea(const PointerEvent& event) const;
    void RefreshFurnitureNavigation(bool on);
    void RefreshNavigationStatusForLoadedFurniture();
    void ShowGridForThisFurniture();
    void UpdateSortingLayer(const FurnitureInfoData& data);
    void SetAnimatorSortingLayer(const std::string& layer);
    void SetColliderActive(bool active);  // NOLINT(bugprone-virtual-near-miss): the piece's own collider only
    void SetSelectionEffectVisible(bool visible);
    void SetRemoveEffectVisible(bool visible);
    void MoveShadow();
    void ResizeSelectionBox();
    /// Sort the sprites again in the next frame.
    void MarkForResort();

    std::shared_ptr<FurnitureInstance> Instance() const;
    std::shared_ptr<FurnitureInfoData> Data() const;
    Ref<FurnitureAnimator> Animator() const { return _animator; }
    /// Of the one shown on a preview.
    Ref<PriceTag> GetPriceTag() const { return _priceTag; }

    void OnTapEnd(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;
    void UpdateRenderersAndColliders() override;
    void SetRenderersActive(bool active) override;
    void UnloadResource() override;

    bool PickedUp = false;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void LoadResource();
    virtual void GenerateHitbox();

private:
    bool IsSelectedObject() const;
    bool IsRecycleAreaUnderPointer(const PointerEvent& event) const;
    void CreatePriceTag();
    void DestroyPriceTag();
    /// Puts the piece back on its spot from before the drag.
    void SnapBack();
    void ShowPurchaseDialogue();
    void ShowRecycleDialogue();
    void HandlePurchaseAnswer(bool accepted);
    void HandleRecycleAnswer(bool accepted);
    void ShowNeedMoreTokens();

    Inject<ModalDialogueManager> _modalDialogueManager;
    /// The piece's picture in the dialogue that asks whether to buy it.
    Inject<ResourceManager> _resourceManager{IfBound};
    Inject<AudioManager> _audioManager{IfBound};
    Inject<LocalizationManager> _localizationManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory{IfBound};
    Inject<PriceTag::Factory> _priceTagFactory;
    Inject<NavigationManager> _navigationManager;
    Inject<StatisticsManager> _statisticsManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
    Inject<FurnitureInteraction::Factory> _interactionFactory;
    Inject<MapContextManager> _mapContextManager;
    Inject<Container> _container;

    Vec2 _rendererOffset{0};
    Ref<FurnitureAnimator> _animator;
    Ref<Engine::BoxCollider> _collider;
    Ref<Engine::SpriteRenderer> _selectionSprite;
    Ref<Engine::SpriteRenderer> _removeSprite;
    Ref<PriceTag> _priceTag;
    bool _firstDragPreviewCheck = true;
    bool _firstDragFrame = true;
    /// Set once the piece has gone back into storage, been sold or discarded: a late answer must not pay for it or
    /// store it again.
    bool _isRemoved = false;
};

}  // namespace Purrlane
