#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

class FurnitureBehaviour;
struct FurnitureInstance;

/// A spot on a piece of furniture where a cat sleeps or scratches, or a customer sits. The café's cats and customers
/// mark it occupied while they use it.
class FurnitureInteraction : public Component {
public:
    /// Makes a piece's spots from the template "FurnitureInteraction", as its row asks, under the piece.
    class Factory : public Engine::Factory<FurnitureInteraction> {
    public:
        using Engine::Factory<FurnitureInteraction>::Factory;
        /// The first spot made; none for a row without an interaction.
        Ref<FurnitureInteraction> Create(const std::shared_ptr<FurnitureInstance>& instance);

    private:
        Ref<FurnitureInteraction> CreatePoint(const Ref<FurnitureBehaviour>& piece, FurnitureInteractionType type,
                                              Vec2 localPosition);
    };

    FurnitureInteractionType InteractionType = FurnitureInteractionType::None;
    bool Occupied = false;
    Ref<Purrlane::FurnitureBehaviour> FurnitureBehaviour;

private:
    static constexpr float CrossHalfSize = 0.1f;

    /// With the furniture's debug switch on, a cross marks the spot: red while someone uses it, white while it is free.
    void Update() override;

    Ref<LineRenderer> _cross;
};

}  // namespace Purrlane
