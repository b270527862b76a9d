/*
 * Keeps counts, times and texts in observable lists, finding entries by a linear search for the
 * key. Counts change inside their shared pair, so Increment raises the list events itself when no
 * pair enters or leaves. Changing a text raises no list event; only a new key does.
 */
#include "foundation/lib/observable_keyed_lists.h"

namespace Quillmoor {

bool ObservableListItemCount::Increment(const std::string& key, int count) {
    const auto pair = GetPair(key);
    if (!pair) {
        if (count <= 0) return false;
        // The base Add is named because this class's own Add calls Increment and would recurse
        // without end.
        ObservableListKeyInt::Add(std::make_shared<SerializableKeyIntPair>(key, count));
        return true;
    }
    // Widened so that negating the lowest int cannot overflow. With 3 held, -4 is refused, while
    // -3 reaches zero and removes the pair.
    if (count < 0 && pair->V < -std::int64_t{count}) return false;

    pair->V += count;
    if (count >= 0) {
        // Handlers get the pair with its new total, not the amount added. A count of 0 is
        // announced too.
        TriggerOnItemAdded(pair);
    } else if (pair->V == 0) {
        // Remove raises the removal event, so none is raised here.
        Remove(pair);
    } else {
        TriggerOnItemRemoved(pair);
    }
    return true;
}

void ObservableListItemCount::SetValue(const std::string& key, int value) {
    if (const auto pair = GetPair(key)) {
        // Setting 0 keeps the pair in the list, unlike Increment.
        pair->V = value;
    } else {
        // An absent key is added, and announced, only for a value above 0.
        Increment(key, value);
    }
}

void ObservableListItemCount::SetInverse(std::string_view key) {
    // A second call restores the count. While it is negative, Increment refuses to take anything
    // away.
    if (const auto pair = GetPair(key)) pair->V = -pair->V;
}

int ObservableListItemCount::GetCount(std::string_view key) const {
    const auto pair = GetPair(key);
    return pair ? pair->V : 0;
}

void ObservableListKeyTime::Add(const std::string& key, const SerializableDateTime& time) {
    if (!HasKey(key)) Add(std::make_shared<SerializableKeyTimePair>(key, time));
}

SerializableDateTime ObservableListKeyTime::GetValue(std::string_view key) const {
    const auto pair = GetPair(key);
    return pair ? pair->V : SerializableDateTime(DateTime());
}

void ObservableListStringPair::SetValue(const std::string& key, const std::string& value) {
    if (const auto pair = Find(key)) {
        pair->SetValue(value);
    } else {
        Add(std::make_shared<ObservableStringPair>(key, value));
    }
}

std::shared_ptr<ObservableStringPair> ObservableListStringPair::GetKeyValue(const std::string& key,
                                                                            bool createIfMissing) {
    auto pair = Find(key);
    if (!pair && createIfMissing) {
        pair = std::make_shared<ObservableStringPair>(key, "");
        Add(pair);
    }
    return pair;
}

std::optional<std::string> ObservableListStringPair::GetValue(std::string_view key) const {
    const auto pair = Find(key);
    // An absent key gives nullopt, which a present but empty text does not.
    return pair ? std::optional(pair->Value()) : std::nullopt;
}

std::shared_ptr<ObservableStringPair> ObservableListStringPair::Find(std::string_view key) const {
    const auto pair = std::ranges::find(_items, key, &ObservableStringPair::Key);
    return pair != _items.end() ? *pair : nullptr;
}

}  // namespace Quillmoor
