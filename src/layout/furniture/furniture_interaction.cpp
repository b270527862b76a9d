/*
 * Creates the spots of a piece from the tag in its row and, in debug builds of the furniture code,
 * draws a cross on each. Create picks the positions and CreatePoint attaches each spot under the
 * piece's node, where the furniture manager later finds it by searching the children.
 */
#include "layout/furniture/furniture_interaction.h"

#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureInteraction);

namespace {

/// Where a cat lies in a bed, and where customers sit on seats of three heights, below the piece's position.
constexpr Vec2 SleepSpot{0, -0.15f};
constexpr Vec2 SeatSpot{0, -0.57f};
constexpr Vec2 ShortSeatSpot{0, -0.48f};
constexpr Vec2 TallSeatSpot{0, -0.73f};

}  // namespace

// The instance must already have its row and its behaviour, since both are used without a test.
Ref<FurnitureInteraction> FurnitureInteraction::Factory::Create(const std::shared_ptr<FurnitureInstance>& instance) {
    const auto data = instance->DataAs<FurnitureInfoData>();
    const auto piece = instance->Behaviour.As<Purrlane::FurnitureBehaviour>();
    const FurnitureInteractionType type = data->InteractionTag;
    const Vec2 offset{data->InteractionPointOffsetX, data->InteractionPointOffsetY};
    switch (type) {
        case FurnitureInteractionType::None: return {};
        case FurnitureInteractionType::CatScratch:
        case FurnitureInteractionType::CustomerSit_Double: {
            // One each side, mirrored across the piece's middle.
            const Ref<FurnitureInteraction> first = CreatePoint(piece, type, offset);
            // An offset of (0.6, 0.2) gives spots at (0.6, 0.2) and (-0.6, 0.2). The caller gets
            // just the first; the second is reached through the piece's children.
            CreatePoint(piece, type, {-offset.x, offset.y});
            return first;
        }
        case FurnitureInteractionType::CatSleep_Default: return CreatePoint(piece, type, SleepSpot);
        case FurnitureInteractionType::CustomerSit: return CreatePoint(piece, type, SeatSpot);
        case FurnitureInteractionType::CustomerSit_Short: return CreatePoint(piece, type, ShortSeatSpot);
        case FurnitureInteractionType::CustomerSit_Tall: return CreatePoint(piece, type, TallSeatSpot);
        case FurnitureInteractionType::CatSleep_Offset:
        case FurnitureInteractionType::CatInteract: return CreatePoint(piece, type, offset);
    }
    return {};
}

Ref<FurnitureInteraction> FurnitureInteraction::Factory::CreatePoint(const Ref<Purrlane::FurnitureBehaviour>& piece,
                                                                     FurnitureInteractionType type,
                                                                     Vec2 localPosition) {
    const Ref<FurnitureInteraction> point = CreateUnder(piece->GetNode());
    point->InteractionType = type;
    point->FurnitureBehaviour = piece;
    // The position is local to the piece, so the spot moves along when the piece is dragged.
    point->GetNode().SetLocalPosition(localPosition);
    return point;
}

void FurnitureInteraction::Update() {
    // Before `::` the name means the class, although this component has a member called the same.
    if constexpr (!FurnitureBehaviour::DEBUG) return;
    // The line is made on the first debug frame and then reused.
    if (!_cross) {
        _cross = GetNode().AddComponent<LineRenderer>();
        // Two strokes through the spot, drawn as one line that doubles back through the middle.
        _cross->Points = {{-CrossHalfSize, -CrossHalfSize},
                          {CrossHalfSize, CrossHalfSize},
                          {0, 0},
                          {-CrossHalfSize, CrossHalfSize},
                          {CrossHalfSize, -CrossHalfSize}};
        _cross->SetSortingLayer("FrontEffects");
    }
    // Set on each debug frame because `Occupied` is a public flag that changes without notifying
    // this component.
    _cross->SetColor(Occupied ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
}

}  // namespace Purrlane
