/*
 * Carries a floor or wall choice from pick-up to drop. Starting the swatch puts its item into the
 * service's preview, dragging moves and tints it, and the drop either applies that preview, resets
 * it or asks to buy. The preview is state held by the service, not by the swatch, so each way out
 * has to apply it, reset it or hand it to the purchase answer. The swatch itself is destroyed on
 * each of these paths.
 */
#include "layout/rooms/customisable_preview.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_manager.h"
#include "layout/rooms/environment_customisation_manager.h"
#include "layout/rooms/expansion_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/strips/scroll_rect_card.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomisablePreview);

namespace {

constexpr Color PlaceableTint{1, 1, 1, 1};
constexpr Color BlockedTint{1, 0, 0, 1};

}  // namespace

// The item must not be null, since its id is read here for the sprite. It is stored before the
// swatch is returned because starting the swatch passes it on to the service.
Ref<CustomisablePreview> CustomisablePreview::Factory::Create(std::shared_ptr<FurnitureInfoData> customisationData,
                                                              bool purchasePreview) {
    const Ref<CustomisablePreview> preview = Engine::Factory<CustomisablePreview>::Create();
    preview->_purchasePreview = purchasePreview;
    preview->_previewSprite = preview->GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
    preview->_previewSprite->SetSprite(
        _resourceManager->GetPreviewOrDefaultSpriteFromFurnitureID(customisationData->ID));
    // The move comes after the sprite lookup, as the parameter is empty from here on.
    preview->_customisationData = std::move(customisationData);
    preview->_mainCamera = &*_mainCamera;
    return preview;
}

void CustomisablePreview::Start() {
    InteractableBehaviour::Start();
    _environmentCustomisationManager->PreviewEnvironmentFurniture(_customisationData);
    // Furniture mode can end under the finger (the back key): the swatch goes, and the room with it.
    _furnitureManager->OnFurnitureModeSet.Subscribe(this, [this](bool active) {
        // Entering furniture mode is ignored, and the flag keeps a second end of the mode from
        // resetting the room again.
        if (active || _isCancelled) return;
        _isCancelled = true;
        _environmentCustomisationManager->ResetEnvironmentFurniture();
        Destroy(GetNode());
    });
}

Vec2 CustomisablePreview::PointerWorldPosition(const PointerEvent& event) const {
    return _mainCamera->ScreenToWorld(event.Position);
}

// Placing the node here means that a drop without any drag in between is judged at the finger's
// position and not where the node was created.
void CustomisablePreview::PickUp(PointerEvent& event, Ref<ScrollRectCard> card) {
    GetNode().SetPosition(PointerWorldPosition(event));
    event.DragTarget = GetNode();
}

void CustomisablePreview::OnDrag(PointerEvent& event) {
    GetNode().SetPosition(PointerWorldPosition(event));
    // The tint uses the same test as the drop, and it reads the node's position, so the node has
    // to be moved first.
    _previewSprite->SetColor(CanPlaceHere() ? PlaceableTint : BlockedTint);
}

bool CustomisablePreview::CanPlaceHere() const {
    return _expansionManager->UnlockedAreaContains(GetNode().Position());
}

// The drop is judged at the swatch's last position, as this event does not move it. Outside the
// open area the room is reset; inside, an owned item is applied, an affordable one leads to the
// question, and one that costs too much gets a note and a reset.
void CustomisablePreview::OnEndDrag(PointerEvent& event) {
    // The room has already been reset and the node given up for destruction; going on could still
    // apply the item or offer it for sale.
    if (_isCancelled) return;
    if (!CanPlaceHere()) {
        _environmentCustomisationManager->ResetEnvironmentFurniture();
    } else if (!_purchasePreview) {
        // Owned already: it stays in storage, and the room takes it at once.
        _environmentCustomisationManager->ApplyEnvironmentPreviewFurniture();
    } else if (_furnitureManager->CanAffordFurnitureFromData(_customisationData)) {
        AskToBuy();
    } else {
        ShowNeedMoreTokens();
        _environmentCustomisationManager->ResetEnvironmentFurniture();
    }
    // This comes last because the branches above still use the node's position and sprite. After a
    // question the room is left unreset, since the answer decides about it.
    Destroy(GetNode());
}

void CustomisablePreview::AskToBuy() {
    const FurnitureInfoData& item = *_customisationData;
    const std::string description = Format(_localizationManager->GetString("DIALOGUE_PURCHASE_FURNITURE_DESCRIPTION"),
                                           _localizationManager->GetString(item.Name), Format("{0:n0}", item.Cost));
    EnvironmentCustomisationManager& manager = *_environmentCustomisationManager;
    // The struct carries its own references, so the answer needs nothing from the swatch, which is
    // destroyed as soon as the drop has been handled.
    const PendingPurchase purchase{&manager, _customisationData, &*_audioManager};
    // The room goes on showing the swatch's choice until the answer.
    _modalDialogueManager->CreateNotificationDialogue(
        _localizationManager->GetString("DIALOGUE_PURCHASE_FURNITURE_TITLE"), description, true,
        {&manager, [purchase](bool accepted) { PurchaseFurnitureDismissHandler(purchase, accepted); }}, "",
        std::nullopt, _previewSprite ? _previewSprite->GetSprite() : nullptr);
}

// Static, because no swatch is left to call it on when the answer comes. Declining resets the
// room; accepting applies the item first and then buys it.
void CustomisablePreview::PurchaseFurnitureDismissHandler(const PendingPurchase& purchase, bool accepted) {
    if (!accepted) {
        purchase.Manager->ResetEnvironmentFurniture();
        return;
    }
    // What is applied is what was asked about, even if the preview has been put back meanwhile.
    if (purchase.Manager->PreviewFurniture() != purchase.Item)
        purchase.Manager->PreviewEnvironmentFurniture(purchase.Item);
    // Applying takes no item and works on the service's current preview, which is why the preview
    // is matched to the purchase beforehand.
    purchase.Manager->ApplyEnvironmentPreviewFurniture();
    purchase.Manager->BuyCustomisation(purchase.Item);
    // The audio reference is tested because the dialogue may stay open for a long time; without it
    // the purchase still goes through, just silently.
    if (purchase.Audio) purchase.Audio->PlaySFX(AudioEvent::DropCustomisation);
}

void CustomisablePreview::ShowNeedMoreTokens() {
    _floatyTextFactory->Create(TOOLTIP_NEED_MORE_TOKENS, GetNode().Position(), NoteSeconds, nullptr, true, NoteRise);
}

}  // namespace Purrlane
