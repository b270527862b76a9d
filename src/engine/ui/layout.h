#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace Engine {

enum class Axis { X, Y };
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
/// (0,0) is the lower left.
Vec2 FractionsOf(Alignment alignment);

/// A component that knows how large its node would like to be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Below 0: no opinion. The height may depend on the present width.
    virtual float PreferredSize(Axis axis) const { return -1; }
};

namespace Layout {

/// What the node's `LayoutElement` says, or else its group, or else its picture or text; failing all, its size.
float PreferredSize(const Node& node, Axis axis);
/// Lays out the subtree now. Everything is laid out by itself before each frame is drawn.
void Rebuild(NodeRef node);
/// The rectangle around the node and its active descendants, in the units of `space`.
Rect BoundsWithin(const Node& node, const Node& space);
/// For the engine: makes sure that the layout takes part in the frame.
void KeepUpToDate();

}  // namespace Layout

/// Overrules what a node's other components tell a layout.
class LayoutElement : public Component {
public:
    void Fields(Archive& archive) override;

    /// Below 0: not overruled.
    Vec2 Preferred{-1.0f};
    Vec2 Min;
    Vec2 Max{-1.0f};
    /// Its share of the room that a group which sizes its children has left over.
    Vec2 Flexible;
    bool IsIgnored = false;
};

/// A component that sizes or places nodes. All widths are settled before the heights, parents first.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its node the preferred width or height.
class ContentSizeFitter : public LayoutController {
public:
    void Fields(Archive& archive) override;
    void Arrange(Axis axis) override;

    bool FitsWidth = false;
    bool FitsHeight = false;
};

/// Places its node's active children. A child is only moved when its place changes, so it can be animated meanwhile.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    void Fields(Archive& archive) override;

    Insets Padding;
    Alignment Align = Alignment::Center;

protected:
    void OnEnable() override;
    void OnChildrenChanged() override { _places.clear(); }
    std::vector<Ref<Node>> Members() const;
    /// Where content of that length starts, from the left or the top.
    float StartOf(Axis axis, float length) const;
    float PaddingOf(Axis axis) const { return Padding.Size()[static_cast<int>(axis)]; }
    float Room(Axis axis) const { return GetNode().Size()[static_cast<int>(axis)] - PaddingOf(axis); }
    void Place(Node& child, Axis axis, float start, float length);

private:
    std::unordered_map<Ref<Node>, Rect> _places;
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Fields(Archive& archive) override;
    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

    float Spacing = 0;
    /// The children get their preferred length along the line, and not the one that they have.
    bool SizesChildren = false;
    /// The children fill the group across the line.
    bool StretchesChildren = false;
    /// The room left over along the line is shared out around the children.
    bool SpreadsChildren = false;

protected:
    explicit LinearLayoutGroup(Axis along) : _along(along) {}

private:
    float LengthOf(const Node& child, Axis axis) const;

    Axis _along;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::X) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Y) {}
};

/// Cells of one size, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    void Fields(Archive& archive) override;
    void Arrange(Axis axis) override;
    float PreferredSize(Axis axis) const override;

    Vec2 CellSize{100.0f};
    Vec2 Spacing;
    /// 0: as many as fit.
    int Columns = 0;

private:
    int ColumnCount() const;
};

}  // namespace Engine
