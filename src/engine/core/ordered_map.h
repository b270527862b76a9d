/*
 * Keeps key and value pairs in one vector, in the order they were added. Lookups go through the
 * const Find, and the mutable versions cast its result back, which is sound because the map itself
 * is not const there. Adding or erasing can move entries, so pointers, references and iterators
 * must not be kept across either.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that is walked in insertion order. Lookups are linear, and inserting moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // Duplicate keys stay as given: lookups see the first, size counts both and erase removes
    // both.
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry != _entries.end() ? &entry->second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        // The key is copied because the argument may refer to a key inside the map, which erasing
        // can overwrite.
        return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
