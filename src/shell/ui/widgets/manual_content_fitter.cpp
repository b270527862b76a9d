/*
 * Measures nodes by their bounds, then sizes this node and places its children, only when one of
 * the methods is called. Total lengths and alignment count active nodes alone, while the tallest
 * and widest searches take in every element they are given. The fitting methods for children set
 * the size first and align afterwards, and both steps measure the children anew.
 */
#include "shell/ui/widgets/manual_content_fitter.h"

#include <algorithm>

#include "engine/ui/layout.h"

namespace Purrlane {

REGISTER_COMPONENT(ManualContentFitter);

Rect BoundsOf(const Node& element) {
    return Layout::BoundsWithin(element, element);
}

namespace {

float TotalLength(const std::vector<Ref<Node>>& elements, int axis, float gap) {
    float total = 0;
    int count = 0;
    for (const Ref<Node>& element : elements) {
        // An inactive element adds neither its length nor a gap.
        if (!element->IsActive()) continue;
        total += BoundsOf(*element).Size()[axis];
        ++count;
    }
    // One gap fewer than there are elements: lengths 10, 20 and 30 with a gap of 5 make 60 + 10 =
    // 70.
    return total + gap * static_cast<float>(count - 1);
}

}  // namespace

void ManualContentFitter::Fields(Archive& archive) {
    archive("horizontalPadding", HorizontalPadding);
    archive("verticalPadding", VerticalPadding);
}

std::vector<Ref<Node>> ManualContentFitter::ActiveChildren() const {
    std::vector<Ref<Node>> active = GetNode().Children();
    std::erase_if(active, [](const Ref<Node>& child) { return !child->IsActive(); });
    return active;
}

void ManualContentFitter::SetWidth(float width) {
    GetNode().SetSize({width, GetNode().Size().y});
}

void ManualContentFitter::SetHeight(float height) {
    GetNode().SetSize({GetNode().Size().x, height});
}

void ManualContentFitter::FitChildrenHorizontal() {
    GetNode().SetSize({CalculateChildrenTotalWidth(), FindTallestChildHeight()});
    AlignChildrenHorizontally();
}

void ManualContentFitter::FitChildrenVertical() {
    GetNode().SetSize({FindWidestChildWidth(), CalculateChildrenTotalHeight()});
    AlignChildrenVertically();
}

void ManualContentFitter::FitVertical(const std::vector<Ref<Node>>& elements) {
    // Changes the height alone, and moves none of the elements.
    SetHeight(CalculateTotalHeight(elements));
}

void ManualContentFitter::ExpandVertical(NodeRef item) {
    const Rect own = BoundsOf(GetNode()), theirs = BoundsOf(*item);
    // Each side counts only where the item reaches past this node's bounds. With own bounds from
    // -50 to 50 and the item's from -70 to 60, up is 10 and down is 20, so the height becomes 130.
    const float up = theirs.Max.y - own.Max.y;
    const float height = up > 0 ? own.Height() + up : own.Height();
    const float down = own.Min.y - theirs.Min.y;
    SetHeight(down > 0 ? height + down : height);
}

void ManualContentFitter::FitSelf() {
    GetNode().SetSize({Layout::PreferredSize(GetNode(), Axis::X), Layout::PreferredSize(GetNode(), Axis::Y)});
}

void ManualContentFitter::FitSelfWidth() {
    SetWidth(Layout::PreferredSize(GetNode(), Axis::X));
}

float ManualContentFitter::CalculateChildrenTotalWidth() const {
    return TotalLength(GetNode().Children(), 0, HorizontalPadding);
}

float ManualContentFitter::CalculateChildrenTotalHeight() const {
    return TotalLength(GetNode().Children(), 1, VerticalPadding);
}

float ManualContentFitter::CalculateTotalHeight(const std::vector<Ref<Node>>& elements) const {
    return TotalLength(elements, 1, VerticalPadding);
}

float ManualContentFitter::FindTallestChildHeight() const {
    return FindTallestHeight(GetNode().Children());
}

float ManualContentFitter::FindWidestChildWidth() const {
    return FindWidestWidth(GetNode().Children());
}

float ManualContentFitter::FindTallestHeight(const std::vector<Ref<Node>>& elements) {
    // Without elements the infinities below would remain and give an infinite result.
    if (elements.empty()) return 0;
    // Spans from the highest top to the lowest bottom, each measured from its element's own
    // origin. Elements reaching from 0 to 10 and from -10 to 0 therefore give 20, not 10.
    float top = -INFINITY, bottom = INFINITY;
    for (const Ref<Node>& element : elements) {
        const Rect bounds = BoundsOf(*element);
        top = std::max(top, bounds.Max.y);
        bottom = std::min(bottom, bounds.Min.y);
    }
    return top - bottom;
}

// The same span as in FindTallestHeight, taken sideways from the leftmost edge to the rightmost.
float ManualContentFitter::FindWidestWidth(const std::vector<Ref<Node>>& elements) {
    if (elements.empty()) return 0;
    float right = -INFINITY, left = INFINITY;
    for (const Ref<Node>& element : elements) {
        const Rect bounds = BoundsOf(*element);
        right = std::max(right, bounds.Max.x);
        left = std::min(left, bounds.Min.x);
    }
    return right - left;
}

void ManualContentFitter::AlignChildrenHorizontally() {
    // Widths 40 and 60 with a gap of 10 total 110, so the row starts at -55; the children go to x
    // -35 and 25, and the row ends at 55.
    float start = -CalculateChildrenTotalWidth() / 2;
    // The total leaves out inactive children, so this walk must too, or the row would no longer be
    // centred.
    for (const Ref<Node>& child : ActiveChildren()) {
        const float width = BoundsOf(*child).Width();
        child->SetAnchoredPosition({start + width / 2, child->AnchoredPosition().y});
        start += width + HorizontalPadding;
    }
}

void ManualContentFitter::AlignChildrenVertically() {
    float y = 0;
    for (const Ref<Node>& child : ActiveChildren()) {
        // Unlike the row, this adds no half size: y goes to the child's anchored position as it
        // stands. Heights 20 and 30 with a padding of 5 put three children at 0, -25 and -60.
        child->SetAnchoredPosition({child->AnchoredPosition().x, y});
        y -= BoundsOf(*child).Height() + VerticalPadding;
    }
}

}  // namespace Purrlane
