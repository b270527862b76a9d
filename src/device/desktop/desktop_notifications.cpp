/*
 * Keeps scheduled notices in a list and shows them on the desktop while the game is paused.
 * Pausing drops what is already due and, the first time on a real clock, starts a courier thread
 * that sleeps until the earliest notice. The list, the away and closing flags and the shown count
 * are shared with that thread and guarded by one mutex; changes to the list or flags are followed
 * by a wake-up so that it looks again. Permission and initialisation are separate from this and do
 * not hold back scheduling.
 */
#include "device/desktop/desktop_notifications.h"

#include <algorithm>
#include <chrono>

#include "device/desktop/notification_bus.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/task_runner.h"

namespace Purrlane {
namespace {

// Fire times are compared with the host's UTC clock, so they are converted first.
Engine::DateTime UtcOf(const LocalNotification& notification) {
    return notification.FireTime.ToUniversalTime();
}

}  // namespace

DesktopNotifications::DesktopNotifications() {
    Engine::Runtime::Current().OnPause.Subscribe(this, [this](bool isPaused) { HandlePause(isPaused); });
}

DesktopNotifications::~DesktopNotifications() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, so the courier cannot miss it between testing the flag and going to
        // sleep. The join below then waits for the thread to finish before the members it uses are
        // destroyed.
        _isClosing = true;
    }
    _wake.notify_all();
    if (_courier.joinable()) _courier.join();
}

std::shared_ptr<NotificationPermissionRequest> DesktopNotifications::RequestPermission() {
    ++PermissionRequests;
    auto request = std::make_shared<NotificationPermissionRequest>();
    // The value of Grants is taken now; changing it before the next frame does not alter this
    // answer.
    Engine::TaskRunner::Run(this, AnswerNextFrame(request, Grants, this));
    return request;
}

Engine::Routine DesktopNotifications::AnswerNextFrame(std::shared_ptr<NotificationPermissionRequest> request,
                                                      bool granted, Engine::Ref<DesktopNotifications> self) {
    co_await Engine::NextFrame();
    // The object may be gone after the wait, so it is tested first. The request is held by its own
    // shared pointer and gets its answer either way.
    if (self && granted) self->_isGranted = true;
    request->Answer(granted);
}

bool DesktopNotifications::Initialize() {
    // Fails until permission has been granted, and can be called again afterwards; once true, the
    // result stays true.
    if (_isGranted && Initializes) _isInitialized = true;
    return _isInitialized;
}

void DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channel) {
    {
        const std::lock_guard lock(_mutex);
        _pending.push_back({notification, channel, Engine::DateTime::Now()});
    }
    _wake.notify_all();
}

void DesktopNotifications::CancelAll() {
    {
        const std::lock_guard lock(_mutex);
        _pending.clear();
    }
    _wake.notify_all();
}

std::vector<DesktopNotifications::Scheduled> DesktopNotifications::Pending() const {
    const std::lock_guard lock(_mutex);
    return _pending;
}

int DesktopNotifications::ShownCount() const {
    const std::lock_guard lock(_mutex);
    return _shown;
}

// A notice that came due while the game was in front had the café itself in view; it is not shown late.
void DesktopNotifications::HandlePause(bool isPaused) {
    {
        const std::lock_guard lock(_mutex);
        _isAway = isPaused;
        if (isPaused) {
            const Engine::DateTime now = Engine::Host::Current().UtcNow();
            std::erase_if(_pending, [now](const Scheduled& each) { return UtcOf(each.Notification) <= now; });
        }
    }
    // On a virtual clock no real time passes while away, and the desktop stays out of the tests.
    if (isPaused && !_courier.joinable() && !Engine::Host::Current().IsVirtual())
        _courier = std::thread([this] { DeliverWhileAway(); });
    _wake.notify_all();
}

void DesktopNotifications::DeliverWhileAway() {
    const std::unique_ptr<NotificationBus> bus = NotificationBus::Connect();
    if (!bus) {
        Engine::Log::Info("The desktop has no notification service: notices are kept but not shown");
        // The ended thread stays joinable until the destructor joins it, so later pauses do not
        // start another and the search is not repeated.
        return;
    }
    Engine::Log::Info("Notices go to the desktop's notification service, {0}", bus->ServerName());
    std::unique_lock lock(_mutex);
    while (!_isClosing) {
        // Without a time limit: scheduling, pausing, resuming and closing all signal the
        // condition, and the loop then tests everything afresh.
        if (!_isAway || _pending.empty()) {
            _wake.wait(lock);
            continue;
        }
        const auto next =
            std::ranges::min_element(_pending, {}, [](const Scheduled& each) { return UtcOf(each.Notification); });
        const Engine::TimeSpan wait = UtcOf(next->Notification) - Engine::Host::Current().UtcNow();
        if (wait > Engine::TimeSpan{}) {
            // The cast drops the fraction and the added millisecond makes up for it: 1500.7
            // becomes 1501, so the thread does not wake just short of the time. An earlier signal
            // only leads to a new choice of the next notice.
            _wake.wait_for(lock, std::chrono::milliseconds(static_cast<std::int64_t>(wait.TotalMilliseconds()) + 1));
            continue;
        }
        // Copied and erased before the lock is released, because the list may change during the
        // call and the iterator would no longer hold.
        const LocalNotification due = next->Notification;
        _pending.erase(next);
        // Showing can take time, and the game's thread must be able to schedule, cancel or resume
        // meanwhile. A notice already handed over is no longer reached by CancelAll.
        lock.unlock();
        const bool shown = bus->Show(AppName, "", due.Title.empty() ? AppName : due.Title, due.Text);
        lock.lock();
        if (shown) ++_shown;
    }
}

}  // namespace Purrlane
