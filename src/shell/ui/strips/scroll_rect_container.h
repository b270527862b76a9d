#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"
#include "shell/app/audio_event.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/strips/scroll_rect_card.h"

namespace Purrlane {

class AudioManager;
class HintsManager;
class ScrollRectContents;
class WorldManager;

/// A band of cards along the bottom of the screen, scrolled sideways by a finger; a card pulled up or down out of it
/// hands its thing to the world. The cat picker and the furniture strip are its kinds.
class ScrollRectContainer : public UIBehaviour,
                            public IBeginDragHandler,
                            public IEndDragHandler,
                            public IDragHandler,
                            public IPointerDownHandler {
public:
    static constexpr float CardY = -5;

    void Fields(Archive& archive) override;

    /// Slides down off the screen, then hides.
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    /// Shows, then slides up from below the screen.
    Routine AnimateIn(Ref<UIMenuController> controller) override;

    void OnBeginDrag(PointerEvent& event) override {}
    void OnEndDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    /// Finds the content and the status line, and puts the content at its start.
    virtual void CheckSetup();
    virtual void FinishedAnimatingIn() {}
    /// The cat picker has a show of its own, for its target.
    virtual void Show(FurnitureType furnitureType);
    virtual void BuildContents(FurnitureType furnitureType);
    /// A hook for the kinds of strip, after a card has left.
    virtual void CardWasDraggedOut() {}
    /// How far the content may scroll, given where its last card meets the strip's end (both zero or below): a
    /// strip with sections may reach further, so that its last section can open at its start.
    virtual float ScrollLimit(float lastCardAtEnd) const { return lastCardAtEnd; }

    /// The empty text hides the line.
    void SetStatusText(const std::string& text);
    void FindAllContents();
    void UpdateCardsInScrollView();
    void UpdateCardForID(const std::string& id);
    void CalculateTakeCard(PointerEvent& event);
    void CheckRemoveCurrentFromScrollView(PointerEvent& event) { CalculateTakeCard(event); }

    Ref<ScrollRectCard> CurrentSelected() const { return _currentSelected; }
    void SetCurrentSelected(Ref<ScrollRectCard> card) { _currentSelected = card; }

    float OnScreenPosition = 0;
    float OffScreenPosition = -300;
    /// Between cards, and at the ends of the strip.
    float WallCushioning = 25;
    /// Set while the furniture strip glides to a tab: the content then ignores drags.
    bool NavigatingToSection = false;
    Ref<Node> ContentHolder;
    Ref<ScrollRectContents> Contents;
    float MaxYDistanceUntilPickedUp = 200;
    float StartStretchDistance = 100;
    AudioEvent soundEventSlideIn = AudioEvent::SlideInShort;
    AudioEvent soundEventSlideOut = AudioEvent::SlideOutShort;

protected:
    void Awake() override { CheckSetup(); }

    Inject<WorldManager> _worldManager;
    Inject<ScrollRectCard::Factory> _cardFactory{IfBound};
    Inject<HintsManager> _hintsManager{IfBound};
    Inject<AudioManager> _audioManager;

private:
    Ref<Node> _ScrollRectTransform;
    Ref<Text> _statusText;
    std::vector<Ref<Node>> _cardRectTransformList;
    Ref<ScrollRectCard> _currentSelected;
};

}  // namespace Purrlane
