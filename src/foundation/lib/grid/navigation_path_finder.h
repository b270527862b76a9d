#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/lib/grid/grid_position.h"

namespace Quillmoor::Grid {

using NodePtr = std::shared_ptr<NavigationNode>;
using NodeList = std::vector<NodePtr>;

/// An A* search over a grid that the caller describes. Costs are tenths of a cell.
class NavigationPathFinder {
public:
    static constexpr int MAX_STEPS = 5000;

    /// Both ends included. The start may be blocked, by the mover. There is no path from a cell to itself.
    std::optional<NodeList> FindPath(const GridPosition& start, const GridPosition& dest);
    static NodePtr FindInList(const NodeList& list, const GridPosition& coordToFind);
    static NodePtr FindBestInList(const NodeList& list);
    /// The valid cells of a ring, whose radii are costs.
    std::vector<GridPosition> GetArea(const GridPosition& centre, int minRadius, int maxRadius) const;

    bool AllowDiagonals = false;
    bool HeavyDiagonals = false;
    HeuristicMethod Method = HeuristicMethod::Manhattan;
    std::function<bool(const GridPosition&)> IsBlocked;
    std::function<bool(const GridPosition&)> IsValidCoord;
    std::function<int(const GridPosition& to, const GridPosition& from)> CustomHeuristicCost;
    /// What the last search left.
    NodeList closedSet;
    NodeList openSet;

private:
    int CornerCost() const;
    void Consider(const NodePtr& current, int x, int y, const GridPosition& start);
};

}  // namespace Quillmoor::Grid
