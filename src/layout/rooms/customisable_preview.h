#pragma once

#include <memory>

#include "engine/core/container.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Engine {
class Camera;
class SpriteRenderer;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class EnvironmentCustomisationManager;
class ExpansionManager;
class FurnitureManager;
class LocalizationManager;
class ModalDialogueManager;
class ResourceManager;
class ScrollRectCard;
struct FurnitureInfoData;

/// The swatch of a floor or a wall that follows the finger out of its card. The room shows the choice at once;
/// dropping the swatch in the open part of the map keeps it, asking first to buy one that the player does not own.
class CustomisablePreview : public InteractableBehaviour {
public:
    static constexpr const char* TOOLTIP_NEED_MORE_TOKENS = "TOOLTIP_NEED_MORE_TOKENS";

    class Factory : public Engine::Factory<CustomisablePreview> {
    public:
        using Engine::Factory<CustomisablePreview>::Factory;
        Ref<CustomisablePreview> Create(std::shared_ptr<FurnitureInfoData> customisationData, bool purchasePreview);

    private:
        Inject<ResourceManager> _resourceManager;
        Inject<Camera> _mainCamera;
    };

    /// Puts the swatch under the finger and takes over the card's drag.
    void PickUp(PointerEvent& event, Ref<ScrollRectCard> card);
    void OnBeginDrag(PointerEvent& event) override {}
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// Inside the open area of the map on screen.
    bool CanPlaceHere() const;

    const std::shared_ptr<FurnitureInfoData>& CustomisationData() const { return _customisationData; }
    bool IsPurchasePreview() const { return _purchasePreview; }

private:
    static constexpr float NoteSeconds = 2.5f;
    static constexpr float NoteRise = 100;

    /// What the answer of the purchase dialogue needs. The answer comes after the swatch is gone, so it holds its own.
    struct PendingPurchase {
        Ref<EnvironmentCustomisationManager> Manager;
        std::shared_ptr<FurnitureInfoData> Item;
        Ref<AudioManager> Audio;
    };

    void Start() override;
    /// Asks to buy the item; the floor and wall service owns the answer.
    void AskToBuy();
    static void PurchaseFurnitureDismissHandler(const PendingPurchase& purchase, bool accepted);
    void ShowNeedMoreTokens();
    Vec2 PointerWorldPosition(const PointerEvent& event) const;

    Inject<EnvironmentCustomisationManager> _environmentCustomisationManager;
    Inject<ExpansionManager> _expansionManager;
    Inject<FurnitureManager> _furnitureManager;
    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<AudioManager> _audioManager;
    Ref<SpriteRenderer> _previewSprite;
    std::shared_ptr<FurnitureInfoData> _customisationData;
    bool _purchasePreview = false;
    Ref<Camera> _mainCamera;
    /// Furniture mode ended during the drag.
    bool _isCancelled = false;
};

}  // namespace Purrlane
