#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// A heap that gives its smallest element first. `Peek` and `Dequeue` throw when it is empty.
template <class T>
class PriorityQueue {
public:
    void Enqueue(T item) {
        data.push_back(std::move(item));
        std::ranges::push_heap(data, IsLater);
    }

    T Dequeue() {
        T smallest = Peek();
        data.front() = data.back();
        data.pop_back();
        // Not `std::pop_heap`, which leaves the order of equal elements to the standard library at hand.
        for (std::size_t parent = 0, child = 1; child < data.size(); parent = child, child = 2 * child + 1) {
            if (child + 1 < data.size() && data[child + 1] < data[child]) ++child;
            if (!(data[child] < data[parent])) break;
            std::swap(data[parent], data[child]);
        }
        return smallest;
    }

    const T& Peek() const { return data.at(0); }
    int Count() const { return static_cast<int>(data.size()); }
    bool IsConsistent() const { return std::ranges::is_heap(data, IsLater); }

    std::string ToString() const {
        std::string text;
        for (const T& item : data) text += Format("{0} ", item);
        return text + Format("count = {0}", Count());
    }

private:
    static bool IsLater(const T& one, const T& other) { return other < one; }

    std::vector<T> data;
};

}  // namespace Quillmoor
