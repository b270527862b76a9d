#pragma once

#include <memory>

#include "layout/furniture/furniture_behaviour.h"

namespace Purrlane {

class InteractiveFurnitureAnimatorBase;
class ResourceManager;

/// A piece of furniture that cats play with. It is placed, carried and stored like any other piece, but in the room
/// it is drawn by its toy's skeleton, and while it is carried by its still sprite. It casts no shadow.
class InteractiveFurnitureBehaviour : public FurnitureBehaviour {
public:
    /// Makes a toy from its template under the furniture root, with the animator of its kind.
    class Factory : public Engine::Factory<InteractiveFurnitureBehaviour> {
    public:
        using Engine::Factory<InteractiveFurnitureBehaviour>::Factory;
        Ref<InteractiveFurnitureBehaviour> Create(const std::shared_ptr<FurnitureInstance>& instance);

    private:
        Inject<ResourceManager> _resourceManager;
        Inject<FurnitureManager> _furnitureManager;
    };

    /// Adds the animator that plays this kind of toy: each toy of the café has its own, any other kind the base.
    static Ref<InteractiveFurnitureAnimatorBase> AddAnimatorFor(Node& node, const std::string& furnitureID);

    /// The still sprite while carried, the skeleton otherwise.
    void SetDraggingSpriteEnabled(bool enabled);

    void PickUp(PointerEvent& event, Ref<ScrollRectCard> card) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Ref<InteractiveFurnitureAnimatorBase> InteractiveFurnitureAnimator;
    /// The box that a player's touch on the toy would land on; nothing answers it yet.
    Ref<Engine::BoxCollider> PlayerInputCollider;

protected:
    void Awake() override;
    void Start() override;
    void LoadResource() override;
};

}  // namespace Purrlane
