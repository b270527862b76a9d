/*
 * Runs A* from the destination towards the start. Each round closes the best open node, lets
 * Consider open or improve its neighbours, and picks the next best by Score. Reaching the start
 * ends the search, and the parent links then give the path. The two lists are members, refilled by
 * each search, so one finder cannot run two searches at once.
 */
#include "foundation/lib/grid/navigation_path_finder.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Quillmoor::Grid {
namespace {

// A step that costs this much or more is refused, so CustomHeuristicCost can forbid a step by
// returning a large number.
constexpr int ImpassableCost = 500;

}  // namespace

std::optional<NodeList> NavigationPathFinder::FindPath(const GridPosition& start, const GridPosition& dest) {
    // IsBlocked and IsValidCoord must be set, since calling an empty std::function throws.
    // Validity is tested first, so IsBlocked is asked only about valid cells.
    if (!IsValidCoord(dest) || !IsValidCoord(start) || IsBlocked(dest)) return std::nullopt;

    // Searching backwards leaves the parents in walking order.
    auto current = std::make_shared<NavigationNode>(dest);
    current->CalcHeuristic(start, Method);
    closedSet = {};
    openSet = {current};
    for (int step = 0; step < MAX_STEPS; ++step) {
        std::erase(openSet, current);
        // Closed before its neighbours are considered, because the offset (0, 0) yields this same
        // cell and must be dropped.
        closedSet.push_back(current);
        for (const int x : {-1, 0, 1}) {
            for (const int y : {-1, 0, 1}) Consider(current, x, y, start);
        }
        current = FindBestInList(openSet);
        if (!current) return std::nullopt;
        // The estimate is 0 only on the start cell.
        if (current->Heuristic == 0) {
            NodeList path;
            for (; current; current = current->Parent) path.push_back(current);
            return path;
        }
    }
    Log::Warning("PathFinder overflow > 100 steps");
    return std::nullopt;
}

void NavigationPathFinder::Consider(const NodePtr& current, int x, int y, const GridPosition& start) {
    NavigationNode next(current->AddDelta(x, y));
    const bool isDiagonal = x != 0 && y != 0;
    if (!IsValidCoord(next) || (IsBlocked(next) && !next.IsCoord(start)) || (isDiagonal && !AllowDiagonals)) return;

    int stepCost = isDiagonal ? CornerCost() : StraightCost;
    // Asked in search order: the walker will later go from `next` to `current`.
    if (CustomHeuristicCost) stepCost += CustomHeuristicCost(next, *current);
    if (stepCost >= ImpassableCost || FindInList(closedSet, next)) return;

    next.Cost = current->Cost + stepCost;
    // A cell is open at most once: an equal or cheaper entry stays, a dearer one is replaced.
    if (const NodePtr known = FindInList(openSet, next)) {
        if (known->Cost <= next.Cost) return;
        std::erase(openSet, known);
    }
    next.Parent = current;
    next.CalcHeuristic(start, Method);
    openSet.push_back(std::make_shared<NavigationNode>(next));
}

int NavigationPathFinder::CornerCost() const {
    // Consider never gets here with diagonals off; GetArea does, and counts a corner as two
    // straight steps.
    if (!AllowDiagonals) return 2 * StraightCost;
    return HeavyDiagonals ? DiagonalCost : StraightCost;
}

NodePtr NavigationPathFinder::FindInList(const NodeList& list, const GridPosition& coordToFind) {
    const auto found = std::ranges::find_if(list, [&](const NodePtr& node) { return node->IsCoord(coordToFind); });
    return found != list.end() ? *found : nullptr;
}

NodePtr NavigationPathFinder::FindBestInList(const NodeList& list) {
    // On equal scores the node opened earliest wins.
    return list.empty() ? nullptr : *std::ranges::min_element(list, {}, &NavigationNode::Score);
}

std::vector<GridPosition> NavigationPathFinder::GetArea(const GridPosition& centre, int minRadius,
                                                        int maxRadius) const {
    std::vector<GridPosition> area;
    // Costs become cells: with maxRadius 25, cells up to 2 away are tried, as a third would cost
    // at least 30.
    const int reach = maxRadius / StraightCost;
    for (int x = -reach; x <= reach; ++x) {
        for (int y = -reach; y <= reach; ++y) {
            const auto [shorter, longer] = std::minmax({std::abs(x), std::abs(y)});
            const int distance = CornerCost() * shorter + StraightCost * (longer - shorter);
            const GridPosition cell = centre.AddDelta(x, y);
            if (distance >= minRadius && distance <= maxRadius && IsValidCoord(cell)) area.push_back(cell);
        }
    }
    return area;
}

}  // namespace Quillmoor::Grid
