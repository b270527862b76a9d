/*
 * Presents a shared vector of one record type as a list of another, without copying the vector.
 * Reads cast towards TTo and writes cast back towards TFrom, both at run time. The vector stays
 * shared, so a change made through the view shows for its other holders and the reverse. Iterators
 * wrap those of the vector, so adding or removing items can invalidate them.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Walks records of `TFrom` as records of `TTo`. Reading one that is no `TTo` throws `std::bad_cast`; null stays null.
template <class TTo, class TFrom>
struct CastedEnumerator {
    using value_type = std::shared_ptr<TTo>;
    using difference_type = std::ptrdiff_t;

    static value_type Cast(const std::shared_ptr<TFrom>& item) {
        auto casted = std::dynamic_pointer_cast<TTo>(item);
        // The cast gives null both for a null record and for one of the wrong type; testing the
        // item tells the two apart.
        if (item && !casted) throw std::bad_cast();
        return casted;
    }

    // Each record is cast when it is read, so a walk throws at the first wrong one, after those
    // before it have been handed out.
    value_type operator*() const { return Cast(*BaseEnumerator); }
    CastedEnumerator& operator++() {
        ++BaseEnumerator;
        return *this;
    }
    CastedEnumerator operator++(int) { return {BaseEnumerator++}; }
    bool operator==(const CastedEnumerator&) const = default;

    typename std::vector<std::shared_ptr<TFrom>>::const_iterator BaseEnumerator;
};

/// A view of a list of `TFrom` as a list of `TTo`. A record that is no `TFrom` reaches the base list as null.
template <class TTo, class TFrom>
class CastedList {
public:
    using Item = std::shared_ptr<TTo>;
    using Enumerator = CastedEnumerator<TTo, TFrom>;
    using List = std::vector<std::shared_ptr<TFrom>>;

    explicit CastedList(std::shared_ptr<List> baseList) : BaseList(std::move(baseList)) {}

    Item operator[](int index) const { return Enumerator::Cast(BaseList->at(index)); }
    /// -1 when the item is absent.
    int IndexOf(const Item& item) const {
        // Pointers are compared, not contents: a separate record with equal values is not found.
        const auto found = std::ranges::find(*BaseList, ToBase(item));
        return found != BaseList->end() ? static_cast<int>(found - BaseList->begin()) : -1;
    }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }
    int Count() const { return static_cast<int>(BaseList->size()); }
    bool IsReadOnly() const { return false; }
    Enumerator begin() const { return {BaseList->cbegin()}; }
    Enumerator end() const { return {BaseList->cend()}; }
    void CopyTo(std::span<Item> array, int index) const {
        // The last start that fits is the difference of the sizes: 5 places and 3 items allow 0 to
        // 2. With 2 places the limit is -1, so any index throws before something is written.
        CheckIndex(index, static_cast<int>(array.size()) - Count());
        std::ranges::copy(*this, array.begin() + index);
    }

    void Set(int index, const Item& item) { BaseList->at(index) = ToBase(item); }
    void Add(const Item& item) { BaseList->push_back(ToBase(item)); }
    void Insert(int index, const Item& item) {
        // An index equal to the count is allowed and appends, whereas RemoveAt stops one earlier:
        // with 3 items, 3 is valid here but not there. The vector's own insert and erase do not
        // check.
        CheckIndex(index, Count());
        BaseList->insert(BaseList->begin() + index, ToBase(item));
    }
    void RemoveAt(int index) {
        CheckIndex(index, Count() - 1);
        BaseList->erase(BaseList->begin() + index);
    }
    // Removes the first match only; later entries for the same record stay.
    bool Remove(const Item& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() { BaseList->clear(); }

    // The pointer is fixed for the view's lifetime, but the vector behind it can change, even
    // through a const view's BaseList.
    const std::shared_ptr<List> BaseList;

private:
    static std::shared_ptr<TFrom> ToBase(const Item& item) { return std::dynamic_pointer_cast<TFrom>(item); }
    static void CheckIndex(int index, int last) {
        if (index < 0 || index > last) throw std::out_of_range("The index is outside the list");
    }
};

}  // namespace Quillmoor
