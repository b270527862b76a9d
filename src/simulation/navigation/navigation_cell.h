#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

/// A cell's column and row on a navigation grid, (0, 0) at its lower left.
struct GridPosition {
    static constexpr float Sqrt2 = 1.4142135f;

    int X = 0;
    int Y = 0;

    bool operator==(const GridPosition&) const = default;
    int GetHashCode() const { return X ^ Y; }
    std::string ToString() const;
};

/// `Walkable`, `Reserved` and `ObstaclePath` may be crossed; only `Walkable` is handed out as a free spot.
NAMED_ENUM(NavigationState, Walkable, Blocked, Reserved, Obstacle, ObstaclePath);

NAMED_ENUM(HeuristicMethod, Manhattan, Diagonal, NotImpl);

constexpr bool IsPassable(NavigationState state) {
    return state == NavigationState::Walkable || state == NavigationState::Reserved ||
           state == NavigationState::ObstaclePath;
}

/// One square of a navigation grid: whether it can be walked, who holds it, what furniture may stand on it, and the
/// path search's bookkeeping. The grid owns its cells.
class NavigationCell {
public:
    Vec2 WorldPosition;
    Purrlane::GridPosition GridPosition;
    Purrlane::NavigationState NavigationState = Purrlane::NavigationState::ObstaclePath;
    /// The scene objects that reserve the cell or whose footprint or ring covers it; each at most once.
    std::vector<ObjectId> Owners;
    /// Under a footprint: blocks whatever the state says.
    bool IsObstacle = false;
    /// In the ring round a footprint: passable, but a step dearer and not chosen for random spots while others exist.
    bool IsAvoidanceArea = false;
    /// A cell that allows `Wall` is on the wall, where nobody walks.
    std::vector<FurnitureType> ValidFurniture;
    bool IsMarkedRow = false;

    // What a search has found; every search leaves them reset.
    float Cost = 0;
    float Heuristic = 0;
    float Score = 0;
    NavigationCell* Parent = nullptr;

    void AddOwner(ObjectId owner);
    void SetOwner(ObjectId owner);
    void RemoveOwner(ObjectId owner);
    bool HasOwner(ObjectId owner) const;
    bool HasAnyOwner() const { return !Owners.empty(); }
    void ClearOwners() { Owners.clear(); }
    bool AllowsFurniture(FurnitureType type) const {
        return std::ranges::find(ValidFurniture, type) != ValidFurniture.end();
    }
    bool IsWallCell() const { return AllowsFurniture(FurnitureType::Wall); }

    void ResetCell() {
        Cost = Heuristic = Score = 0;
        Parent = nullptr;
    }
    /// Throws for `NotImpl`. Inline, as the path search calls it for every cell it opens.
    void CalcHeuristic(const NavigationCell& goal, HeuristicMethod method) {
        const int dx = std::abs(goal.GridPosition.X - GridPosition.X);
        const int dy = std::abs(goal.GridPosition.Y - GridPosition.Y);
        if (method == HeuristicMethod::Diagonal) {
            Heuristic =
                static_cast<float>(std::min(dx, dy)) * GridPosition::Sqrt2 + static_cast<float>(std::abs(dx - dy));
        } else if (method == HeuristicMethod::Manhattan) {
            Heuristic = static_cast<float>(dx + dy);
        } else {
            ThrowUnknownHeuristic();
        }
        Score = Heuristic + Cost;
    }
    bool Equals(const NavigationCell& other) const { return GridPosition == other.GridPosition; }
    std::string ToString() const;

private:
    friend class NavigationGrid;
    [[noreturn]] static void ThrowUnknownHeuristic();
    enum class SearchList : std::uint8_t { None, Open, Closed };
    SearchList _searchList = SearchList::None;
    std::uint32_t _openEntry = 0;
};

}  // namespace Purrlane
