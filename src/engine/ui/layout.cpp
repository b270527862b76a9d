/*
 * Sizes and places nodes for the enabled controllers, in a phase of its own. `LayoutSystem` keeps
 * their list and runs `ArrangeAll`, outer nodes before inner ones and all widths before the
 * heights. Controllers learn the wishes of nodes through `Layout::PreferredSize`, which can ask a
 * group, which asks its members in turn. Groups write their results through `Place`, which
 * remembers what it last wrote and skips what has not changed.
 */
#include "engine/ui/layout.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace Engine {

REGISTER_TYPE(LayoutController);
REGISTER_TYPE(LayoutGroup);
REGISTER_TYPE(LinearLayoutGroup);
namespace {

int Index(Axis axis) {
    return static_cast<int>(axis);
}

Ref<LayoutElement> ElementOf(const Node& node) {
    const auto element = node.GetComponent<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

void SetLength(Node& node, Axis axis, float length) {
    Vec2 size = node.Size();
    if (std::abs(std::exchange(size[Index(axis)], length) - length) > 1e-3f) node.SetSize(size);
}

void ArrangeAll(const std::vector<Ref<LayoutController>>& controllers) {
    // Parents first, and on one node the fitter before the group.
    std::vector<std::pair<int, LayoutController*>> order;
    for (const auto& controller : controllers) {
        int rank = controller.As<ContentSizeFitter>() ? 0 : 1;
        // Two ranks per level leave room for the order on one node: below three ancestors the
        // fitter has 6 and the group 7, and a child's fitter 8.
        for (Ref<Node> above = controller->GetNode().Parent(); above; above = above->Parent()) rank += 2;
        if (controller->IsEnabled()) order.emplace_back(rank, controller.Get());
    }
    std::ranges::stable_sort(order, {}, [](const auto& entry) { return entry.first; });
    // All widths are done before a height is asked for: the rows of a grid, for one, depend on how
    // many columns fit its width.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        for (const auto& [rank, controller] : order) controller->Arrange(axis);
    }
}

struct LayoutSystem : Object {
    LayoutSystem() {
        Runtime::On(Phase::Layout).Subscribe(this, [this] {
            Canvas::FitAll();
            ArrangeAll(Enabled);
        });
    }
    std::vector<Ref<LayoutController>> Enabled;
};

}  // namespace

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

float Layout::PreferredSize(const Node& node, Axis axis) {
    const auto element = ElementOf(node);
    // Below zero means that no wish is known yet, and the next source is asked; 0 is a real
    // answer. The node's present size is the last resort.
    float size = element ? element->Preferred[Index(axis)] : -1;
    const auto group = node.GetComponent<LayoutGroup>();
    if (size < 0 && group && group->IsEnabled()) size = group->PreferredSize(axis);
    for (const auto& source : node.GetComponents<ILayoutSource>()) {
        if (size < 0 && source.As<Component>()->IsEnabled()) size = source->PreferredSize(axis);
    }
    if (size < 0) size = node.Size()[Index(axis)];
    if (element && element->Max[Index(axis)] >= 0) size = std::min(size, element->Max[Index(axis)]);
    // The minimum comes last and wins over the maximum: a wish of 300 with a maximum of 200 and a
    // minimum of 250 gives 250.
    return element ? std::max(size, element->Min[Index(axis)]) : size;
}

void Layout::Rebuild(NodeRef node) {
    ArrangeAll(node->GetComponentsInChildren<LayoutController>());
}

Rect Layout::BoundsWithin(const Node& node, const Node& space) {
    Rect bounds = (space.LocalToWorld().Inverse() * node.LocalToWorld()).Bounds(node.LocalRect());
    for (const Ref<Node>& child : node.Children()) {
        if (child->IsActive()) bounds = bounds.Union(BoundsWithin(*child, space));
    }
    return bounds;
}

void Layout::KeepUpToDate() {
    Runtime::Get<LayoutSystem>();
}

void LayoutElement::Fields(Archive& archive) {
    archive("preferred", Preferred);
    archive("min", Min);
    archive("max", Max);
    archive("flexible", Flexible);
    archive("ignore", IsIgnored);
}

void LayoutController::OnEnable() {
    Runtime::Get<LayoutSystem>().Enabled.emplace_back(this);
}

void LayoutController::OnDisable() {
    std::erase(Runtime::Get<LayoutSystem>().Enabled, Ref(this));
}

void ContentSizeFitter::Fields(Archive& archive) {
    archive("width", FitsWidth);
    archive("height", FitsHeight);
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (axis == Axis::X ? FitsWidth : FitsHeight) SetLength(GetNode(), axis, Layout::PreferredSize(GetNode(), axis));
}

void LayoutGroup::Fields(Archive& archive) {
    archive("padding", Padding);
    archive("align", Align);
}

void LayoutGroup::OnEnable() {
    LayoutController::OnEnable();
    _places.clear();
}

