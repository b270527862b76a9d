#pragma once

#include <compare>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace Engine {

/// What is drawn in front, and touched first: the later layer, and within a layer the higher order.
struct SortKey {
    int Layer = 0;
    int Order = 0;

    /// By the layer's name in the theme's "sortingLayers"; "Default" is 0. Throws `JsonError` for an unknown one.
    static int LayerOf(std::string_view name);
    auto operator<=>(const SortKey&) const = default;
};

/// A component with a place in the one sort. Until it is given a layer or an order (`layer` and `order` in a scene
/// file) it has those of the canvas above it, if any, and equals come in the order of the tree.
class Sorted : public Component {
public:
    void Fields(Archive& archive) override;

    const std::string& SortingLayer() const { return _layerName; }
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }
    bool HasOwnSorting() const { return _layer || _order; }
    void ClearSorting();
    SortKey KeyWithin(SortKey inherited) const {
        return {_layer.value_or(inherited.Layer), _order.value_or(_layer ? 0 : inherited.Order)};
    }

private:
    std::string _layerName = "Default";
    std::optional<int> _layer;
    std::optional<int> _order;
};

}  // namespace Engine
