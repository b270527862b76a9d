#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

struct RemoteErrorWithActionEventArgs;
class DeviceManager;
class GlobalSettings;
class LocalizationManager;
class ModalDialogueManager;
class PersistenceManager;
class RemoteErrorHandler;
class WorldManager;

/// The kinds of log line, numbered as they are kept in the error history.
NAMED_ENUM(ErrorLogType, Error, Assert, Warning, Log, Exception);

/// One error that ended a run.
struct ErrorHolder {
    std::string StackTrace;
    std::string Condition;
    ErrorLogType TypeOfError = ErrorLogType::Error;

    void Fields(Archive& archive);
};

/// Every error that has ended a run on this device, oldest first, in "ErrorInstance.json". It is never trimmed.
class ErrorInstance {
public:
    static constexpr const char* SAVE_FILE_NAME = "ErrorInstance.json";

    void Fields(Archive& archive);
    /// Each logs what went wrong and answers false.
    bool SaveState();
    bool LoadState();

    void AddErrorLog(ErrorHolder error) { Errors.push_back(std::move(error)); }
    std::optional<ErrorHolder> GetErrorForIndex(int index) const;
    std::optional<ErrorHolder> GetLatestError() const;

    std::vector<ErrorHolder> Errors;
};

/// The last lines of the log, which travel with a crash report.
class LogHandlerManager : public Object {
public:
    static constexpr std::size_t MaxQueueLength = 100;

    void HandleLog(const LogLine& line);
    /// Oldest first, each ending in a newline.
    std::string GetLogs() const;

protected:
    void OnInjected() override;

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _logQueue;
    std::optional<LogListener> _listener;
};

/// In the café an error is the end of the run: it is kept in the history, saving stops, the player is told, a crash
/// report goes to the server with the world and the last lines of the log, and closing the alert starts the game
/// afresh from its first scene. It also shows the remote-error handler's dialogues in the café, and the developer's
/// viewer of past errors.
class ErrorHandlerManager : public Component {
public:
    /// An engine complaint that says nothing about the game.
    static constexpr const char* IgnoredProfilerError =
        "Non matching Profiler.EndSample (BeginSample and EndSample count must match): ProfileBlock.Dispose()";

    bool LoadState();
    bool SaveState();
    void DisplayLatestError();
    void DisplayError(bool next);
    /// The part of a trace that names where it happened.
    static std::string FirstLineOf(const std::string& stackTrace);

    int errorToDisplayCount = -1;

protected:
    void OnInjected() override;

private:
    struct Captured {
        std::string Condition;
        std::string StackTrace;
        ErrorLogType Type;
    };

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    /// On whichever thread logged: it only keeps the error for the next frame.
    void Capture(const LogLine& line);
    void Handle(const Captured& error);
    void SendCrashReport(const Captured& error);
    void RestartGame();
    void ShowRemoteError(const RemoteErrorWithActionEventArgs& error);

    Inject<ModalDialogueManager> _modalManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<WorldManager> _worldManager;
    Inject<PersistenceManager> _persistenceManager;
    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<LogHandlerManager> _logHandlerManager;
    Inject<RemoteErrorHandler> _remoteErrorHandler;
    Inject<DeviceManager> _deviceManager;
    Inject<LocalizationManager> _localizationManager;
    ErrorInstance _errorInstance;
    std::mutex _capturedMutex;
    std::vector<Captured> _captured;
    std::optional<LogListener> _listener;
};

}  // namespace Purrlane
