#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/strips/scroll_rect_card.h"

namespace Purrlane {

class TutorialUIController;
class DataManager;
class EnvironmentCustomisationManager;
class FurnitureManager;
class InventoryManager;
class LocalizationManager;
class LocalizedText;
class ResourceManager;
class StatisticsManager;
struct FurnitureInfoData;
struct FurnitureStorageInstance;

/// The card of one kind of furniture, floor or wall in the furniture panel: its picture, name and rarity, and how
/// many are stored or what one costs. Pulled up out of the strip it brings a piece under the finger, from storage or
/// to be bought; a kind of a later level shows locked, with the level that opens it.
class FurnitureCard : public ScrollRectCard {
public:
    /// Makes cards from the template "FurnitureCard".
    class Factory : public Engine::Factory<FurnitureCard> {
    public:
        using Engine::Factory<FurnitureCard>::Factory;
        Ref<FurnitureCard> Create(std::shared_ptr<FurnitureStorageInstance> storage, Ref<Node> parent = {});
        /// A card of the kind with no stock bound yet.
        Ref<FurnitureCard> Create(const std::string& furnitureID, Ref<Node> parent = {});
    };

    static constexpr float LockedPortraitAlpha = 0.5f;
    /// Below this player level a kind that is not open yet has no card at all, rather than a locked one.
    static constexpr float HiddenBelowLevel = 3;

    void RemoveCard(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void RefreshCardFields() override;

    void SetFurnitureData(std::shared_ptr<FurnitureInfoData> data);
    /// The stock in storage; none for a kind without a record.
    std::shared_ptr<FurnitureStorageInstance> Storage() const;
    int StoredQuantity() const;

    std::shared_ptr<FurnitureInfoData> ReferencedFurnitureData;
    bool LevelLocked = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetQuantityLabels();
    void SetLocked(bool locked);
    /// Puts a piece or a swatch of the kind under the finger; `purchase` for one still to be paid for.
    void BringIntoWorld(PointerEvent& event, bool purchase);

    Ref<Node> _imageRoot;
    Ref<Image> _portrait;
    Ref<Node> _quantity;
    Ref<Image> _quantityBacking;
    Ref<Text> _quantityText;
    Ref<Image> _borderImage;
    Ref<Node> _costArea;
    Ref<Text> _costText;
    Ref<Text> _titleText;
    Ref<LocalizedText> _titleLabel;
    Ref<Node> _lockedHolder;
    Ref<Text> _unlockedLevelText;
    Ref<Node> _lockImage;

    Inject<FurnitureManager> _furnitureManager;
    /// Rooms for developers have no floors and walls of their own.
    Inject<EnvironmentCustomisationManager> _environmentCustomisationManager{IfBound};
    Inject<ResourceManager> _resourceManager;
    Inject<LocalizationManager> _localizationManager;
    /// The goal that the drag's tutorial mark belongs to; rooms for developers have no tutorial card.
    Inject<TutorialUIController> _tutorialUIController{IfBound};
    Inject<StatisticsManager> _statisticsManager;
    Inject<Camera> _mainCamera;
    Inject<InventoryManager> _inventoryManager;
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
