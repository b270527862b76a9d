#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

enum class RuntimePlatform { Android, IPhone };

/// What the game can ask of the phone that the desktop stands in for. On a virtual clock the answers are fixed, and
/// nothing reaches the desktop.
namespace Application {

inline RuntimePlatform Platform() {
    return RuntimePlatform::Android;
}
std::string DeviceModel();
std::string DeviceMaker();
std::string OperatingSystem();
int MemoryMegabytes();
/// The user's locale without its encoding: "pt_BR"; "en_US" when none is set.
std::string SystemLocale();
/// In screen pixels. A window has no notch, so this is all of it.
Rect SafeArea();
bool IsNetworkReachable();

/// Opens an http or https address in the browser; anything else is a warning.
void OpenUrl(const std::string& url);
void CopyToClipboard(const std::string& text);
std::string ClipboardText();
/// After this frame, minimises the window, which pauses the game.
void MoveToBackground();
/// After this frame, pauses the game and ends the run.
void Quit();

/// What the game has asked for, for whoever runs the frames.
struct Requests : Object {
    static Requests& Get();

    bool WantsBackground = false;
    bool WantsQuit = false;
    std::string Clipboard;
    Event<const std::string&> OnUrlOpened;
};

/// The last moments of a run: the pause (which saves), the quit notice, and up to 2 s for requests to finish.
void SayGoodbye();

}  // namespace Application
}  // namespace Engine
