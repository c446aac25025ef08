// The desktop notifications over a private session bus of the test's own (dbus-daemon): clearing
// closes, through the freedesktop service, exactly the ids the game recorded, and forgets them;
// without a bus nothing fails.
#include <gtest/gtest.h>
#include <dbus/dbus.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/DesktopNotifications.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

using platform::DesktopNotifications;

// Both things these tests replace, the PlayerPrefs store and DBUS_SESSION_BUS_ADDRESS, belong to
// the whole process, so each is saved first and put back afterwards. A bus address left behind
// would send later tests to a socket that no longer exists.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
        // The value is copied because getenv returns a pointer into the environment, which the
        // setenv calls in the tests may overwrite. An unset variable leaves savedAddress empty,
        // and TearDown then unsets it again.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
            savedAddress = address;
    }
    void TearDown() override {
        if (savedAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // This has to happen before the fixture's members are destroyed, or PlayerPrefs would keep
        // a pointer to a dead store.
        engine::PlayerPrefs::SetStore(previous);
    }
    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    std::optional<std::string> savedAddress;
};

TEST_F(DesktopNotificationsTest, TheRecordedIdsAreReadSkippingWhatIsNoId) {
    // The text, the empty entry, the zero and the negative number are skipped. 4294967295 is the
    // largest 32-bit id and must survive.
    engine::PlayerPrefs::SetString(DesktopNotifications::kIdsSetting, "7,abc,,12,0,-3,4294967295");
    EXPECT_EQ(DesktopNotifications::ReadPostedIds(), (std::vector<uint32_t>{7, 12, 4294967295u}));
}

TEST_F(DesktopNotificationsTest, WithoutASessionBusNothingIsShownAndTheIdsAreForgotten) {
    testkit::TempFolder folder;
    // The path lies in a fresh empty folder, so no daemon listens there and the connection fails
    // whatever bus the machine itself runs.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (folder.Path() / "no-bus").string()).c_str(), 1);
    engine::PlayerPrefs::SetString(DesktopNotifications::kIdsSetting, "3");
    DesktopNotifications notifications;
    EXPECT_FALSE(notifications.Initialise());
    EXPECT_FALSE(notifications.IsInitialised());
    notifications.ClearDelivered();
    notifications.CancelPending();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DesktopNotifications::kIdsSetting));
}

TEST_F(DesktopNotificationsTest, ClearingClosesTheGamesNotificationsThroughTheDesktopService) {
    testkit::TempFolder folder;
    const std::string address = "unix:path=" + (folder.Path() / "bus").string();
    // With --nofork the daemon stays the direct child, so the Kill at the end reaches the process
    // that holds the socket.
    testkit::ChildProcess daemon("/usr/bin/dbus-daemon", {"--session", "--nofork", "--address=" + address});
    ASSERT_TRUE(daemon.IsRunning()) << "dbus-daemon (package dbus) is needed";
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

    // The test plays the desktop's notification service.
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* service = nullptr;
    // The daemon creates its socket some time after the process starts, so connecting is tried up
    // to 200 times, 20 ms apart, about 4 seconds in all.
    for (int attempt = 0; attempt < 200 && !service; ++attempt) {
        service = dbus_connection_open_private(address.c_str(), &error);
        if (!service) {
            // libdbus wants an unset error for each call, so the old one is freed before the next
            // attempt.
            dbus_error_free(&error);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ASSERT_NE(service, nullptr);
    // A connection opened by address has no name on the bus until it registers, and it may not
    // request one before that.
    ASSERT_TRUE(dbus_bus_register(service, &error)) << error.message;
    ASSERT_EQ(dbus_bus_request_name(service, DesktopNotifications::kServiceName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
              DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);

    engine::PlayerPrefs::SetString(DesktopNotifications::kIdsSetting, "7,12");
    {
        DesktopNotifications notifications;
        // Consent ends up refused, yet Initialise must still succeed and the recorded
        // notifications must still be closed.
        notifications.SetConsent(true);
        notifications.SetConsent(false);
        ASSERT_TRUE(notifications.Initialise());
        notifications.ClearDelivered();
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DesktopNotifications::kIdsSetting));

    std::vector<uint32_t> closed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The service side reads only here, on the test's own thread, after the sender is gone. One
    // read may bring several messages, so the inner loop empties the queue; other traffic is
    // dropped.
    while (closed.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        dbus_connection_read_write(service, 50);
        while (DBusMessage* message = dbus_connection_pop_message(service)) {
            if (dbus_message_is_method_call(message, DesktopNotifications::kServiceName, "CloseNotification")) {
                dbus_uint32_t id = 0;
                if (dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID))
                    closed.push_back(id);
            }
            dbus_message_unref(message);
        }
    }
    EXPECT_EQ(closed, (std::vector<uint32_t>{7, 12}));
    // libdbus requires a private connection to be closed before its last reference is released.
    dbus_connection_close(service);
    dbus_connection_unref(service);
    daemon.Kill(SIGTERM);
}

}  // namespace
