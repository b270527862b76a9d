#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/factory.h"
#include "simulation/navigation/navigation_cell.h"

namespace Purrlane {

class NavigationGrid;

/// One square of the overlay that furniture mode lays over the floor, tinted by whether its cell is free.
class CellBehaviour : public Component {
public:
    /// Makes squares from the template "Cell".
    class Factory : public Engine::Factory<CellBehaviour> {
    public:
        Factory() : Engine::Factory<CellBehaviour>({"Cell", "Cell", {}}) {}
        /// A square over the cell, under the parent.
        Ref<CellBehaviour> Create(NavigationGrid& grid, const NavigationCell& cell, Ref<Node> parent);
    };

    /// The square is `size` less `padding` across.
    void SetCellSize(float size, float padding);
    void SetCellColor(Color color);
    /// The cell it shows; none once its grid is gone or laid out again.
    NavigationCell* GetNavigationCell() const;

private:
    void Awake() override;

    Ref<SpriteRenderer> _cellSprite;
    Ref<NavigationGrid> _grid;
    GridPosition _position;
};

}  // namespace Purrlane
