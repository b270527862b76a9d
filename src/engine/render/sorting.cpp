/*
 * Turns layer names into numbers by the theme's list, and keeps a component's own layer and order
 * distinct from inherited ones.
 */
#include "engine/render/sorting.h"

#include "engine/core/assets.h"
#include "engine/core/format.h"

namespace Engine {

REGISTER_TYPE(Sorted);

int SortKey::LayerOf(std::string_view name) {
    const Json::Array& layers = Assets::Theme()["sortingLayers"].AsArray();
    const auto find = [&](std::string_view wanted) {
        const auto layer = std::ranges::find(layers, wanted, &Json::AsString);
        if (layer == layers.end()) throw JsonError(Format("there is no sorting layer \"{0}\"", wanted));
        return layer;
    };
    // Counted from "Default": in Back, Default, Front, Back is -1 and Front is 1.
    return static_cast<int>(find(name) - find("Default"));
}

void Sorted::Fields(Archive& archive) {
    std::string layer = _layer ? _layerName : "";
    archive("layer", layer);
    if (!layer.empty()) SetSortingLayer(layer);
    // An unset order is not written, so it stays inherited; a set 0 is.
    if (archive.IsReading() || _order) archive("order", _order);
}

void Sorted::SetSortingLayer(std::string_view name) {
    _layer = SortKey::LayerOf(name);
    _layerName = name;
}

void Sorted::ClearSorting() {
    _layerName = "Default";
    _layer = _order = std::nullopt;
}

}  // namespace Engine
