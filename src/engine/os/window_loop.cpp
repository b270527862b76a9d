#include "engine/os/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Clock::duration FrameTime = std::chrono::microseconds(1'000'000 / Runtime::FramesPerSecond);
// SDL turns SIGINT and SIGTERM into a quit event only when it is next asked, so even a paused game looks now and then.
constexpr int PausedLookMilliseconds = 250;
// A picture that no frame has drawn for this long leaves the graphics card, until it is drawn again; the pages of a
// screen that has closed go a while after it, and those of the café, drawn every frame, stay.
constexpr std::int64_t PutAwayAfterFrames = std::int64_t{10} * Runtime::FramesPerSecond;
constexpr std::int64_t PutAwayEveryFrames = Runtime::FramesPerSecond;

class WindowLoop : public Object {
public:
    void Run() {
        Runtime::On(Phase::Draw).Subscribe(this, [this] {
            _display.Present(Screen::BuildDrawList());
            if (Time::Frame() % PutAwayEveryFrames == 0) Texture::PutAwayUndrawn(PutAwayAfterFrames);
        });
        Application::Requests& requests = Application::Requests::Get();
        for (Clock::time_point due = Clock::now(); !requests.WantsQuit;) {
            SDL_Event event;
            if (_runtime.IsPaused() && SDL_WaitEventTimeout(&event, PausedLookMilliseconds)) Handle(event);
            while (SDL_PollEvent(&event)) Handle(event);
            if (_runtime.IsPaused() || requests.WantsQuit) continue;

            _display.MeasureScreen();
            _runtime.Frame();
            if (std::exchange(requests.WantsBackground, false)) SDL_MinimizeWindow(_display.Window());
            due = std::max(due + FrameTime, Clock::now() - FrameTime);
            std::this_thread::sleep_until(due);
        }
        Application::SayGoodbye();
    }

private:
    Vec2 ToScreen(int x, int y) const { return _display.ToScreen(Vec2(x, y) + 0.5f); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
            case SDL_MOUSEMOTION: return Input::FeedMove(_mouse = ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                _mouse = ToScreen(event.button.x, event.button.y);
                return event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress(_mouse) : Input::FeedRelease(_mouse);
            case SDL_MOUSEWHEEL: return Input::FeedScroll(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            case SDL_KEYDOWN: return HandleKey(event.key);
            default: return;
        }
    }

    // A window manager that keeps no desktop hints hides a window that it minimises, and shows it again.
    void HandleWindow(int change) {
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) _runtime.SetPaused(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
            change == SDL_WINDOWEVENT_SHOWN) {
            _runtime.SetPaused(false);
        }
    }

    static void HandleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_BACKSPACE) Input::FeedKey(Key::Backspace);
        if (event.repeat) return;
        if (key == SDLK_ESCAPE) Input::FeedKey(Key::Back);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(Key::Enter);
        if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) Input::FeedKey(Key::Paste);
    }

    Runtime& _runtime = Runtime::Current();
    Display& _display = Display::Get();
    Vec2 _mouse;
};

}  // namespace

void RunWindowLoop() {
    WindowLoop().Run();
}

}  // namespace Engine
