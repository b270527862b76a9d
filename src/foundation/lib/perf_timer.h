/*
 * Measures the time from an object's construction to Dispose or its destructor, whichever comes
 * first, and logs it once.
 */
#pragma once

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Logs how long its scope took.
class PerfTimer {
public:
    explicit PerfTimer(std::string text) : m_Text(std::move(text)) {}
    // A copy would hold the same start time and log a second result.
    PerfTimer(const PerfTimer&) = delete;
    PerfTimer& operator=(const PerfTimer&) = delete;
    ~PerfTimer() { Dispose(); }

    /// Ends the measurement early.
    void Dispose() {
        if (!m_Stopwatch) return;
        // Whole milliseconds, rounded down: 1.9 ms counts as 1.
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Clock::now() - *m_Stopwatch);
        // An empty stopwatch marks the timer as finished, so the destructor stays silent after an
        // early Dispose.
        m_Stopwatch.reset();
        Log::Info("<color=red>Profiled {0}: {1:0.00}ms</color>", m_Text, elapsed.count());
    }

private:
    using Clock = std::chrono::steady_clock;

    std::string m_Text;
    std::optional<Clock::time_point> m_Stopwatch = Clock::now();
};

}  // namespace Quillmoor
