/*
 * Turns written targets into points on the screen, and lists what the screen shows. A target is
 * tried first as a point "X,Y", otherwise as the end of a node's path: Matching finds the
 * candidates, Only insists on a single one, and PointOf or TouchPointOf picks the place, the
 * latter testing that a touch there reaches the node. The other route goes from the Stage's drawn
 * items through clipping to VisibleNodes, which DescribeScreen prints. Written points and the
 * areas in Visible measure y from the top, while the points returned here measure it from the
 * bottom.
 */
#include "targets.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Purrlane::Targets {
namespace {

// Empty unless the text is exactly two numbers, which lets callers go on to read it as a name. On
// a screen 1600 high, "100,200" gives (100, 1400).
std::optional<Vec2> ParsePoint(const std::string& target) {
    const auto parts = Strings::Split(target, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = Strings::ParseDouble(parts[0]), y = Strings::ParseDouble(parts[1]);
    return x && y ? std::optional(Vec2(*x, Screen::Size().y - *y)) : std::nullopt;
}

/// "NODE+X,Y": the node's middle moved so far in world units, which stay the same at every size of window.
std::optional<std::pair<std::string, Vec2>> SplitOffset(std::string target) {
    if (target.size() > 1 && target.starts_with('"') && target.ends_with('"'))
        target = target.substr(1, target.size() - 2);
    // The last plus splits, so a name may hold one itself. "Door+0,-1.5" gives "Door" and (0,
    // -1.5); y is not flipped here, because the offset is added in world space.
    const auto plus = target.rfind('+');
    if (plus == std::string::npos || plus == 0) return std::nullopt;
    const auto parts = Strings::Split(target.substr(plus + 1), ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = Strings::ParseDouble(parts[0]), y = Strings::ParseDouble(parts[1]);
    if (!x || !y) return std::nullopt;
    return std::pair(target.substr(0, plus), Vec2(*x, *y));
}

/// Calls `visit` with each item on the screen and its visible area in the world.
template <class Visit>
void ForEachVisible(Visit visit) {
    Stage stage;
    stage.Collect();
    for (const Stage::Item& item : stage.Items()) {
        // An item that takes touches is measured by its touch bounds, which need not equal what it
        // draws.
        const Rect whole = item.Target ? item.Target->TouchBounds() : item.Picture->Bounds();
        const Rect area = whole.Intersection(stage.ClipOf(item)).Intersection(Screen::View());
        if (!area.IsEmpty()) visit(item, area);
    }
}

/// Whether the node's path ends in these names; a name "*" stands for any one.
bool EndsWith(const Node& node, const std::vector<std::string>& names) {
    // Walks up from the node as the names are read backwards. Running out of parents fails even
    // for "*", which needs a real node to stand for.
    const Node* at = &node;
    for (auto name = names.rbegin(); name != names.rend(); ++name, at = at->Parent().Get()) {
        if (!at || (*name != "*" && *name != at->Name)) return false;
    }
    return true;
}

/// "...#N" picks the Nth of the matches in the tree's order, and "#-1" the last; none when there are fewer.
std::pair<std::string, std::optional<int>> SplitPick(const std::string& tail) {
    const auto hash = tail.rfind('#');
    if (hash == std::string::npos) return {tail, std::nullopt};
    // A suffix that is no number, or is 0, leaves the text whole, so a name with '#' in it can
    // still be matched.
    const auto pick = Strings::ParseInt(tail.substr(hash + 1));
    if (!pick || *pick == 0) return {tail, std::nullopt};
    return {tail.substr(0, hash), static_cast<int>(*pick)};
}

}  // namespace

Rect AreaOf(Node& node) {
    const auto touchable = node.GetComponent<Touchable>();
    return touchable ? touchable->TouchBounds() : node.WorldRect();
}

Rect DrawnAreaOf(Node& node) {
    // Starts empty rather than as a zero Rect, which would pull the origin into the union.
    std::optional<Rect> drawn;
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsEnabled()) drawn = drawn ? drawn->Union(renderer->Bounds()) : renderer->Bounds();
    }
    if (!drawn) throw std::runtime_error(Format("{0} draws nothing", node.Name));
    return *drawn;
}

