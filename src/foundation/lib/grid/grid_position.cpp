/*
 * Measures distances between cells and scores search nodes, both by splitting the way into
 * diagonal steps, as many as the shorter side, and straight steps for what is left of the longer.
 */
#include "foundation/lib/grid/grid_position.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"

namespace Quillmoor::Grid {
namespace {

std::pair<int, int> ShortAndLongSide(const GridPosition& from, const GridPosition& to) {
    return std::minmax({std::abs(to.X - from.X), std::abs(to.Y - from.Y)});
}

}  // namespace

float GridPosition::GetDeltaDist(const GridPosition& dest) const {
    const auto [shorter, longer] = ShortAndLongSide(*this, dest);
    // From (0,0) to (3,5) this is 3 diagonals and 2 straight steps, about 6.24.
    return Sqrt2 * static_cast<float>(shorter) + static_cast<float>(longer - shorter);
}

std::string GridPosition::ToString() const {
    return Format("({0},{1})", X, Y);
}

void NavigationNode::CalcHeuristic(const GridPosition& dest, HeuristicMethod method) {
    if (method == HeuristicMethod::NotImplemented) throw std::logic_error("Heuristic method not implemented");
    const auto [shorter, longer] = ShortAndLongSide(*this, dest);
    // For sides 3 and 5, Diagonal gives 42 + 20 = 62 and Manhattan 60 + 20 = 80, ten per cell.
    const int cornerCost = method == HeuristicMethod::Diagonal ? DiagonalCost : 2 * StraightCost;
    Heuristic = cornerCost * shorter + StraightCost * (longer - shorter);
    // Cost must be set before the call.
    Score = Cost + Heuristic;
}

std::string NavigationNode::ToString() const {
    return Format("({0},{1}) S={2}, H={3}, C={4}", X, Y, Score, Heuristic, Cost);
}

}  // namespace Quillmoor::Grid
