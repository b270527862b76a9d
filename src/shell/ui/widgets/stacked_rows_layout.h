#pragma once

#include <vector>

#include "engine/core/container.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// One row of a `StackedRowsLayout`: it takes items while they fit its width, and centres them.
class StackedRowsLayoutElement : public Component {
public:
    void Fields(Archive& archive) override;

    /// An empty row takes any item, however wide, so that nothing is left without a row.
    bool TryAdd(NodeRef item);
    float GetContentWidth() const;
    float GetContentHeight() const;
    void AlignChildrenHorizontally();
    /// The item's box; a shop card is as wide as it says.
    Rect GetBoundsForItem(const Node& item) const;
    int Count() const { return LayoutChild->ChildCount(); }

    /// The parent of the row's items.
    Ref<Node> LayoutChild;
    /// Decorations, for the kinds of row that want them.
    Ref<Node> Background, Foreground;
    float HorizontalPadding = 10;
    /// The row ends a section, so the larger gap follows it.
    bool newSection = true;
};

/// Makes the rows; the shop binds it to its row template.
using ShopRowFactory = Factory<StackedRowsLayoutElement>;

/// Flows items into rows of limited width, stacked downwards, with a larger gap after a row that ends a section.
class StackedRowsLayout : public Component {
public:
    void Fields(Archive& archive) override;

    /// True when a new row had to be made for the item.
    bool Add(NodeRef item);
    /// Starts a new row unless the current one is empty; true when it did.
    bool Break();
    void RemoveAll();

    int RowCount() const { return static_cast<int>(rows.size()); }
    int Count() const { return _count; }
    Ref<StackedRowsLayoutElement> CurrentRow() const { return rows.empty() ? nullptr : rows.back(); }
    Ref<Node> CurrentRowTransfrom() const;

    float VerticalPadding = 0;
    float VerticalPaddingNewSection = 0;

private:
    void CreateRow();
    void CalculateHeight();
    float GapBelow(const StackedRowsLayoutElement& row) const;
    float HeightOfRows() const;

    Inject<ShopRowFactory> _shopRowFactory;
    /// The newest on top.
    std::vector<Ref<StackedRowsLayoutElement>> rows;
    int _count = 0;
};

}  // namespace Purrlane
