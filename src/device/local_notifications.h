#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/date_time.h"

namespace Purrlane {

/// Where the player's answer to the notification prompt stands. The service sets it, from whatever thread it likes.
class NotificationPermissionRequest {
public:
    enum class Status { Pending, Granted, Denied };

    Status GetStatus() const { return _status; }
    void Answer(bool granted) { _status = granted ? Status::Granted : Status::Denied; }

private:
    std::atomic<Status> _status = Status::Pending;
};

/// One notification to show at a moment of the device's own (local) clock.
struct LocalNotification {
    std::string Title;
    std::string Text;
    /// A resource of the app's build: the picture in the status bar.
    std::string SmallIcon;
    Engine::DateTime FireTime;
};

/// The phone's local notifications: the app schedules them, and the system shows them at their time whether the game
/// runs or not.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// Asks the player, once per request, whether the game may notify them.
    virtual std::shared_ptr<NotificationPermissionRequest> RequestPermission() = 0;
    /// Makes the service ready; true once it is, which takes a granted permission.
    virtual bool Initialize() = 0;
    virtual void Schedule(const LocalNotification& notification, const std::string& channel) = 0;
    /// Forgets every notification this app scheduled that has not fired yet.
    virtual void CancelAll() = 0;
};

}  // namespace Purrlane
