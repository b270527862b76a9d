#pragma once

#include <ranges>

#include "foundation/lib/serializable_key_value_pair.h"

namespace Quillmoor {

/// A dictionary with text keys that is saved as a list of pairs, in insertion order. Where a key occurs twice, the
/// first pair counts. A copy shares its pairs with the original; `Clone` does not.
template <class T, class TKeyValue = SerializableKeyValuePair<T>>
class SerializableDictionary {
public:
    SerializableDictionary() = default;
    template <std::ranges::range Map>
        requires requires(std::ranges::range_value_t<Map> entry) { entry.second; }
    explicit SerializableDictionary(const Map& map) {
        for (const auto& [key, value] : map) AddKeyValue(key, value);
    }

    /// The default value when the key is absent.
    T GetValue(std::string_view key) const {
        const auto pair = FindPair(_dict, key);
        return pair ? pair->V : T{};
    }
    void SetValue(const std::string& key, T value) {
        if (const auto pair = FindPair(_dict, key)) {
            pair->V = std::move(value);
        } else {
            AddKeyValue(key, std::move(value));
        }
    }
    /// Appends without looking for the key.
    void AddKeyValue(std::string key, T value) {
        _dict.push_back(std::make_shared<TKeyValue>(TKeyValue{std::move(key), std::move(value)}));
    }
    void RemoveKey(std::string_view key) {
        const auto pair = std::ranges::find(_dict, key, &TKeyValue::K);
        if (pair != _dict.end()) _dict.erase(pair);
    }
    bool ContainsKey(std::string_view key) const { return FindPair(_dict, key) != nullptr; }
    int Count() const { return static_cast<int>(_dict.size()); }
    /// The key at that position.
    const std::string& GetItem(int index) const { return _dict.at(index)->K; }
    void Clear() { _dict.clear(); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    SerializableDictionary Clone() const {
        SerializableDictionary clone;
        for (const auto& pair : _dict) clone.AddKeyValue(pair->K, pair->V);
        return clone;
    }

    void LoadJson(std::string_view text) { FromJsonText(text, *this); }
    void Fields(Archive& archive) { archive("_dict", _dict); }

private:
    std::vector<std::shared_ptr<TKeyValue>> _dict;
};

using SerializableIntDictionary = SerializableDictionary<int>;
using SerializableStringDictionary = SerializableDictionary<std::string>;

}  // namespace Quillmoor
