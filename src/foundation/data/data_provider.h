#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/core/random.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

/// One table: its rows, in the order of its file.
template <class T>
class DataProvider {
public:
    void SetItems(Rows<T> items) { Items = std::move(items); }

    /// The first row with that id, if there is one.
    std::shared_ptr<T> GetByID(std::string_view id) const {
        for (const auto& row : Items) {
            if (row->ID == id) return row;
        }
        return nullptr;
    }
    bool ContainsID(std::string_view id) const { return GetByID(id) != nullptr; }

    std::vector<std::string> GetAllItemIDs() const {
        std::vector<std::string> ids;
        for (const auto& row : Items) ids.push_back(row->ID);
        return ids;
    }

    /// Both are empty for an empty table.
    std::shared_ptr<T> GetRandomItem() const {
        if (Items.empty()) return nullptr;
        return Items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Items.size())))];
    }
    std::string GetRandomItemID() const {
        const auto row = GetRandomItem();
        return row ? row->ID : std::string();
    }

    Rows<T> Items;
};

}  // namespace Purrlane
