#pragma once

#include <memory>

#include "engine/input/pointer_event.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shell/app/item_instance.h"

namespace Purrlane {

class ScrollRectContainer;

/// A card of a strip, standing for one saved record. Pressed it lifts the strip's drag; pulled far enough up or down it
/// leaves the strip, and its kind hands the finger to the thing it brings into the world.
class ScrollRectCard : public Component,
                       public IBeginDragHandler,
                       public IEndDragHandler,
                       public IDragHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler {
public:
    /// Makes cards from the strip's card template.
    class Factory : public Engine::Factory<ScrollRectCard> {
    public:
        using Engine::Factory<ScrollRectCard>::Factory;
        Ref<ScrollRectCard> Create(std::shared_ptr<Purrlane::ItemInstance> itemInstance);
    };

    void Fields(Archive& archive) override;

    /// Takes the card out of the strip. The kinds of card bring their thing into the world here and hand it the drag.
    virtual void RemoveCard(PointerEvent& event);
    virtual void RemoveCard();
    void OnBeginDrag(PointerEvent& event) override {}
    void OnEndDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    virtual void RefreshCardFields() {}

    void SetItemInstance(std::shared_ptr<Purrlane::ItemInstance> instance) { ItemInstance = std::move(instance); }
    /// Between `minDistance` and `maxDistance` the card grows taller and thinner, by up to a third.
    void Stretch(float distance, float minDistance, float maxDistance);
    void ResetTransform();
    /// Back into the strip, as when a cat that was taken out returns.
    void InsertCard();

    Ref<ScrollRectContainer> Container() const { return _container; }

    AudioEvent soundEventDragOut = AudioEvent::NONE;
    std::shared_ptr<Purrlane::ItemInstance> ItemInstance;

protected:
    void Start() override;

    Ref<ScrollRectContainer> _container;
    Ref<Node> myRect;
    Vec2 startPosition;
};

}  // namespace Purrlane
