#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Shared records, as the saved world holds them and hands them out.
template <class T>
using InstanceList = std::vector<std::shared_ptr<T>>;

/// The saved list of one kind of `ItemInstance`, in insertion order. A record is in the list only as that very object:
/// baskets, sessions and timed offers have no ids to go by.
template <class T>
struct ItemInstanceProvider {
    InstanceList<T> Items;

    std::shared_ptr<T> AddInstance(std::shared_ptr<T> instance) {
        if (std::ranges::find(Items, instance) == Items.end()) Items.push_back(instance);
        return instance;
    }
    std::shared_ptr<T> RemoveInstance(std::shared_ptr<T> instance) {
        if (const auto found = std::ranges::find(Items, instance); found != Items.end()) Items.erase(found);
        return instance;
    }
    std::shared_ptr<T> RemoveInstanceForUniqueID(std::string_view id) { return RemoveInstance(GetByUniqueID(id)); }

    /// The first record whose field has that value, or null.
    template <class Field>
    std::shared_ptr<T> GetBy(Field field, std::string_view value) const {
        const auto found = std::ranges::find(Items, value, field);
        return found != Items.end() ? *found : nullptr;
    }
    std::shared_ptr<T> GetByUniqueID(std::string_view id) const { return GetBy(&T::InstanceID, id); }
    std::shared_ptr<T> GetByItemID(std::string_view id) const { return GetBy(&T::ItemID, id); }
    bool ContainsItemWithID(std::string_view id) const { return GetByItemID(id) != nullptr; }

    std::vector<std::string> GetAllUniqueIDs() const {
        std::vector<std::string> ids;
        for (const auto& instance : Items) ids.push_back(instance->InstanceID);
        return ids;
    }
    std::string GetRandomUniqueID() const {
        if (Items.empty()) {
            Log::Error("No item instances in DB");
            return {};
        }
        return Items[Random::Range(0, static_cast<int>(Items.size()))]->InstanceID;
    }

    void Fields(Archive& archive) { archive("Items", Items); }
};

}  // namespace Purrlane
