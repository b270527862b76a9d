#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class NavigationManager;
class NavigationPath;

/// What every walker carries: it asks for paths, and keeps the cells where it stands or is heading reserved, so that
/// nobody else is sent to the same spot. Reserved cells are still crossed by others.
class NavigationAgent : public Component {
public:
    void Fields(Archive& archive) override;

    float NavigationCellSize() const;
    /// Reserves or releases the cells wholly inside a box of `AgentSize` round the point.
    void SetLocationReserved(Vec2 point, bool reserved);
    void ReserveCurrentPosition();
    void UnreserveLastDestination();
    /// Moves the reservation to where the current path ends.
    void SetDestinationReserved(bool reserved);
    /// A path to the point, or else straight to it: the agent always has one afterwards.
    void PathToPoint(Vec2 point, bool nextBest);
    void PathToClosestFreeSpace();

    bool HasNextPoint() const;
    Vec2 GetNextPoint();
    std::vector<Vec2> GetFunneledPoints();
    Vec2 GetPoint(int index) const;
    int GetPathLength() const;
    Vec2 PeekDestination() const;
    void DrawPath() const;

    /// The box of cells that the walker holds, in world units.
    Vec2 AgentSize{1.5f, 1.0f};

private:
    Inject<NavigationManager> _navigationManager;
    std::shared_ptr<NavigationPath> _navigationPath;
    Vec2 _lastDestination;
};

}  // namespace Purrlane
