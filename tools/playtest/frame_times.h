#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Purrlane {

/// Frame times kept in a fixed room: a count for each microsecond up to 50 ms, and the few slower frames one by one.
/// A list of every frame would grow by megabytes an hour, and show in `stats` as the game's own growth.
class FrameTimes {
public:
    void Add(double milliseconds) {
        ++_count;
        _total += milliseconds;
        _slowest = std::max(_slowest, milliseconds);
        const auto bucket = static_cast<std::size_t>(std::max(milliseconds, 0.0) * BucketsPerMillisecond);
        bucket < _buckets.size() ? void(++_buckets[bucket]) : _slow.push_back(milliseconds);
    }

    std::size_t Count() const { return _count; }
    double Total() const { return _total; }
    double Mean() const { return _count ? _total / static_cast<double>(_count) : 0; }
    double Slowest() const { return _slowest; }

    /// The frame at this percent of the frames, slowest last, to the microsecond: the median is 50.
    double Percentile(std::size_t percent) const {
        if (_count == 0) return 0;
        const std::size_t rank = std::min(_count - 1, _count * percent / 100);
        std::size_t below = 0;
        for (std::size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
            below += _buckets[bucket];
            if (below > rank) return std::min(_slowest, static_cast<double>(bucket + 1) / BucketsPerMillisecond);
        }
        std::vector<double> slow = _slow;
        std::ranges::sort(slow);
        return slow[rank - below];
    }

private:
    static constexpr double BucketsPerMillisecond = 1000;
    static constexpr std::size_t Buckets = 50'000;

    std::vector<std::uint32_t> _buckets = std::vector<std::uint32_t>(Buckets);
    std::vector<double> _slow;
    std::size_t _count = 0;
    double _total = 0;
    double _slowest = 0;
};

}  // namespace Purrlane
