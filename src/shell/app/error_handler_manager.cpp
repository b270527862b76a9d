/*
 * Turns error lines from the log into a kept history, an alert and a crash report. A listener may
 * be called on whichever thread logged, so it only queues the error under a lock; the next
 * `Update` takes the queue and does the rest. Closing the alert restarts the project. A second
 * listener keeps the recent log lines that the report carries. The viewer at the end pages through
 * the same history that the handling appends to and saves.
 */
#include "shell/app/error_handler_manager.h"

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "engine/scene/scene.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/client/platform_server.h"
#include "shell/app/device_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(ErrorHandlerManager);

namespace {

constexpr const char* ErrorOccuredKey = "ErrorOccured";
constexpr const char* ViewerTitle = "Error Log";
constexpr const char* NoErrorData = "No error data available";

std::filesystem::path ErrorPath() {
    return Host::Current().DataFolder / ErrorInstance::SAVE_FILE_NAME;
}

std::string Describe(const ErrorHolder& error) {
    return error.Condition + ": trace: " + error.StackTrace;
}

}  // namespace

void ErrorHolder::Fields(Archive& archive) {
    // These names are the keys in the saved file, so renaming one would stop older histories from
    // being read back in full.
    archive("StackTrace", StackTrace);
    archive("Condition", Condition);
    archive("TypeOfError", TypeOfError);
}

void ErrorInstance::Fields(Archive& archive) {
    archive("Errors", Errors);
}

bool ErrorInstance::SaveState() {
    try {
        Files::Write(ErrorPath(), ToJson(*this).ToPrettyString());
        Log::Info("Saved state to {0}", ErrorPath().string());
        return true;
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        return false;
    }
}

// A missing file is the normal first run, not an exception, but it still answers false. A file
// that cannot be parsed ends in the catch, so a damaged history cannot stop the game from
// starting.
bool ErrorInstance::LoadState() {
    try {
        const auto text = Files::Read(ErrorPath());
        if (!text) {
            Log::Info("{0} data file doesn't exist: {1}", SAVE_FILE_NAME, ErrorPath().string());
            return false;
        }
        FromJsonText(*text, *this);
        return true;
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
        return false;
    }
}

std::optional<ErrorHolder> ErrorInstance::GetErrorForIndex(int index) const {
    // `std::ssize` is signed, so the comparison with an int holds. With an empty history no index
    // passes.
    if (index < 0 || index >= std::ssize(Errors)) return std::nullopt;
    return Errors[index];
}

std::optional<ErrorHolder> ErrorInstance::GetLatestError() const {
    if (Errors.empty()) return std::nullopt;
    return Errors.back();
}

void LogHandlerManager::OnInjected() {
    _listener.emplace([this](const LogLine& line) { HandleLog(line); });
}

void LogHandlerManager::HandleLog(const LogLine& line) {
    // Lines can arrive from several threads while `GetLogs` is reading, so both take the lock.
    const std::lock_guard lock(_mutex);
    _logQueue.push_back(line.Text);
    // The new line goes in first: the 101st brings the size to 101, then the oldest leaves and 100
    // remain.
    if (_logQueue.size() > MaxQueueLength) _logQueue.pop_front();
}

std::string LogHandlerManager::GetLogs() const {
    const std::lock_guard lock(_mutex);
    std::string logs;
    for (const std::string& text : _logQueue) logs += text + "\n";
    return logs;
}

void ErrorHandlerManager::OnInjected() {
    _remoteErrorHandler->OnErrorWithAction.Subscribe(this, &ErrorHandlerManager::ShowRemoteError);
    LoadState();
    errorToDisplayCount = -1;
}

void ErrorHandlerManager::OnEnable() {
    // Enabling can happen more than once; a second listener would queue each error twice.
    if (!_listener) _listener.emplace([this](const LogLine& line) { Capture(line); });
}

void ErrorHandlerManager::OnDestroy() {
    _listener.reset();
}

bool ErrorHandlerManager::LoadState() {
    return _errorInstance.LoadState();
}

bool ErrorHandlerManager::SaveState() {
    return _errorInstance.SaveState();
}

void ErrorHandlerManager::Capture(const LogLine& line) {
    // Only an exact match logged as a plain error is passed over. The same text logged as an
    // exception is still captured.
    if (line.Type == LogType::Error && line.Text == IgnoredProfilerError) return;
    if (!line.IsError()) return;
    const std::lock_guard lock(_capturedMutex);
    _captured.push_back(
        {line.Text, line.Trace, line.Type == LogType::Exception ? ErrorLogType::Exception : ErrorLogType::Error});
}

// The queue is swapped out under the lock and handled after its release. Handling logs and calls
// other managers, and an error logged on this thread meanwhile goes through `Capture`, which takes
// the same mutex and would block on itself. Such an error waits for the next frame.
void ErrorHandlerManager::Update() {
    std::vector<Captured> captured;
    {
        const std::lock_guard lock(_capturedMutex);
        captured.swap(_captured);
    }
    for (const Captured& error : captured) Handle(error);
}

