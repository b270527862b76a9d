#pragma once

#include <memory>

#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_event_args.h"
#include "simulation/entities/behaviour_base.h"

namespace Purrlane {

class ScrollRectCard;
struct FurnitureInfoData;
struct FurnitureInstance;

/// A piece of furniture in the world. In furniture mode the player selects it with a tap and drags it over the grid,
/// where it snaps to the cells, is tinted where it may not stand, and is dropped, put away at the foot of the screen
/// or sold on the panel's recycle area. While it stands it blocks its cells and offers its seats and beds.
class FurnitureBehaviour : public BehaviourBase {
public:
    /// Makes a piece from its template under the furniture root and links it to its record.
    class Factory : public Engine::Factory<FurnitureBehaviour> {
    public:
        using Engine::Factory<FurnitureBehaviour>::Factory;
        Ref<FurnitureBehaviour> Create(const std::shared_ptr<FurnitureInstance>& instance);
    };

    FurnitureEventHandler OnPickedUp;
    FurnitureEventHandler OnPlaced;
    FurnitureEventHandler OnSelected;
    FurnitureEventHandler OnDeselected;

    /// Puts a piece just pulled out of a panel card under the finger, and takes over the card's drag.
    virtual void PickUp(PointerEvent& event, Ref<ScrollRectCard> card);
    /// A carried piece goes back where it stood, or into storage; a preview is discarded.
    void CancelFurnitureDrag();
    void RemoveFurniture(bool recycle);
    bool IsInPlacablePosition();
    void RefreshFurnitureNavigation(bool on);
    void SetColliderActive(bool active);

    bool PickedUp = false;
};

}  // namespace Purrlane
