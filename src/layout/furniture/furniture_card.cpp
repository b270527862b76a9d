/*
 * Shows one furniture row, with or without its stock record, as a card in the strip and turns a
 * drag out of the strip into a carried piece or swatch. The factory sets the row before the stock,
 * and RefreshCardFields then decides between hidden, locked, stocked and priced. A locked card
 * withholds pointer-up and end-of-drag from the base class. RemoveCard passes the pointer event to
 * BringIntoWorld, which asks a manager for something to carry. The count is read from the shared
 * stock record at each use, so the card has no copy of it to keep in step.
 */
#include "layout/furniture/furniture_card.h"

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/rooms/customisable_preview.h"
#include "layout/rooms/environment_customisation_manager.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/statistics_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/strips/scroll_rect_container.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureCard);

namespace {

bool IsRoomSurface(FurnitureType type) {
    return type == FurnitureType::WorldFloor || type == FurnitureType::WorldWall;
}

/// The kinds that can be bought from their card; the others only come from the shop, events and rewards.
bool IsBuyable(FurnitureObtainMethod method) {
    return method == FurnitureObtainMethod::Standard || method == FurnitureObtainMethod::Lounge;
}

}  // namespace

Ref<FurnitureCard> FurnitureCard::Factory::Create(std::shared_ptr<FurnitureStorageInstance> storage, Ref<Node> parent) {
    const Ref<FurnitureCard> card = CreateUnder(parent);
    // The row has to be read before the next line, since the move leaves `storage` null.
    card->SetFurnitureData(storage->DataAs<FurnitureInfoData>());
    card->SetItemInstance(std::move(storage));
    return card;
}

Ref<FurnitureCard> FurnitureCard::Factory::Create(const std::string& furnitureID, Ref<Node> parent) {
    const Ref<FurnitureCard> card = CreateUnder(parent);
    // The lookup uses the card's own injected data manager, so the card must exist first. A null
    // row is tolerated: the node keeps its name and RefreshCardFields returns at once.
    card->SetFurnitureData(card->_dataManager->FurnitureDB.GetByID(furnitureID));
    return card;
}

// The paths must match the node names in the card's template, because most results are
// dereferenced on the spot to reach a component.
void FurnitureCard::Awake() {
    const auto find = [this](std::string_view path) { return GetNode().Find(path); };
    _imageRoot = find("ImageRoot");
    _portrait = find("ImageRoot/Portrait")->GetComponent<Image>();
    _quantity = find("Quantity");
    _quantityBacking = find("Quantity/QuantityBacking")->GetComponent<Image>();
    _quantityText = find("Quantity/QuantityText")->GetComponent<Text>();
    _borderImage = find("BG/BorderImage")->GetComponent<Image>();
    _costArea = find("CostArea");
    _costText = find("CostArea/CostText")->GetComponent<Text>();
    _titleText = find("Title/TitleText")->GetComponent<Text>();
    _titleLabel = find("Title/TitleText")->GetComponent<LocalizedText>();
    _lockedHolder = find("LockedHolder");
    _unlockedLevelText = find("LockedHolder/UnlockedLevelText")->GetComponent<Text>();
    _lockImage = find("LockImage");
}

void FurnitureCard::Start() {
    ScrollRectCard::Start();
    _titleText->SetColor(ColourReference::GetColour(ColourEnum::BrownColourText));
}

// The picture is drawn only while some of the card is on screen.
void FurnitureCard::Update() {
    const Rect rect = GetNode().WorldRect();
    const float viewportX = _mainCamera->WorldToViewport(GetNode().Position()).x;
    const float viewportWidth = _mainCamera->WorldToViewport(rect.Max).x - _mainCamera->WorldToViewport(rect.Min).x;
    // The card's full width is allowed as a margin on both sides. With a width of 0.2 of the
    // viewport the picture stays on for positions from -0.2 to 1.2.
    _imageRoot->SetActive(viewportX + viewportWidth >= 0 && viewportX - viewportWidth <= 1);
}

void FurnitureCard::SetFurnitureData(std::shared_ptr<FurnitureInfoData> data) {
    ReferencedFurnitureData = std::move(data);
    if (ReferencedFurnitureData) GetNode().Name = ReferencedFurnitureData->ID;
}

std::shared_ptr<FurnitureStorageInstance> FurnitureCard::Storage() const {
    // Gives null both when no stock is bound and when the bound item is of another type;
    // StoredQuantity counts either as 0.
    return std::dynamic_pointer_cast<FurnitureStorageInstance>(ItemInstance);
}

int FurnitureCard::StoredQuantity() const {
    const auto storage = Storage();
    return storage ? storage->Quantity : 0;
}