// The history is written before the dialogue and the report, so the error is on disk even if a
// later step fails.
void ErrorHandlerManager::Handle(const Captured& error) {
    const std::string alert =
        _globalSettings->ShowDetailedErrors() ? error.Condition : _localizationManager->GetString("ERROR_DESC");
    // A plain line, which is not captured again.
    Log::Info("{0}: {1}\nStack:{2}", error.Type == ErrorLogType::Exception ? "EXCEPTION" : "ERROR", error.Condition,
              error.StackTrace);
    // `ErrorHolder` takes the trace first and the condition second, the reverse of `Captured`.
    // Both are strings, so a mix-up would still compile.
    _errorInstance.AddErrorLog({error.StackTrace, error.Condition, error.Type});
    // Points the viewer at the newest entry: with three errors kept it is 2.
    errorToDisplayCount = static_cast<int>(_errorInstance.Errors.size()) - 1;
    SaveState();
    // The answer is ignored: however the alert is closed, the game restarts.
    _modalManager->CreateAlertDialogue(_localizationManager->GetString("ERROR_TITLE"), alert,
                                       {this, [this](bool) { RestartGame(); }});
    _persistenceManager->DataValid() = false;
    SendCrashReport(error);
}

// For "Cat.Purr\nMain" it gives "Cat.Purr". A trace with no newline, or one that starts with a
// newline, comes back whole, so the result is empty only when the trace is.
std::string ErrorHandlerManager::FirstLineOf(const std::string& stackTrace) {
    const std::size_t newline = stackTrace.find('\n');
    if (newline == std::string::npos || newline == 0) return stackTrace;
    return stackTrace.substr(0, newline);
}

// Before a login there is nobody to send it for; the history keeps the error all the same.
void ErrorHandlerManager::SendCrashReport(const Captured& error) {
    if (!_platformServer->AccessToken) return Log::Info("Nobody is logged in, so no crash report is sent");
    Lumaro::ErrorLog report;
    // Condition "Lost cat" with a trace starting "Cat.Purr" reads "Lost cat @ Cat.Purr".
    report.msg = error.Condition + " @ " + FirstLineOf(error.StackTrace);
    report.trace = error.StackTrace;
    report.android = _platformServer->IsAndroid();
    report.userdata = _worldManager->WorldInstance->ToJson();
    report.console = _logHandlerManager->GetLogs();
    report.version = _globalSettings->BuildNumber();
    report.build = _deviceManager->GetVersion();
    report.model = _deviceManager->GetDeviceModel();
    _platformServer->LogError(std::move(report));
}

// The project's services go with the old scenes and are built anew with the first one.
void ErrorHandlerManager::RestartGame() {
    Preferences::SetInt(ErrorOccuredKey, 1);
    // Dropped before the scenes go, so that errors logged while they are torn down are not
    // captured by an object that is itself going.
    _listener.reset();
    Scenes::RestartProject();
}

void ErrorHandlerManager::ShowRemoteError(const RemoteErrorWithActionEventArgs& error) {
    if (!_modalManager) return Log::Warning("ErrorHandlerManager._modalManager == null");
    // Copied because the dialogue closes long after this call, when the event's arguments may be
    // gone.
    const Callback<> action = error.OnHandledAction;
    _modalManager->CreateAlertDialogue(error.ErrorTitle, error.ErrorDescription, {this, [action](bool) { action(); }});
}

void ErrorHandlerManager::DisplayLatestError() {
    const auto latest = _errorInstance.GetLatestError();
    _modalManager->CreateNotificationDialogue(ViewerTitle, latest ? Describe(*latest) : NoErrorData, false, {});
}

// Steps through the history and wraps at both ends. With three errors, next from 2 gives 3 and
// wraps to 0; previous from 0 gives -1 and wraps to 2. From the resting value -1, next shows the
// oldest and previous the newest. With none, the index ends at 0 or -1, both out of range, and the
// viewer says there is no data.
void ErrorHandlerManager::DisplayError(bool next) {
    const int count = static_cast<int>(_errorInstance.Errors.size());
    errorToDisplayCount += next ? 1 : -1;
    if (errorToDisplayCount < 0) errorToDisplayCount = count - 1;
    if (errorToDisplayCount >= count) errorToDisplayCount = 0;
    const auto shown = _errorInstance.GetErrorForIndex(errorToDisplayCount);
    if (!shown) return _modalManager->CreateErrorViewerDialogue(ViewerTitle, NoErrorData, true, {});
    _modalManager->CreateErrorViewerDialogue(Format("Error Log: {0}", errorToDisplayCount), Describe(*shown), true,
                                             {this, [this](bool accepted) {
                                                  // Declining returns to the resting value, so the
                                                  // next viewing starts from an end of the history.
                                                  if (!accepted) errorToDisplayCount = -1;
                                              }});
}

}  // namespace Purrlane
