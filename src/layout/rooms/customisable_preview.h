#pragma once

#include <memory>

#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class ScrollRectCard;
struct FurnitureInfoData;

/// The swatch of a floor or a wall that follows the finger out of its card. The room shows the choice at once;
/// dropping the swatch in the open part of the map keeps it, asking first to buy one that the player does not own.
class CustomisablePreview : public InteractableBehaviour {
public:
    class Factory : public Engine::Factory<CustomisablePreview> {
    public:
        using Engine::Factory<CustomisablePreview>::Factory;
        Ref<CustomisablePreview> Create(std::shared_ptr<FurnitureInfoData> customisationData, bool purchasePreview);
    };

    /// Puts the swatch under the finger and takes over the card's drag.
    void PickUp(PointerEvent& event, Ref<ScrollRectCard> card);
};

}  // namespace Purrlane
