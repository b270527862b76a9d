/*
 * Passes a card's touches to its strip, and takes the card out of the row or puts it back by
 * switching its node off or on. A press makes the card the container's current selection, drags go
 * to the container, which may stretch or remove the card, and release clears the selection. The
 * handlers rely on the container that Start finds.
 */
#include "shell/ui/strips/scroll_rect_card.h"

#include "shell/ui/strips/scroll_rect_container.h"
#include "shell/ui/strips/scroll_rect_contents.h"

namespace Purrlane {

REGISTER_COMPONENT(ScrollRectCard);

Ref<ScrollRectCard> ScrollRectCard::Factory::Create(std::shared_ptr<Purrlane::ItemInstance> itemInstance) {
    const Ref<ScrollRectCard> card = Engine::Factory<ScrollRectCard>::Create();
    // The record is attached after Create returns, so nothing that runs inside Create can read it.
    card->SetItemInstance(std::move(itemInstance));
    return card;
}

void ScrollRectCard::Fields(Archive& archive) {
    archive("soundEventDragOut", soundEventDragOut);
}

void ScrollRectCard::Start() {
    myRect = GetNode();
    myRect->SetScale(1);
    const Ref<Node> parent = myRect->Parent();
    const Ref<Node> grandparent = parent ? parent->Parent() : nullptr;
    // The card's parent is the sliding content, so the search for the container starts one level
    // higher.
    _container = grandparent ? grandparent->GetComponentInParent<ScrollRectContainer>() : nullptr;
}

void ScrollRectCard::RemoveCard(PointerEvent& event) {
    RemoveCard();
}

void ScrollRectCard::RemoveCard() {
    GetNode().SetScale(1);
    // Switched off before the layout, which skips inactive cards; the remaining cards then close
    // the gap. The card stays in the container's list, which is how InsertCard can have it placed
    // again.
    GetNode().SetActive(false);
    _container->UpdateCardsInScrollView();
}

void ScrollRectCard::InsertCard() {
    GetNode().SetScale(1);
    GetNode().SetActive(true);
    _container->UpdateCardsInScrollView();
}

void ScrollRectCard::OnPointerDown(PointerEvent& event) {
    startPosition = GetNode().LocalPosition();
    _container->SetCurrentSelected(this);
    _container->Contents->GetPress(event);
}

void ScrollRectCard::OnPointerUp(PointerEvent& event) {
    _container->SetCurrentSelected(nullptr);
    GetNode().SetLocalPosition(startPosition);
}

void ScrollRectCard::OnDrag(PointerEvent& event) {
    _container->OnDrag(event);
}

void ScrollRectCard::OnEndDrag(PointerEvent& event) {
    ResetTransform();
    _container->Contents->OnEndDrag(event);
}

void ScrollRectCard::Stretch(float distance, float minDistance, float maxDistance) {
    if (minDistance < distance && distance < maxDistance) {
        // With limits of 100 and 200, a pull of 150 gives 0.5 / 3, about 0.17, so the card is
        // drawn at 0.83 of its width and 1.17 of its height.
        const float stretch = (distance - minDistance) / (maxDistance - minDistance) / 3;
        GetNode().SetScale({1 - stretch, 1 + stretch});
    } else {
        ResetTransform();
    }
}

void ScrollRectCard::ResetTransform() {
    GetNode().SetScale(1);
}

}  // namespace Purrlane