void FurnitureCard::RefreshCardFields() {
    // An inactive card is skipped, so one that was hidden below has to be activated from elsewhere
    // before a refresh can fill it again.
    if (!GetNode().IsActive() || !ReferencedFurnitureData) return;
    const FurnitureInfoData& data = *ReferencedFurnitureData;
    const float level = _inventoryManager->GetPlayerLevel();
    LevelLocked = false;
    // Stock overrides the level. For a kind that opens at level 5 with none stored, a player at
    // level 2 gets no card and one at level 3 gets a locked card; with one stored, both get the
    // normal card.
    if (level < static_cast<float>(data.LevelUnlocked) && StoredQuantity() <= 0) {
        if (level < HiddenBelowLevel) {
            GetNode().SetActive(false);
            return;
        }
        LevelLocked = true;
    }

    Color border = ColourReference::GetColourFromItemRarity(data.Rarity);
    // The test compares colours, not rarities, so a rarity that shares Common's colour would get
    // the brown border too.
    if (border == ColourReference::GetColourFromItemRarity(ItemRarity::Common)) {
        border = ColourReference::GetColour(ColourEnum::BrownColourText);
    }
    _borderImage->SetColor(border);
    _portrait->SetSprite(_resourceManager->GetSpriteFromFurnitureID(
        data.PreviewResourcePath == "-" ? data.ID : data.PreviewResourcePath));
    _titleLabel->SetKeyAndUpdate(data.Name);
    SetQuantityLabels();
    // Must follow SetQuantityLabels: locking hides the cost and quantity areas which that call may
    // just have shown, while an unlocked card keeps its choice.
    SetLocked(LevelLocked);
}

void FurnitureCard::SetQuantityLabels() {
    if (!ItemInstance) return;
    const int quantity = StoredQuantity();
    const FurnitureInfoData& data = *ReferencedFurnitureData;
    if (quantity != 0) {
        // A one-off kind in stock shows neither count nor price.
        _quantity->SetActive(!data.OneOff);
        _quantityText->SetText(ToString(quantity, "n0"));
        _costArea->SetActive(false);
    } else if (IsBuyable(data.ObtainMethod)) {
        _quantity->SetActive(false);
        _costArea->SetActive(true);
        _costText->SetText(ToString(data.Cost, "n0"));
    } else {
        // A kind that cannot be bought shows an explicit 0, as there is no price to put in its
        // place.
        _quantity->SetActive(true);
        _quantityText->SetText("0");
        _costArea->SetActive(false);
    }
}

void FurnitureCard::SetLocked(bool locked) {
    _lockedHolder->SetActive(locked);
    _lockImage->SetActive(locked);
    Quillmoor::AlphaExtensions::SetAlpha(_portrait, locked ? LockedPortraitAlpha : 1);
    if (!locked) return;
    _costArea->SetActive(false);
    _quantity->SetActive(false);
    _unlockedLevelText->SetText(_localizationManager->GetString("LEVEL") + " " +
                                ToString(ReferencedFurnitureData->LevelUnlocked));
}

void FurnitureCard::OnPointerDown(PointerEvent& event) {
    ScrollRectCard::OnPointerDown(event);
    // Clearing comes after the base class has handled the press, so that a locked card does not
    // end up as the selection.
    if (LevelLocked) _container->SetCurrentSelected(nullptr);
}

void FurnitureCard::OnPointerUp(PointerEvent& event) {
    if (!LevelLocked) ScrollRectCard::OnPointerUp(event);
}

void FurnitureCard::OnEndDrag(PointerEvent& event) {
    if (!LevelLocked) ScrollRectCard::OnEndDrag(event);
}

void FurnitureCard::OnDrag(PointerEvent& event) {
    ScrollRectCard::OnDrag(event);
    _statisticsManager->TrySendMarkEvent(TutorialGoalID(_tutorialUIController), TrackedEvent::FurnitureDrag);
}

// The card stays in the strip: it is the piece that leaves.
void FurnitureCard::RemoveCard(PointerEvent& event) {
    ResetTransform();
    // Stock is used up before a purchase is offered. A kind with no stock that is not buyable
    // brings nothing into the room.
    if (StoredQuantity() > 0) {
        BringIntoWorld(event, false);
    } else if (IsBuyable(ReferencedFurnitureData->ObtainMethod)) {
        BringIntoWorld(event, true);
    }
}

void FurnitureCard::BringIntoWorld(PointerEvent& event, bool purchase) {
    if (IsRoomSurface(ReferencedFurnitureData->FurnitureType)) {
        if (!_environmentCustomisationManager) return;
        const Ref<CustomisablePreview> preview =
            _environmentCustomisationManager->CreateCustomisablePreview(ReferencedFurnitureData, purchase);
        if (preview) preview->PickUp(event, this);
    } else {
        const auto instance = _furnitureManager->CreateFurnitureInWorldFromData(ReferencedFurnitureData, purchase);
        const auto piece = instance ? instance->Behaviour.As<FurnitureBehaviour>() : nullptr;
        if (piece) piece->PickUp(event, this);
    }
    // Making a stored piece has already lowered the count, say from 3 to 2. Going from 1 to 0
    // switches a buyable kind to its price.
    SetQuantityLabels();
}

}  // namespace Purrlane
