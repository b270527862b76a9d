/*
 * Answers the game's questions about its device and carries out its wishes on the desktop.
 * `ReachesDesktop` splits the two cases: on a virtual clock the answers do not depend on the
 * machine, and neither browser nor clipboard is touched. Leaving is only noted in `Requests`, for
 * the code that runs the frames to act on.
 */
#include "engine/os/application.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http.h"

namespace Engine::Application {
namespace {

constexpr double QuitGraceSeconds = 2;

bool ReachesDesktop() {
    return !Host::Current().IsVirtual();
}

}  // namespace

Requests& Requests::Get() {
    return Runtime::Get<Requests>();
}

std::string DeviceModel() {
    return "Purrlane Desktop";
}

std::string DeviceMaker() {
    return "Desktop";
}

std::string OperatingSystem() {
    return "Android (desktop stand-in)";
}

int MemoryMegabytes() {
    return ReachesDesktop() ? SDL_GetSystemRAM() : 4096;
}

std::string SystemLocale() {
    // The first variable that is set and not empty decides: "pt_BR.UTF-8" is cut after 5 letters
    // to "pt_BR", while "C.UTF-8" becomes "C" and so "en_US".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = ReachesDesktop() ? std::getenv(variable) : nullptr;
        if (!value || !*value) continue;
        const std::string name(value, std::strcspn(value, ".@"));
        return name == "C" || name == "POSIX" ? "en_US" : name;
    }
    return "en_US";
}

Rect SafeArea() {
    return {{}, Vec2(Host::Current().ScreenWidth, Host::Current().ScreenHeight)};
}

bool IsNetworkReachable() {
    return Host::Current().IsNetworkReachable;
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return Log::Warning("Only web addresses are opened, not \"{0}\"", url);
    }
    Requests::Get().OnUrlOpened.Raise(url);
    if (!ReachesDesktop()) return;

    // The spawn call wants writable strings. No shell is involved, so the address stays one
    // argument whatever it holds.
    std::string program = "xdg-open", argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return Log::Warning("There is no browser to open {0}", url);
    }
    // An ended child stays as a zombie until it is waited for; a detached thread does that so the
    // frame need not.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void CopyToClipboard(const std::string& text) {
    Requests::Get().Clipboard = text;
    if (ReachesDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string ClipboardText() {
    if (!ReachesDesktop()) return Requests::Get().Clipboard;
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), &SDL_free).get();
}

void MoveToBackground() {
    Requests::Get().WantsBackground = true;
}

void Quit() {
    Requests::Get().WantsQuit = true;
}

void SayGoodbye() {
    // The order matters: pause and quit handlers may still send requests or write files, and
    // answers may lead to writes too, so the files come last.
    Runtime::Current().SetPaused(true);
    Guard([] { Runtime::Current().OnQuit.Raise(); });
    HttpTransfer::FinishAll(QuitGraceSeconds);
    Files::FinishBackgroundWrites();
}

}  // namespace Engine::Application
