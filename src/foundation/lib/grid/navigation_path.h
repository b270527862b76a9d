/*
 * Holds a list of points and an index that moves forward as points are handed out. The list may be
 * shared with its giver, but the index belongs to this object. Edits to the list leave the index
 * where it is.
 */
#pragma once

#include <glm/vec2.hpp>

#include "foundation/lib/grid/navigation_path_finder.h"

namespace Quillmoor::Grid {

/// Waypoints with a cursor.
class NavigationPath {
public:
    using Point = glm::ivec2;
    using Points = std::vector<Point>;

    explicit NavigationPath(const NodeList& nodes);
    /// Shares the list.
    explicit NavigationPath(std::shared_ptr<Points> points) : _path(std::move(points)) {}

    int Length() const { return static_cast<int>(_path->size()); }
    bool HasNextPoint() const { return _currentIndex < Length(); }
    /// (0, 0) past the end.
    Point GetNextPoint() { return HasNextPoint() ? (*_path)[_currentIndex++] : Point(0); }
    // Throws std::out_of_range on an empty path, as the index wraps round.
    Point PeekDestination() const { return _path->at(_path->size() - 1); }
    void AppendPoint(Point point) { _path->push_back(point); }
    // Once a walk has begun, this shifts the last point handed out back under the cursor.
    void PrependPoint(Point point) { _path->insert(_path->begin(), point); }
    void StripLastPoint() {
        if (!_path->empty()) _path->pop_back();
    }
    /// For debugging: a green line, for this frame.
    void Draw() const;
    std::string ToString() const;

private:
    // Never null: each method dereferences it.
    std::shared_ptr<Points> _path = std::make_shared<Points>();
    int _currentIndex = 0;
};

}  // namespace Quillmoor::Grid
