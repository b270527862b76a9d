#pragma once

#include <string>

#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

/// Finds what a script names on the screen. A target is a node's path, a unique tail of one, or "X,Y" in window pixels;
/// where a drag lets go it may also be "NODE+X,Y", the node's middle moved by so many world units.
namespace Purrlane::Targets {

/// The active nodes whose path ends so.
std::vector<Ref<Node>> Matching(const std::string& tail);
/// Throws unless there is exactly one.
Node& Only(const std::string& tail);
/// Where a node is, in the world: what takes its touches, or else its rectangle.
Rect AreaOf(Node& node);
/// Where the node and its active descendants draw, in the world: every enabled renderer's bounds together.
Rect DrawnAreaOf(Node& node);
/// The screen point of a target's middle, or of the point so far from it.
Vec2 PointOf(const std::string& target);
/// A screen point at which a finger really lands on the target. Throws when it is covered, disabled or off the screen.
Vec2 TouchPointOf(const std::string& target);
/// The screen point of a node's middle, covered or not: where a drag lets go.
Vec2 PointOf(Node& node);
/// The same for a node that has been found: `name` is what the failure calls it.
Vec2 TouchPointOf(Node& node, const std::string& name);
/// Whether a finger lands on the target somewhere on the screen: a grid of points over the whole screen is tried, for
/// a target as large as the world, whose own middle and quarters may lie under what stands on it or off the screen.
bool IsTouchableSomewhere(const std::string& target);
/// The screen points of the middles of all that takes touches.
std::vector<Vec2> TouchPoints();
/// A node on the screen that takes touches or shows text, with its path, its text and where it is, in window pixels
/// from the top left.
struct Visible {
    Ref<Node> Node;
    std::string Path;
    std::string Text;
    bool TakesTouches = false;
    bool Overflows = false;  // a text that does not fit its node
    Rect Area;
};
/// What is on the screen, in drawing order: the last is on top.
std::vector<Visible> VisibleNodes();
/// A line for each visible node that takes touches or shows text.
std::string DescribeScreen();

}  // namespace Purrlane::Targets
