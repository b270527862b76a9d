#pragma once

#include <memory>
#include <string>

struct DBusConnection;

// The desktop's notification service, reached on the session bus through its freedesktop interface. This is all of
// it that the game needs: is anybody there, and show one notice.
namespace Purrlane {

class NotificationBus {
public:
    /// Empty when there is no session bus, or nobody on it shows notifications. May wait up to a second for an answer.
    static std::unique_ptr<NotificationBus> Connect();
    ~NotificationBus();
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;

    /// The name the service gives itself.
    const std::string& ServerName() const { return _serverName; }
    /// False when the service did not take it.
    bool Show(const std::string& appName, const std::string& icon, const std::string& summary, const std::string& body);

private:
    NotificationBus(DBusConnection* connection, std::string serverName);

    DBusConnection* _connection;
    std::string _serverName;
};

}  // namespace Purrlane
