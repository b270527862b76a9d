/*
 * Lays the cards out in a row, decides whether a drag also pulls a card out, and slides the strip
 * on and off the screen. CheckSetup has to find the content before anything is laid out or
 * dragged. BuildContents then lists the active cards and places them; when a listed card is later
 * switched off or on, only the placing is repeated. A drag arrives from the strip or from a
 * pressed card, is tested for a pull if a card is selected, and goes on to the contents unless
 * that card was taken out.
 */
#include "shell/ui/strips/scroll_rect_container.h"

#include "engine/tween/tween.h"
#include "foundation/lib/scene_object_extension.h"
#include "progression/hints/hints_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/ui/strips/scroll_rect_contents.h"

namespace Purrlane {
namespace {

constexpr float SlideSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(ScrollRectContainer);

void ScrollRectContainer::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("wallCushioning", WallCushioning);
    archive("maxYDistanceUntilPickedUp", MaxYDistanceUntilPickedUp);
    archive("startStretchDistance", StartStretchDistance);
    archive("soundEventSlideIn", soundEventSlideIn);
    archive("soundEventSlideOut", soundEventSlideOut);
}

void ScrollRectContainer::CheckSetup() {
    _ScrollRectTransform = GetNode();
    ContentHolder = SceneObjectExtension::SearchForNamedChild(GetNode(), "Content", true);
    Contents = ContentHolder->GetComponent<ScrollRectContents>();
    // The contents read NavigatingToSection through this link.
    Contents->ParentScrollRect = this;
    _statusText = SceneObjectExtension::SearchForNamedChild<Text>(GetNode(), "StatusText", true);
    // Only x is reset, to the left end of the scroll range. Awake and Show both call this method,
    // so a strip shown again does not keep its old scroll position.
    ContentHolder->SetLocalPosition({0, ContentHolder->LocalPosition().y});
}

void ScrollRectContainer::Show(FurnitureType furnitureType) {
    CheckSetup();
    SetStatusText("");
}

void ScrollRectContainer::BuildContents(FurnitureType furnitureType) {
    FindAllContents();
    UpdateCardsInScrollView();
}

void ScrollRectContainer::SetStatusText(const std::string& text) {
    if (!_statusText) return;
    _statusText->GetNode().SetActive(!text.empty());
    _statusText->SetText(text);
}

void ScrollRectContainer::FindAllContents() {
    _cardRectTransformList.clear();
    for (const Ref<Node>& child : ContentHolder->Children()) {
        // A card that is inactive now is left out, and switching it on later does not place it
        // until the list is built again.
        if (child->IsActive()) _cardRectTransformList.push_back(child);
    }
}

void ScrollRectContainer::UpdateCardsInScrollView() {
    // On a hidden strip this does nothing, so the strip must be active before BuildContents can
    // place its cards.
    if (!GetNode().IsActiveInHierarchy()) return;
    const float width = _ScrollRectTransform->Size().x;
    float x = _ScrollRectTransform->LocalPosition().x - width / 2;
    bool isFirst = true;
    // The loop runs over a copy, so it does not depend on the list staying unchanged meanwhile.
    for (const Ref<Node>& card : std::vector(_cardRectTransformList)) {
        if (!card || !card->IsActive()) continue;
        // Positions are card centres: the first card is half a width in from the edge, the later
        // ones a full width further on. This gives even gaps for cards of equal width.
        x += (isFirst ? card->Size().x / 2 : card->Size().x) + WallCushioning;
        isFirst = false;
        card->SetLocalPosition({x, CardY});
    }
    if (_cardRectTransformList.empty() || !_cardRectTransformList.front()) return;
    // For a strip 1000 wide at x 0, with five cards of 200 and a cushion of 25, the centres run
    // from -375 to 525. The overflow is 25 + 525 - 500 + 100 = 150, so the limit is -150. Four
    // such cards give -75, they fit, and the limit is 0.
    const float overflow = WallCushioning + x - width / 2 + _cardRectTransformList.front()->Size().x / 2;
    Contents->MaxScrollWidth = ScrollLimit(overflow > 0 ? -overflow : 0);
}

void ScrollRectContainer::UpdateCardForID(const std::string& id) {
    for (const Ref<Node>& node : _cardRectTransformList) {
        const auto card = node ? node->GetComponent<ScrollRectCard>() : nullptr;
        // The search does not stop at the first match, and it refreshes cards that are switched
        // off too.
        if (card && card->ItemInstance && card->ItemInstance->ItemID == id) card->RefreshCardFields();
    }
}

void ScrollRectContainer::OnPointerDown(PointerEvent& event) {
    Contents->OnPointerDown(event);
}

void ScrollRectContainer::OnDrag(PointerEvent& event) {
    if (_currentSelected) {
        CalculateTakeCard(event);
        // A card taken out hands the finger to its thing, and the strip hears no end of this drag: it stops here.
        if (!_currentSelected) {
            Contents->ResetInertia();
            Contents->IsMovingOrDragging = false;
            return;
        }
    }
    Contents->OnDrag(event);
}

void ScrollRectContainer::OnEndDrag(PointerEvent& event) {
    Contents->OnEndDrag(event);
}

void ScrollRectContainer::CalculateTakeCard(PointerEvent& event) {
    // Measured from the press point, and up or down alike. With the default distances a pull of 80
    // only scrolls, 150 also stretches the card, and 201 takes it out.
    const float pull = std::abs(Contents->startPos.y - CanvasPointOf(event).y);
    if (pull == 0) return;
    if (pull > MaxYDistanceUntilPickedUp) {
        // Keeps hold of the card while it is removed, whatever happens to the selection during
        // that call.
        const Ref<ScrollRectCard> card = _currentSelected;
        _audioManager->PlaySFX(card->soundEventDragOut);
        card->RemoveCard(event);
        // Cleared before the hook runs, so the hook finds no selected card. OnDrag also takes the
        // empty selection as the sign that the card has left.
        _currentSelected = nullptr;
        CardWasDraggedOut();
    } else if (pull > StartStretchDistance) {
        _currentSelected->Stretch(pull, StartStretchDistance, MaxYDistanceUntilPickedUp);
    }
}

Routine ScrollRectContainer::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(soundEventSlideIn);
    // Set before the tween, so that the slide starts below the screen wherever the strip was left.
    GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds)
        .OnComplete(this, &ScrollRectContainer::FinishedAnimatingIn);
}

Routine ScrollRectContainer::AnimateOut(Ref<UIMenuController> controller) {
    // A strip loaded ahead of its first showing hides without a sound or a slide.
    if (!IsActive) {
        HideMenu();
        co_return;
    }
    _audioManager->PlaySFX(soundEventSlideOut);
    // Until a customer has been served the hint may be up over this strip.
    if (_worldManager->GetTotalInteractionCount() == 0 && _hintsManager) _hintsManager->HideDragHint();
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds);
    // Waits for the slide to finish, since hiding sooner would cut it off.
    HideMenu();
}

}  // namespace Purrlane
