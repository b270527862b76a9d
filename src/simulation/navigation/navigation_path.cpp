/*
 * Copies the centres of grid cells into a list of waypoints and reads them through a cursor that
 * moves forward.
 */
#include "simulation/navigation/navigation_path.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "simulation/navigation/navigation_cell.h"

namespace Purrlane {

NavigationPath::NavigationPath(const std::vector<NavigationCell*>& cells) {
    _path.reserve(cells.size());
    for (const NavigationCell* cell : cells) _path.push_back(cell->WorldPosition);
}

std::vector<Vec2> NavigationPath::GetFunnelPoints() {
    std::vector<Vec2> points{GetNextPoint()};
    // The cursor has already moved on here, so this point is looked at but not used up: from A, B,
    // C the first call gives A and B, the next B and C.
    if (HasNextPoint()) points.push_back(_path[_currentIndex]);
    return points;
}

void NavigationPath::StripLastPoint() {
    if (!_path.empty()) _path.pop_back();
}

void NavigationPath::Draw() const {
    const Ref<Node> node = Node::Create("NavigationPath");
    const Ref<LineRenderer> line = node->AddComponent<LineRenderer>();
    line->SetColor({0, 1, 0, 1});
    line->UsesWorldSpace = true;
    line->Points = _path;
    Destroy(node);
}

}  // namespace Purrlane
