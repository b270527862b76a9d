/*
 * Talks to the desktop's notification service through libdbus. `Connect` looks for a session bus,
 * opens a connection of its own and hands out an object only after the service has answered;
 * `Show` then sends one notice. Both block in `Call` until a reply comes or its time limit passes,
 * so they belong where a wait does not hurt. The object owns the connection and closes it when
 * destroyed.
 */
#include "device/desktop/notification_bus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

namespace Purrlane {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
constexpr int AnswerMilliseconds = 1000;
/// The service decides how long a notice stays.
constexpr dbus_int32_t ServerDecidesTimeout = -1;

/// Only a bus that is already there: libdbus would otherwise start one of its own for an X display.
bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The overload with an error code does not throw: a folder that cannot be looked into counts
    // as having no bus.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

struct MessageDeleter {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageDeleter>;

// The request is only borrowed and stays the caller's to release. The result is null when nothing
// could be sent, when no reply came in time and when the service replied with an error; the
// callers need no more than that, so the details are freed.
Message Call(DBusConnection* connection, DBusMessage* request) {
    DBusError error;
    dbus_error_init(&error);
    Message reply(dbus_connection_send_with_reply_and_block(connection, request, AnswerMilliseconds, &error));
    dbus_error_free(&error);
    return reply;
}

void AppendString(DBusMessageIter& arguments, const std::string& text) {
    // libdbus takes the address of the value, which for a string is the address of the `char`
    // pointer. It copies the text into the message and requires it to be valid UTF-8.
    const char* value = text.c_str();
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&value));
}

// Even an empty array must name its element type, or the message would not match the signature
// that the service expects: "s" makes an array of strings, "{sv}" a dictionary.
void AppendEmpty(DBusMessageIter& arguments, const char* signature) {
    DBusMessageIter list;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &list);
    dbus_message_iter_close_container(&arguments, &list);
}

}  // namespace

std::unique_ptr<NotificationBus> NotificationBus::Connect() {
    if (!HasSessionBus()) return nullptr;
    // Sets up libdbus's locking before there is a connection, as connections may be used from more
    // than one thread.
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    // A private connection may be closed by its owner; the shared one that `dbus_bus_get` returns
    // must not be.
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    dbus_error_free(&error);
    if (!connection) return nullptr;
    // A bus that goes away must not take the game with it.
    dbus_connection_set_exit_on_disconnect(connection, false);

    // Asking the service who it is also starts it, where the desktop starts it on demand.
    Message request(dbus_message_new_method_call(Service, Path, Interface, "GetServerInformation"));
    const Message reply = request ? Call(connection, request.get()) : nullptr;
    const char* name = nullptr;
    if (!reply || !dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
        // libdbus wants a private connection closed before its last reference is dropped, here as
        // in the destructor.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    // `name` points into the reply, and the constructor's string parameter copies it before the
    // reply is released.
    return std::unique_ptr<NotificationBus>(new NotificationBus(connection, name));
}

NotificationBus::NotificationBus(DBusConnection* connection, std::string serverName)
    : _connection(connection), _serverName(std::move(serverName)) {}

NotificationBus::~NotificationBus() {
    dbus_connection_close(_connection);
    dbus_connection_unref(_connection);
}

// The arguments are appended in the order that `Notify` prescribes: name, replaced id, icon,
// summary, body, actions, hints, timeout. The message carries their types in that order, so none
// can be moved or left out.
bool NotificationBus::Show(const std::string& appName, const std::string& icon, const std::string& summary,
                           const std::string& body) {
    Message request(dbus_message_new_method_call(Service, Path, Interface, "Notify"));
    if (!request) return false;
    DBusMessageIter arguments;
    dbus_message_iter_init_append(request.get(), &arguments);
    AppendString(arguments, appName);
    // An id of zero asks for a new notice instead of changing one already shown.
    const dbus_uint32_t replacesNothing = 0;
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNothing);
    AppendString(arguments, icon);
    AppendString(arguments, summary);
    AppendString(arguments, body);
    AppendEmpty(arguments, DBUS_TYPE_STRING_AS_STRING);  // No actions.
    AppendEmpty(arguments, "{sv}");                      // No hints.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &ServerDecidesTimeout);
    return Call(_connection, request.get()) != nullptr;
}

}  // namespace Purrlane
