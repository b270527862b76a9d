#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/format.h"

namespace Engine {

NAMED_ENUM(LogType, Log, Warning, Error, Exception);

struct LogLine {
    LogType Type = LogType::Log;
    std::string Text;
    /// For an error or exception, the calls that led to it, one a line.
    std::string Trace;

    bool IsError() const { return Type >= LogType::Error; }
};

/// Hears every line for as long as it exists, on whichever thread wrote the line. It must not log.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    const std::function<void(const LogLine&)> Handler;
};

/// The log, for any thread. In the café an error or exception ends the run, so expected trouble is `Info` or `Warning`.
/// With arguments the text is a format (see `Format`); alone it is taken as it stands.
namespace Log {

void Write(LogType type, std::string_view text);
/// Lines from this level on are also printed to standard error; none when empty. The default is `Warning`.
void PrintFrom(std::optional<LogType> level);

template <class... Args>
void Write(LogType type, std::string_view format, const FormatArgument& first, const Args&... rest) {
    Write(type, FormatList(format, std::array<FormatArgument, sizeof...(Args) + 1>{first, FormatArgument(rest)...}));
}
template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(LogType::Log, text, args...);
}
template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(LogType::Warning, text, args...);
}
template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(LogType::Error, text, args...);
}
inline void Exception(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

}  // namespace Log

/// How the engine calls game code: what it throws is logged and goes no further. False when it threw.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace Engine
