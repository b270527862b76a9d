#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/lib/casted_list.h"

namespace Quillmoor {

/// Picking from lists and other ranges. Where there is nothing to pick, the answer is the element type's default.
namespace ListExtensions {

template <std::ranges::range Range>
bool IsNullOrEmpty(Range&& items) {
    return std::ranges::begin(items) == std::ranges::end(items);
}
/// For a pointer or an optional.
template <class Holder>
    requires(!std::ranges::range<Holder>)
bool IsNullOrEmpty(const Holder& items) {
    return !items || IsNullOrEmpty(*items);
}

template <class T>
T Pop(std::vector<T>& list, std::size_t index) {
    T item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

template <class T, class Predicate>
T PopFirstOrDefault(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != list.end() ? Pop(list, found - list.begin()) : T{};
}

template <class T>
T PopRandom(std::vector<T>& list) {
    return list.empty() ? T{} : Pop(list, Random::Range(0, static_cast<int>(list.size())));
}

template <std::ranges::forward_range Range>
std::ranges::range_value_t<Range> RandomItem(Range&& items) {
    const auto count = static_cast<int>(std::ranges::distance(items));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(items), Random::Range(0, count));
}

/// A shuffled copy. Each place is exchanged with any other, so some orders are a little likelier than the rest.
template <class T>
std::vector<T> Shuffle(std::vector<T> deckList) {
    const auto count = static_cast<int>(deckList.size());
    for (int i = 0; i < count; ++i) std::swap(deckList[i], deckList[Random::Range(0, count)]);
    return deckList;
}

/// Elements from different places, each drawn when the walk first reaches it. Asking for all gives them in order.
template <std::ranges::input_range Range>
auto UniqueRandomItems(Range&& items, int count) {
    std::vector<std::ranges::range_value_t<Range>> list;
    std::ranges::copy(items, std::back_inserter(list));
    const auto size = static_cast<int>(list.size());
    auto itemAt = [list = std::move(list), drawn = std::make_shared<std::vector<int>>(), size, count](int turn) {
        if (count >= size) return list[turn];
        while (std::ssize(*drawn) <= turn) {
            const int index = Random::Range(0, size);
            if (std::ranges::find(*drawn, index) == drawn->end()) drawn->push_back(index);
        }
        return list[(*drawn)[turn]];
    };
    return std::views::iota(0, std::clamp(count, 0, size)) | std::views::transform(std::move(itemAt));
}

template <std::ranges::input_range Range>
std::string ToString(Range&& collection, std::string_view separator) {
    std::vector<std::string> texts;
    for (const auto& item : collection) texts.push_back(Engine::ToString(item));
    return Strings::Join(texts, separator);
}

/// A live view of the list.
template <class TTo, class TFrom>
CastedList<TTo, TFrom> CastList(std::shared_ptr<std::vector<std::shared_ptr<TFrom>>> list) {
    return CastedList<TTo, TFrom>(std::move(list));
}

}  // namespace ListExtensions

namespace IEnumerableExt {
template <class T>
auto Yield(T item) {
    return std::views::single(std::move(item));
}
}  // namespace IEnumerableExt

namespace HashsetExtensions {
template <class Set, std::ranges::input_range Range>
void AddRange(Set& set, Range&& items) {
    std::ranges::copy(items, std::inserter(set, set.end()));
}
}  // namespace HashsetExtensions

namespace NullExtensions {
/// Also true for a `Ref` whose target has been destroyed.
template <class Handle>
bool IsUNull(const Handle& obj) {
    return obj == nullptr;
}
}  // namespace NullExtensions

}  // namespace Quillmoor
