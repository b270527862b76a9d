/*
 * Packs items from left to right into centred rows and stacks the rows downwards, growing the
 * container to match. An item is offered to the newest row first, and a new row is made when that
 * one refuses it; earlier rows are not tried again. A row's position is fixed when it is created,
 * while the container's height is worked out afresh after an item is added.
 */
#include "shell/ui/widgets/stacked_rows_layout.h"

#include "shell/ui/widgets/manual_content_fitter.h"
#include "shop/screens/shop_card.h"

namespace Purrlane {

REGISTER_COMPONENT(StackedRowsLayoutElement);
REGISTER_COMPONENT(StackedRowsLayout);

void StackedRowsLayoutElement::Fields(Archive& archive) {
    archive("layoutChild", LayoutChild);
    archive("background", Background);
    archive("foreground", Foreground);
    archive("horizontalPadding", HorizontalPadding);
    archive("newSection", newSection);
}

Rect StackedRowsLayoutElement::GetBoundsForItem(const Node& item) const {
    Rect bounds = BoundsOf(item);
    // A card is measured around the centre of its box: a box from 0 to 80 with a LayoutWidth of
    // 100 counts as -10 to 90. The height is left alone.
    if (const Ref<ShopCard> card = item.GetComponent<ShopCard>(); card && card->LayoutWidth > 0) {
        const float centre = bounds.Center().x;
        bounds.Min.x = centre - card->LayoutWidth / 2;
        bounds.Max.x = centre + card->LayoutWidth / 2;
    }
    return bounds;
}

float StackedRowsLayoutElement::GetContentWidth() const {
    // Starting one padding short leaves one gap fewer than there are items: two items of 100 with
    // a padding of 10 give 210. An empty row therefore reports -10.
    float width = -HorizontalPadding;
    for (const Ref<Node>& item : LayoutChild->Children()) width += GetBoundsForItem(*item).Width() + HorizontalPadding;
    return width;
}

float StackedRowsLayoutElement::GetContentHeight() const {
    float height = 0;
    for (const Ref<Node>& item : LayoutChild->Children()) height = std::max(height, GetBoundsForItem(*item).Height());
    return height;
}

bool StackedRowsLayoutElement::TryAdd(NodeRef item) {
    const bool fits = GetNode().Size().x >= GetContentWidth() + GetBoundsForItem(*item).Width();
    if (!fits && Count() > 0) return false;
    item->SetParent(LayoutChild, Keep::Local);
    AlignChildrenHorizontally();
    return true;
}

void StackedRowsLayoutElement::AlignChildrenHorizontally() {
    // Positions are centres around x = 0. For two items of 100 and a padding of 10 the start is
    // -105, and the items land at -55 and 55.
    float start = -GetContentWidth() / 2;
    for (const Ref<Node>& item : LayoutChild->Children()) {
        const float width = GetBoundsForItem(*item).Width();
        item->SetAnchoredPosition({start + width / 2, item->AnchoredPosition().y});
        start += width + HorizontalPadding;
    }
}

void StackedRowsLayout::Fields(Archive& archive) {
    archive("verticalPadding", VerticalPadding);
    archive("verticalPaddingNewSection", VerticalPaddingNewSection);
}

Ref<Node> StackedRowsLayout::CurrentRowTransfrom() const {
    return rows.empty() ? nullptr : Ref<Node>(rows.back()->GetNode());
}

bool StackedRowsLayout::Add(NodeRef item) {
    if (const auto row = CurrentRow(); row && row->TryAdd(item)) {
        CalculateHeight();
        ++_count;
        return false;
    }
    // The refused TryAdd left the old row untouched, and a row without items cannot refuse, so the
    // second TryAdd places the item.
    CreateRow();
    CurrentRow()->TryAdd(item);
    CalculateHeight();
    ++_count;
    return true;
}

bool StackedRowsLayout::Break() {
    const auto row = CurrentRow();
    if (!row || row->Count() == 0) return false;
    CreateRow();
    return true;
}

void StackedRowsLayout::RemoveAll() {
    for (const auto& row : rows) Destroy(Ref<Node>(row->GetNode()));
    rows.clear();
    _count = 0;
    GetNode().SetSize({GetNode().Size().x, 0});
}

void StackedRowsLayout::CreateRow() {
    // Measured before the new row joins `rows`, so that it sits below the existing ones and their
    // gaps. It is not moved later, so the row above needs its final height and `newSection` by
    // now.
    const float below = HeightOfRows();
    const Ref<StackedRowsLayoutElement> row = _shopRowFactory->CreateUnder(GetNode());
    row->GetNode().SetAnchoredPosition({0, -below});
    rows.push_back(row);
}

void StackedRowsLayout::CalculateHeight() {
    GetNode().SetSize({GetNode().Size().x, HeightOfRows()});
}

float StackedRowsLayout::GapBelow(const StackedRowsLayoutElement& row) const {
    return row.newSection ? VerticalPaddingNewSection : VerticalPadding;
}

float StackedRowsLayout::HeightOfRows() const {
    float height = 0;
    for (const auto& row : rows) height += row->GetContentHeight() + GapBelow(*row);
    return height;
}

}  // namespace Purrlane