std::vector<Ref<Node>> LayoutGroup::Members() const {
    std::vector<Ref<Node>> members = GetNode().Children();
    std::erase_if(members, [](const Ref<Node>& child) {
        const auto element = ElementOf(*child);
        return !child->IsActive() || (element && element->IsIgnored);
    });
    return members;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    const Vec2 fractions = FractionsOf(Align);
    const float spare = Room(axis) - length;
    // The start is counted from the top, the fractions from the bottom, hence `1 - fractions.y`.
    // With 200 to spare and centred, it lies 100 past the padding.
    return axis == Axis::X ? Padding.Left + spare * fractions.x : Padding.Top + spare * (1 - fractions.y);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
    const int i = Index(axis);
    // `Min` holds starts and `Max` lengths, not corners. NaN equals nothing, so a new child is
    // placed on both axes. A child moved by others is left there until the group's own result
    // changes or the group is enabled again.
    Rect& last = _places.try_emplace(child, Rect{Vec2(NAN), Vec2(NAN)}).first->second;
    if (last.Min[i] == start && last.Max[i] == length) return;
    last.Min[i] = start;
    last.Max[i] = length;

    Placement placement = child.GetPlacement();
    // With both anchors in one point, `SizeDelta` is the size itself, so the present size is
    // carried over for the other axis.
    placement.SizeDelta = child.Size();
    placement.SizeDelta[i] = length;
    placement.AnchorMin = placement.AnchorMax = {0, 1};
    // For start 10, length 40 and a pivot in the middle, x is 30 and y is -30, as y grows upwards
    // from the top left anchor.
    placement.AnchoredPosition[i] =
        axis == Axis::X ? start + length * placement.Pivot.x : -start - length * (1 - placement.Pivot.y);
    child.SetPlacement(placement);
}

void LinearLayoutGroup::Fields(Archive& archive) {
    LayoutGroup::Fields(archive);
    archive("spacing", Spacing);
    archive("sizeChildren", SizesChildren);
    archive("stretchChildren", StretchesChildren);
    archive("spreadChildren", SpreadsChildren);
}

float LinearLayoutGroup::LengthOf(const Node& child, Axis axis) const {
    const auto fitter = child.GetComponent<ContentSizeFitter>();
    const bool fitsItself = fitter && fitter->IsEnabled() && (axis == Axis::X ? fitter->FitsWidth : fitter->FitsHeight);
    const bool isSizedHere = axis == _along ? SizesChildren : StretchesChildren;
    // The child's own fitter runs after this group, so the size it will take is asked for, not the
    // one it has.
    return fitsItself || isSizedHere ? Layout::PreferredSize(child, axis) : child.Size()[Index(axis)];
}

float LinearLayoutGroup::PreferredSize(Axis axis) const {
    const auto members = Members();
    // Leaves one spacing less than there are members: three of 50 with spacing 10 give -10 + 180 =
    // 170.
    float size = axis == _along && !members.empty() ? -Spacing : 0;
    for (const Ref<Node>& child : members) {
        size = axis == _along ? size + LengthOf(*child, axis) + Spacing : std::max(size, LengthOf(*child, axis));
    }
    return size + PaddingOf(axis);
}

void LinearLayoutGroup::Arrange(Axis axis) {
    const auto members = Members();
    if (axis != _along) {
        for (const Ref<Node>& child : members) {
            const float length = StretchesChildren ? Room(axis) : LengthOf(*child, axis);
            Place(*child, axis, StartOf(axis, length), length);
        }
        return;
    }
    const auto shareOf = [&](const Node& child) {
        return SizesChildren && ElementOf(child) ? ElementOf(child)->Flexible[Index(axis)] : 0.0f;
    };
    float shares = 0;
    for (const Ref<Node>& child : members) shares += shareOf(*child);
    // `PreferredSize` contains the padding, so it is added back to the room. A negative result
    // makes flexible members shrink, down to 0.
    const float spare = Room(axis) + PaddingOf(axis) - PreferredSize(axis);
    // Spreading puts half a gap at each end: 60 to spare among three gives gaps of 20, with 10
    // before the first.
    const float gap = SpreadsChildren && shares == 0 && spare > 0 ? spare / members.size() : 0;
    float start = StartOf(axis, shares > 0 || gap > 0 ? Room(axis) : Room(axis) - spare) + gap / 2;
    for (const Ref<Node>& child : members) {
        const float length =
            std::max(0.0f, LengthOf(*child, axis) + (shares > 0 ? spare * shareOf(*child) / shares : 0));
        Place(*child, axis, start, length);
        start += length + Spacing + gap;
    }
}

void GridLayoutGroup::Fields(Archive& archive) {
    LayoutGroup::Fields(archive);
    archive("cell", CellSize);
    archive("spacing", Spacing);
    archive("columns", Columns);
}

int GridLayoutGroup::ColumnCount() const {
    if (Columns > 0) return Columns;
    // A room of 320 holds 3 cells of 100 with spacing 10, since 330 / 110 = 3; the 0.01 keeps a
    // rounding error from losing the last column. Even a narrow grid has one.
    return std::max(1, Math::FloorToInt((Room(Axis::X) + Spacing.x + 0.01f) / (CellSize.x + Spacing.x)));
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    const int count = static_cast<int>(Members().size()), columns = ColumnCount();
    const int cells = axis == Axis::X ? std::min(count, columns) : (count + columns - 1) / columns;
    return PaddingOf(axis) + std::max(0.0f, cells * (CellSize + Spacing)[Index(axis)] - Spacing[Index(axis)]);
}

void GridLayoutGroup::Arrange(Axis axis) {
    const float start = StartOf(axis, PreferredSize(axis) - PaddingOf(axis));
    const int columns = ColumnCount();
    int index = 0;
    for (const Ref<Node>& child : Members()) {
        // With three columns, index 4 is in column 1 of row 1, both counted from 0.
        const int cell = axis == Axis::X ? index % columns : index / columns;
        Place(*child, axis, start + cell * (CellSize + Spacing)[Index(axis)], CellSize[Index(axis)]);
        ++index;
    }
}

}  // namespace Engine
