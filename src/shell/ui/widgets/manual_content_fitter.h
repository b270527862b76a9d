#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The box around a node and all below it, in the node's own units.
Rect BoundsOf(const Node& element);

/// Sizes its node to its children and lines them up in a row or a column, when its owner asks: after a price label's
/// text or icon has changed, say.
class ManualContentFitter : public Component {
public:
    void Fields(Archive& archive) override;

    void FitChildrenHorizontal();
    void FitChildrenVertical();
    void FitVertical(const std::vector<Ref<Node>>& elements);
    /// Grows the height so that the item fits within it, above and below.
    void ExpandVertical(NodeRef item);
    /// The preferred size that the layout gives the node.
    void FitSelf();
    void FitSelfWidth();

    float CalculateChildrenTotalWidth() const;
    float CalculateChildrenTotalHeight() const;
    float CalculateTotalHeight(const std::vector<Ref<Node>>& elements) const;
    /// Over all direct children, inactive ones too.
    float FindTallestChildHeight() const;
    float FindWidestChildWidth() const;
    static float FindTallestHeight(const std::vector<Ref<Node>>& elements);
    static float FindWidestWidth(const std::vector<Ref<Node>>& elements);

    /// One run centred on x 0, one gap between neighbours.
    void AlignChildrenHorizontally();
    /// A column hanging down from y 0.
    void AlignChildrenVertically();

    float HorizontalPadding = 0;
    float VerticalPadding = 0;

private:
    std::vector<Ref<Node>> ActiveChildren() const;
    void SetWidth(float width);
    void SetHeight(float height);
};

}  // namespace Purrlane
