#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "foundation/lib/prelude.h"

/// A path finder for any grid. It has a namespace of its own because the café's navigation uses the same names.
namespace Quillmoor::Grid {

/// One cell.
struct GridPosition {
    static constexpr float Sqrt2 = 1.4142135f;
    static GridPosition Zero() { return {0, 0}; }

    GridPosition(int x, int y) : X(x), Y(y) {}
    virtual ~GridPosition() = default;

    void SetPosition(int x, int y) { *this = {x, y}; }
    void SetPosition(const GridPosition& other) { *this = other; }
    GridPosition AddDelta(int x, int y) const { return {X + x, Y + y}; }
    std::pair<int, int> GetDeltaXY(const GridPosition& target) const { return {target.X - X, target.Y - Y}; }
    /// In straight and diagonal steps.
    float GetDeltaDist(const GridPosition& dest) const;
    /// A position never equals a node.
    bool operator==(const GridPosition& other) const {
        return typeid(*this) == typeid(other) && X == other.X && Y == other.Y;
    }
    int GetHashCode() const { return X ^ Y; }
    virtual std::string ToString() const;

    int X;
    int Y;
};

enum class HeuristicMethod { Manhattan, Diagonal, NotImplemented };

inline constexpr int StraightCost = 10;
inline constexpr int DiagonalCost = 14;

/// One cell of a search.
struct NavigationNode : GridPosition {
    using GridPosition::GridPosition;
    explicit NavigationNode(const GridPosition& position) : GridPosition(position) {}

    bool IsCoord(const GridPosition& position) const { return X == position.X && Y == position.Y; }
    void CalcHeuristic(const GridPosition& dest, HeuristicMethod method);
    std::string ToString() const override;

    int Cost = 0;
    int Heuristic = 0;
    int Score = 0;
    std::shared_ptr<NavigationNode> Parent;
};

}  // namespace Quillmoor::Grid
