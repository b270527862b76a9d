/*
 * Creates overlay squares and lets each find its cell again on request. A square keeps the grid
 * and a grid position, not a cell pointer, because laying out the grid anew replaces its cells.
 */
#include "simulation/navigation/cell_behaviour.h"

#include "simulation/navigation/navigation_grid.h"

namespace Purrlane {

REGISTER_COMPONENT(CellBehaviour);

Ref<CellBehaviour> CellBehaviour::Factory::Create(NavigationGrid& grid, const NavigationCell& cell, Ref<Node> parent) {
    const Ref<CellBehaviour> square = CreateUnder(parent);
    square->_grid = grid;
    square->_position = cell.GridPosition;
    square->GetNode().SetPosition(cell.WorldPosition);
    return square;
}

void CellBehaviour::Awake() {
    _cellSprite = GetNode().GetComponentInChildren<SpriteRenderer>(Include::Inactive);
}

void CellBehaviour::SetCellSize(float size, float padding) {
    GetNode().SetScale(size - padding);
}

void CellBehaviour::SetCellColor(Color color) {
    // A template without a sprite is left untinted.
    if (_cellSprite) _cellSprite->SetColor(color);
}

NavigationCell* CellBehaviour::GetNavigationCell() const {
    // GetCellForGridPoint clamps to the nearest edge cell, so without this check a square outside
    // a grid that has shrunk would answer with some other cell.
    if (!_grid || !_grid->IsGridPositionOnGrid(_position)) return nullptr;
    return _grid->GetCellForGridPoint(_position);
}

}  // namespace Purrlane
