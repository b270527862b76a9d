/*
 * Wraps a vector and raises an event with the item each time one is added or removed through its
 * methods. Single changes are made first and announced after, so handlers see the new list; Clear
 * announces first. Derived lists use the protected vector and the public triggers to announce
 * changes of their own.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// A saved list that announces what is added and removed.
template <class T>
class ObservableList {
public:
    using OnItemChangedHandler = Event<T>;

    virtual ~ObservableList() = default;

    virtual int Count() const { return static_cast<int>(_items.size()); }
    virtual void Add(T item) {
        _items.push_back(item);
        // Raises the parameter, not the stored element, so a handler that changes the list cannot
        // invalidate it.
        TriggerOnItemAdded(item);
    }
    virtual void Insert(int index, T item) {
        // An index equal to the size is allowed and appends.
        if (index < 0 || index > std::ssize(_items)) throw std::out_of_range("The index is outside the list");
        _items.insert(_items.begin() + index, item);
        TriggerOnItemAdded(item);
    }

    /// Replacing an item this way is not announced.
    T& operator[](int index) { return _items.at(index); }
    const T& operator[](int index) const { return _items.at(index); }
    /// -1 when the item is absent.
    int IndexOf(const T& item) const {
        // Compares with ==, which for shared pointers means the same object, not equal contents.
        const auto found = std::ranges::find(_items, item);
        return found != _items.end() ? static_cast<int>(found - _items.begin()) : -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool Any() const { return Count() > 0; }
    bool IsReadOnly() const { return false; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// Does nothing past the end.
    void RemoveAt(int index) {
        // A negative index passes this test and makes at() throw.
        if (index >= Count()) return;
        // Copied because the element is gone by the time handlers hear of it.
        const T item = _items.at(index);
        _items.erase(_items.begin() + index);
        TriggerOnItemRemoved(item);
    }
    bool Remove(const T& item) {
        // Takes out only the first of several equal items.
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    /// Announces every item while all are still in the list.
    void Clear() {
        // Walks a copy, so handlers may change the list meanwhile; whatever it holds afterwards is
        // cleared.
        for (const T& item : std::vector(_items)) TriggerOnItemRemoved(item);
        _items.clear();
    }

    // Can be called without a change to the list, as when an item has changed inside.
    void TriggerOnItemAdded(const T& item) const { OnItemAdded.Raise(item); }
    void TriggerOnItemRemoved(const T& item) const { OnItemRemoved.Raise(item); }

    // Only the items are archived, not the event handlers.
    void Fields(Archive& archive) { archive("_items", _items); }

    OnItemChangedHandler OnItemAdded;
    OnItemChangedHandler OnItemRemoved;

protected:
    std::vector<T> _items;
};

using ObservableListString = ObservableList<std::string>;

}  // namespace Quillmoor
