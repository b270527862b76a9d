/*
 * Builds a path from found nodes, and draws or prints all its points wherever the cursor stands.
 */
#include "foundation/lib/grid/navigation_path.h"

#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Quillmoor::Grid {

NavigationPath::NavigationPath(const NodeList& nodes) {
    // Only the coordinates are copied, so the path does not keep the search nodes and their
    // parents alive.
    for (const NodePtr& node : nodes) AppendPoint({node->X, node->Y});
}

void NavigationPath::Draw() const {
    const Ref<Node> node = Node::Create("NavigationPath");
    const Ref<LineRenderer> line = node->AddComponent<LineRenderer>();
    line->SetColor({0, 1, 0, 1});
    for (const Point& point : *_path) line->Points.emplace_back(point);
    Destroy(node);
}

std::string NavigationPath::ToString() const {
    std::string text = "FullPath: ";
    for (const Point& point : *_path) text += Format("({0:F1}, {1:F1}),", point.x, point.y);
    return text;
}

}  // namespace Quillmoor::Grid
