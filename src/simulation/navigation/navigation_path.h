#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class NavigationCell;

/// The waypoints of a walk, with a cursor. A remembered path may be shared by several walkers, who then read it by
/// index rather than by the cursor.
class NavigationPath {
public:
    explicit NavigationPath(std::vector<Vec2> points) : _path(std::move(points)) {}
    /// The cells' centres.
    explicit NavigationPath(const std::vector<NavigationCell*>& cells);

    bool HasNextPoint() const { return _currentIndex < GetPathLength(); }
    Vec2 GetNextPoint() { return _path.at(_currentIndex++); }
    /// The next waypoint, which the cursor passes, and the one after it if there is one.
    std::vector<Vec2> GetFunnelPoints();
    Vec2 PeekPoint(int index) const { return _path.at(index); }
    int GetPathLength() const { return static_cast<int>(_path.size()); }
    Vec2 PeekDestination() const { return _path.back(); }
    void StripLastPoint();
    void AppendPoint(Vec2 point) { _path.push_back(point); }
    /// For the developer: a green line along the path, for one frame.
    void Draw() const;

private:
    std::vector<Vec2> _path;
    int _currentIndex = 0;
};

}  // namespace Purrlane
