#pragma once

#include <memory>
#include <optional>

#include "foundation/lib/observable_list.h"
#include "foundation/lib/observable_object.h"
#include "foundation/lib/serializable_key_value_pair.h"

namespace Quillmoor {

/// An observable list of pairs, looked up by the first pair with a key.
template <class Pair>
class ObservableKeyedList : public ObservableList<std::shared_ptr<Pair>> {
public:
    std::shared_ptr<Pair> GetPair(std::string_view key) const { return FindPair(this->_items, key); }
    bool HasKey(std::string_view key) const { return GetPair(key) != nullptr; }
    void RemoveByKey(std::string_view key) { this->Remove(GetPair(key)); }
};

using ObservableListKeyInt = ObservableKeyedList<SerializableKeyIntPair>;

/// A count per key. A count that rises is announced as added and one that falls as removed; at zero its pair leaves.
class ObservableListItemCount : public ObservableListKeyInt {
public:
    /// False, with no change, when there is not enough to take away.
    bool Increment(const std::string& key, int count);
    void Add(std::shared_ptr<SerializableKeyIntPair> pair) override { Increment(pair->K, pair->V); }
    /// These two change a present count silently.
    void SetValue(const std::string& key, int value);
    void SetInverse(std::string_view key);

    int GetCount(std::string_view key) const;
    bool ContainKey(std::string_view key) const { return HasKey(key); }
    /// The number of keys, not the sum of their counts.
    int TotalItemCount() const { return Count(); }
};

/// The time at which each key was first added.
class ObservableListKeyTime : public ObservableKeyedList<SerializableKeyTimePair> {
public:
    using ObservableKeyedList::Add;
    void Add(const std::string& key, const SerializableDateTime& time);
    /// The zero date when the key is absent.
    SerializableDateTime GetValue(std::string_view key) const;
};

/// A text per key, each of which announces its own changes.
class ObservableListStringPair : public ObservableList<std::shared_ptr<ObservableStringPair>> {
public:
    void SetValue(const std::string& key, const std::string& value);
    std::shared_ptr<ObservableStringPair> GetKeyValue(const std::string& key, bool createIfMissing);
    std::optional<std::string> GetValue(std::string_view key) const;

private:
    std::shared_ptr<ObservableStringPair> Find(std::string_view key) const;
};

}  // namespace Quillmoor
