#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "foundation/lib/serializable_date_time.h"

namespace Quillmoor {

/// A text key and its value, saved as `{"K": ..., "V": ...}`.
template <class T>
struct SerializableKeyValuePair {
    std::string K;
    T V{};

    std::string ToString() const { return Format("K:{0},V:{1}", K, V); }

    void Fields(Archive& archive) {
        archive("K", K);
        archive("V", V);
    }
};

using SerializableKeyIntPair = SerializableKeyValuePair<int>;
using SerializableKeyStringPair = SerializableKeyValuePair<std::string>;
using SerializableKeyTimePair = SerializableKeyValuePair<SerializableDateTime>;

/// The first pair with the key, or null.
template <class Pair>
std::shared_ptr<Pair> FindPair(const std::vector<std::shared_ptr<Pair>>& pairs, std::string_view key) {
    const auto pair = std::ranges::find(pairs, key, &Pair::K);
    return pair != pairs.end() ? *pair : nullptr;
}

}  // namespace Quillmoor