std::vector<Ref<Node>> Matching(const std::string& quotedTail) {
    // A name with spaces is written in double quotes.
    const bool quoted = quotedTail.size() > 1 && quotedTail.starts_with('"') && quotedTail.ends_with('"');
    std::string target = quoted ? quotedTail.substr(1, quotedTail.size() - 2) : quotedTail;
    // Each "/.." at the end climbs from what was found to its parent.
    int climbs = 0;
    // The climbs are cut off before the pick is read, since they stand after it: "Icon#2/.." is
    // the parent of the second Icon.
    for (; target.ends_with("/.."); ++climbs) target.resize(target.size() - 3);
    const auto [tail, pick] = SplitPick(target);
    const std::vector<std::string> names = Strings::Split(tail, '/');
    std::vector<Ref<Node>> found;
    Scenes::Search([&](Node& node) {
        // False is returned even for a match, so that later matches are collected too.
        if (EndsWith(node, names)) found.emplace_back(node);
        return false;
    });
    if (pick) {
        const int count = static_cast<int>(found.size());
        // With three found, #1 gives index 0 and #-1 gives 2; #4 gives 3 and #-4 gives -1, both
        // out of range, which leaves nothing.
        const int index = *pick > 0 ? *pick - 1 : count + *pick;
        found = index >= 0 && index < count ? std::vector{found[static_cast<std::size_t>(index)]}
                                            : std::vector<Ref<Node>>{};
    }
    for (Ref<Node>& node : found) {
        // Climbing past the root leaves a null, dropped below. Two matches under one parent yield
        // that parent twice.
        for (int i = 0; i < climbs && node; ++i) node = node->Parent();
    }
    std::erase_if(found, [](const Ref<Node>& node) { return !node; });
    return found;
}

Node& Only(const std::string& tail) {
    const auto found = Matching(tail);
    if (found.empty()) throw std::runtime_error(Format("nothing active is called {0}", tail));
    if (found.size() > 1)
        throw std::runtime_error(Format("{0} may be {1} or {2}", tail, found[0]->Path(), found[1]->Path()));
    return *found.front();
}

Vec2 PointOf(const std::string& target) {
    if (const auto point = ParsePoint(target)) return *point;
    // The offset is added before the conversion to the screen. Nothing here checks that the point
    // is on the screen or uncovered.
    if (const auto offset = SplitOffset(target))
        return Screen::FromWorld(AreaOf(Only(offset->first)).Center() + offset->second);
    return PointOf(Only(target));
}

Vec2 PointOf(Node& node) {
    return Screen::FromWorld(AreaOf(node).Center());
}

Vec2 TouchPointOf(const std::string& target) {
    const Rect screen{{}, Screen::Size()};
    std::string problem = "is off the screen";
    if (const auto point = ParsePoint(target)) {
        // A bare point only has to lie on the screen; what is under it is not asked.
        if (screen.Contains(*point)) return *point;
        throw std::runtime_error(target + " " + problem);
    }
    return TouchPointOf(Only(target), target);
}

Vec2 TouchPointOf(Node& node, const std::string& target) {
    const Rect screen{{}, Screen::Size()};
    std::string problem = "is off the screen";
    // The listener may be another node than the one named, so a control is looked for there, and a
    // disabled one is refused before any point is tried.
    const auto control = Input::ListenerOf(node) ? Input::ListenerOf(node)->GetComponent<Selectable>() : nullptr;
    if (control && !control->IsInteractable()) throw std::runtime_error(target + " is disabled");
    // Nine points are tried, the middle first, so a node covered in part can still be touched off
    // its centre.
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = Screen::FromWorld(AreaOf(node).PointAt({x, y}));
            // Skipping keeps the earlier problem: "is off the screen" is reported only when none
            // of the nine points is on it.
            if (!screen.Contains(point)) continue;
            const auto hits = Input::NodesAt(point);
            const Ref<Node> listener = hits.empty() ? nullptr : Input::ListenerOf(hits.front());
            // The topmost hit must lie inside the node or, for a control, share its listener, as
            // when a label is named but another part of its button is hit.
            if (listener && (hits.front()->IsInside(node) || (control && listener == Input::ListenerOf(node))))
                return point;
            const bool isCovered = !hits.empty() && !hits.front()->IsInside(node);
            problem = isCovered ? "is covered by " + hits.front()->Path() : "takes no touches";
        }
    }
    throw std::runtime_error(target + " " + problem);
}

