/*
 * Answers which types of furniture may stand at a point, using rectangular areas placed as
 * children of one node. Each area turns its saved switches into a list of types on Awake; the
 * parent collects the areas and asks them in turn. Both can outline the areas in colour for
 * checking a layout.
 */
#include "layout/furniture/furniture_bounds.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "layout/furniture/furniture_type_helper.h"

namespace Purrlane {

REGISTER_COMPONENT(FurnitureRuleArea);
REGISTER_COMPONENT(FurnitureBounds);

void FurnitureRuleArea::Fields(Archive& archive) {
    archive("Normal", Normal);
    archive("Rug", Rug);
    archive("Wall", Wall);
    archive("FloorObject", FloorObject);
    archive("Interactive", Interactive);
    archive("MarkedRow", MarkedRow);
}

void FurnitureRuleArea::Awake() {
    SetupValidFurnitureTypes();
}

void FurnitureRuleArea::SetupValidFurnitureTypes() {
    // Emptied first, so the list can be rebuilt after the switches change without doubling
    // entries.
    _validTypes.clear();
    for (const auto& [isSet, type] : {std::pair{Normal, FurnitureType::Normal},
                                      {Rug, FurnitureType::Rug},
                                      {Wall, FurnitureType::Wall},
                                      {FloorObject, FurnitureType::FloorObject},
                                      {Interactive, FurnitureType::InteractiveFurniture}}) {
        if (isSet) _validTypes.push_back(type);
    }
}

// Adds up the colours of the allowed types, so mixed areas show a blend. An area that allows
// nothing keeps the black it starts from.
Color FurnitureRuleArea::OutlineColor() const {
    if (MarkedRow) return Color::Black();
    Color sum{0, 0, 0, 1};
    for (const FurnitureType type : _validTypes) sum = sum + FurnitureTypeHelper::GetColor(type);
    return sum;
}

void FurnitureRuleArea::SetDrawBounds(bool draw) {
    if (!draw) {
        if (_debugRectangle) _debugRectangle->SetEnabled(false);
        return;
    }
    // The line is made on first use and then kept; hiding only disables it.
    if (!_debugRectangle) _debugRectangle = GetNode().AddComponent<LineRenderer>();
    const Rect area = Bounds();
    // Corners run round the edge: from (0, 0) to (3, 2) they are (0, 0), (3, 0), (3, 2), (0, 2),
    // and the loop closes the last side.
    _debugRectangle->Points = {area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}};
    _debugRectangle->IsLoop = true;
    _debugRectangle->UsesWorldSpace = true;
    _debugRectangle->Width = OutlineWidth;
    _debugRectangle->SetColor(OutlineColor());
    _debugRectangle->SetSortingLayer("FrontEffects");
    _debugRectangle->SetEnabled(true);
}

void FurnitureBounds::Fields(Archive& archive) {
    archive("DrawBounds", DrawBounds);
}

void FurnitureBounds::Awake() {
    // Has to come before drawing, which goes through the collected areas.
    CollectRuleAreas();
    if (DrawBounds) SetDrawBounds(true);
}

void FurnitureBounds::CollectRuleAreas() {
    _fras.clear();
    for (const Ref<FurnitureRuleArea>& area : GetNode().GetComponentsInChildren<FurnitureRuleArea>()) {
        // An area on this very node is left out; only those below it count.
        if (&area->GetNode() != &GetNode()) _fras.push_back(area);
    }
}

void FurnitureBounds::SetDrawBounds(bool draw) {
    DrawBounds = draw;
    for (const Ref<FurnitureRuleArea>& area : _fras) area->SetDrawBounds(draw);
}

std::vector<FurnitureType> FurnitureBounds::GetValidFurnitureTypes(Vec2 point) const {
    for (const Ref<FurnitureRuleArea>& area : _fras) {
        // The first area containing the point decides alone, so overlapping areas do not combine
        // their types. Outside them all the list is empty.
        if (area->IsPointInBounds(point)) return area->GetValidFurnitureTypes();
    }
    return {};
}

bool FurnitureBounds::IsPointInBounds(Vec2 point) const {
    return std::ranges::any_of(_fras,
                               [point](const Ref<FurnitureRuleArea>& area) { return area->IsPointInBounds(point); });
}

bool FurnitureBounds::GetIsMarkedRow(Vec2 point) const {
    // Looks at every area, so a marked one counts even where an unmarked one overlaps it.
    return std::ranges::any_of(
        _fras, [point](const Ref<FurnitureRuleArea>& area) { return area->MarkedRow && area->IsPointInBounds(point); });
}

}  // namespace Purrlane
