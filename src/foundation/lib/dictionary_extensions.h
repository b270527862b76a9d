#pragma once

#include <vector>

#include "foundation/lib/prelude.h"

/// Small operations on the standard maps and on `OrderedMap`.
namespace Quillmoor::DictionaryExtensions {

template <class Map, class Keys>
void RemoveKeys(Map& map, const Keys& keys) {
    for (const auto& key : keys) map.erase(key);
}

/// The test takes an entry, and sees the map as it was before any removal.
template <class Map, class Test>
void RemoveWhere(Map& map, Test test) {
    std::vector<std::remove_const_t<decltype(map.begin()->first)>> keys;
    for (const auto& entry : map) {
        if (test(entry)) keys.push_back(entry.first);
    }
    RemoveKeys(map, keys);
}

template <class Map, class Key>
auto& GetOrCreate(Map& map, const Key& key) {
    return map[key];
}

}  // namespace Quillmoor::DictionaryExtensions
