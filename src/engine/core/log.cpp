/*
 * Builds a line from each log call, adds a call trace to errors, prints it if its level qualifies
 * and passes it to the registered listeners. One shared state holds the listeners and the print
 * level. Its mutex is held through printing and handlers, so threads deliver their lines one at a
 * time.
 */
#include "engine/core/log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::recursive_mutex Mutex;
    std::vector<const LogListener*> Listeners;
    std::optional<LogType> PrintLevel = LogType::Warning;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string CurrentTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Skips the two innermost frames, which are the logging code itself unless inlined. When the
    // names could not be allocated, the trace stays empty.
    for (int i = 2; names && i < count; ++i) {
        const std::string_view name = names[i];
        // Without the folder, which would give away the player's name in a crash report.
        trace.append(name.substr(name.rfind('/') + 1)).append("\n");
    }
    return trace;
}

}  // namespace

LogListener::LogListener(std::function<void(const LogLine&)> handler) : Handler(std::move(handler)) {
    const std::lock_guard lock(State().Mutex);
    State().Listeners.push_back(this);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().Mutex);
    std::erase(State().Listeners, this);
}

void Log::Write(LogType type, std::string_view text) {
    LogLine line{type, std::string(text)};
    if (line.IsError()) line.Trace = CurrentTrace();

    LogState& state = State();
    const std::lock_guard lock(state.Mutex);
    if (state.PrintLevel && type >= *state.PrintLevel) {
        std::fprintf(stderr, "[%s] %s\n", EnumName(type).c_str(), line.Text.c_str());
    }
    // Handlers must not create or destroy listeners: the recursive mutex would let them in, and
    // this vector would change mid-loop.
    for (const LogListener* listener : state.Listeners) listener->Handler(line);
}

void Log::PrintFrom(std::optional<LogType> level) {
    const std::lock_guard lock(State().Mutex);
    State().PrintLevel = level;
}

}  // namespace Engine