bool IsTouchableSomewhere(const std::string& target) {
    const auto found = Matching(target);
    if (found.size() != 1) return false;
    Node& node = *found.front();
    // Probes the middles of 96 cells; on a screen of 800 by 1200 they lie 100 apart, starting at
    // (50, 50). A visible part smaller than a cell can fall between them and give false.
    constexpr int Columns = 8, Rows = 12;
    const Vec2 size = Screen::Size();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2 point = size * Vec2{(column + 0.5f) / Columns, (row + 0.5f) / Rows};
            const auto hits = Input::NodesAt(point);
            if (!hits.empty() && hits.front()->IsInside(node)) return true;
        }
    }
    return false;
}

// Taken before every random input: what draws and takes no touches is not measured, and the stage is kept, so that
// the walk allocates nothing.
std::vector<Vec2> TouchPoints() {
    static Stage stage;
    stage.Collect();
    std::vector<Vec2> points;
    for (const Stage::Item& item : stage.Items()) {
        if (!item.Target || !item.In.TakesTouches) continue;
        // The centre is that of the part left after clipping, so a button scrolled halfway out is
        // touched on its visible half.
        const Rect area = item.Target->TouchBounds().Intersection(stage.ClipOf(item)).Intersection(Screen::View());
        if (!area.IsEmpty()) points.push_back(Screen::FromWorld(area.Center()));
    }
    return points;
}

std::vector<Visible> VisibleNodes() {
    std::vector<Visible> found;
    ForEachVisible([&](const Stage::Item& item, const Rect& area) {
        // The cast gives null for an item without a picture, which is then listed only if it takes
        // touches.
        const auto* text = dynamic_cast<const Text*>(item.Picture);
        // The alphas are multiplied, so text faded out by either one does not count as shown.
        const bool showsText = text && !text->GetText().empty() && item.In.Alpha * text->GetColor().A > 0;
        const bool takesTouches = item.Target && item.In.TakesTouches;
        if (!showsText && !takesTouches) return;
        Node& node = item.Source->GetNode();
        if (HasFlag(node.GetHideFlags(), HideFlags::HideInHierarchy)) return;
        // Flipping y swaps the ends: on a screen 1600 high, a span from 1400 to 1500 becomes 100
        // to 200, so high.y supplies the smaller value.
        const Vec2 low = Screen::FromWorld(area.Min), high = Screen::FromWorld(area.Max);
        found.push_back({.Node = Ref<Node>(node),
                         .Path = node.Path(),
                         .Text = showsText ? text->GetText() : std::string(),
                         .TakesTouches = takesTouches,
                         .Overflows = showsText && text->Overflows(),
                         .Area = Rect({low.x, Screen::Size().y - high.y}, {high.x, Screen::Size().y - low.y})});
    });
    return found;
}

std::string DescribeScreen() {
    std::string lines;
    for (const Visible& visible : VisibleNodes()) {
        const Rect& area = visible.Area;
        lines += Format("{0}  {1:0},{2:0} {3:0}x{4:0}", visible.Path, area.Min.x, area.Min.y, area.Max.x - area.Min.x,
                        area.Max.y - area.Min.y);
        if (visible.TakesTouches) lines += "  touch";
        // Line breaks in a text are written as \n to keep each node on one line.
        if (!visible.Text.empty()) lines += Format("  \"{0}\"", Strings::Replace(visible.Text, "\n", "\\n"));
        if (visible.Overflows) lines += "  overflows";
        lines += '\n';
    }
    return lines;
}

}  // namespace Purrlane::Targets
