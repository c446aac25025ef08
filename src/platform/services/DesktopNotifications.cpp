/*
 * Connects to the session bus and closes there the notifications whose ids are kept in a stored
 * setting. Initialise opens the connection; ClearDelivered parses the ids, sends one close call
 * for each over that connection, then deletes the setting. The setting goes even when there is no
 * connection, so Initialise has to come first for the notifications themselves to be closed.
 */
#include "platform/services/DesktopNotifications.h"

#include <dbus/dbus.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace platform {

DesktopNotifications::~DesktopNotifications() {
    // libdbus requires a private connection to be closed before its last reference is dropped; a
    // shared one must not be closed this way.
    if (connection_) {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
}

namespace {

// A private connection to the session bus: the game owns it and closes it, whatever else in the
// process uses D-Bus. The address is read afresh each time (libdbus keeps the first one it read).
DBusConnection* OpenSessionBus(DBusError& error) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An unset or empty variable leaves the search for the bus to libdbus.
    if (!address || !*address)
        return dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    DBusConnection* connection = dbus_connection_open_private(address, &error);
    if (!connection)
        return nullptr;
    // Opening by address gives only a bare connection. Registering says hello to the bus and gets
    // a unique name, which must happen before other messages are sent; dbus_bus_get_private does
    // this itself.
    if (!dbus_bus_register(connection, &error)) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return connection;
}

}  // namespace

bool DesktopNotifications::Initialise() {
    if (connection_)
        return true;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = OpenSessionBus(error);
    if (!connection) {
        engine::Log::Warning(std::string("Desktop notifications are off: no session bus (") +
                             (dbus_error_is_set(&error) ? error.name : "unknown") + ")");
        dbus_error_free(&error);
        return false;
    }
    // libdbus ends the process by default when a registered bus connection drops, so losing the
    // desktop session would take the game with it.
    dbus_connection_set_exit_on_disconnect(connection, false);
    connection_ = connection;
    engine::Log::Info("Desktop notifications ready");
    return true;
}

std::vector<uint32_t> DesktopNotifications::ReadPostedIds() {
    const std::string text = engine::PlayerPrefs::GetString(kIdsSetting, "");
    std::vector<uint32_t> ids;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        uint32_t id = 0;
        const auto [end, code] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        // The whole entry must be a number, and zero is not a valid notification id: "7,12a,0,9"
        // gives 7 and 9, since parsing "12a" stops before the end.
        if (code == std::errc() && end == entry.data() + entry.size() && id != 0)
            ids.push_back(id);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return ids;
}

void DesktopNotifications::ClearDelivered() {
    const std::vector<uint32_t> ids = ReadPostedIds();
    if (connection_) {
        for (uint32_t id : ids) {
            DBusMessage* call =
                dbus_message_new_method_call(kServiceName, kObjectPath, kServiceName, "CloseNotification");
            if (!call)
                continue;
            // libdbus reads the argument through a pointer to its own integer type.
            dbus_uint32_t value = id;
            dbus_message_append_args(call, DBUS_TYPE_UINT32, &value, DBUS_TYPE_INVALID);
            dbus_message_set_no_reply(call, true);
            // Sending only queues the message, and the queue holds its own reference, so the one
            // here can be released at once. The flush after the loop writes the queue out.
            dbus_connection_send(connection_, call, nullptr);
            dbus_message_unref(call);
        }
        dbus_connection_flush(connection_);
    }
    // HasKey also catches a setting with no readable id in it, so that is removed too; with
    // nothing stored, no save is made.
    if (!ids.empty() || engine::PlayerPrefs::HasKey(kIdsSetting)) {
        engine::PlayerPrefs::DeleteKey(kIdsSetting);
        engine::PlayerPrefs::Save();
    }
}

}  // namespace platform
