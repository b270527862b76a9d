#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/local_notifications.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

// The desktop keeps the schedule as the phone would. While the game is minimised, a courier thread sleeps until the
// next notice is due and hands it to the desktop's notification service. Where there is no such service, or on a
// virtual clock (the tests), the notices are kept and quietly never shown. Nothing leaves the machine.
namespace Purrlane {

class NotificationBus;

class DesktopNotifications : public Engine::Object, public ILocalNotifications {
public:
    /// The name the desktop shows beside each notice, for notices that come without a title.
    static constexpr const char* AppName = "Purrlane";

    struct Scheduled {
        LocalNotification Notification;
        std::string Channel;
        /// On the device's clock, as the fire time.
        Engine::DateTime ScheduledAt;
    };

    DesktopNotifications();
    ~DesktopNotifications() override;

    /// The desktop asks nobody: the answer comes in the next frame, granted unless a test has it refuse.
    std::shared_ptr<NotificationPermissionRequest> RequestPermission() override;
    bool Initialize() override;
    void Schedule(const LocalNotification& notification, const std::string& channel) override;
    void CancelAll() override;

    /// What waits to be shown, in the order it was scheduled.
    std::vector<Scheduled> Pending() const;
    /// How many the desktop has shown in this run.
    int ShownCount() const;

    // What a test steers.
    bool Grants = true;
    bool Initializes = true;
    int PermissionRequests = 0;

private:
    static Engine::Routine AnswerNextFrame(std::shared_ptr<NotificationPermissionRequest> request, bool granted,
                                           Engine::Ref<DesktopNotifications> self);
    void HandlePause(bool isPaused);
    void DeliverWhileAway();

    bool _isGranted = false;
    bool _isInitialized = false;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Scheduled> _pending;
    bool _isAway = false;
    bool _isClosing = false;
    int _shown = 0;
    std::thread _courier;
};

}  // namespace Purrlane
