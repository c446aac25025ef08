#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Notifications.h"

struct DBusConnection;

namespace platform {

// Local notifications on a Linux desktop: the freedesktop notification service on the session bus
// (libdbus). The game schedules nothing, and the desktop service keeps no schedule, so there is
// nothing pending to cancel; clearing closes the notifications whose ids the game recorded under the
// stored setting "notificationids" (comma-separated) and forgets them. Without a session bus it logs
// a warning once and does nothing. Nothing personal is sent or logged. Main thread only.
class DesktopNotifications final : public engine::NotificationService {
public:
    static constexpr const char* kIdsSetting = "notificationids";
    static constexpr const char* kServiceName = "org.freedesktop.Notifications";
    static constexpr const char* kObjectPath = "/org/freedesktop/Notifications";

    DesktopNotifications() = default;
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void SetConsent(bool granted) override { consent_ = granted; }
    bool Initialise() override;
    bool IsInitialised() const override { return connection_ != nullptr; }
    void ClearDelivered() override;
    void CancelPending() override {}

    // The ids recorded as posted by the game; unreadable entries are skipped.
    static std::vector<uint32_t> ReadPostedIds();

private:
    DBusConnection* connection_ = nullptr;
    bool consent_ = false;
};

// Notifications where there is no desktop (tests, tools, a headless run): nothing is shown, and the
// calls are counted so a test can see the start-up asked for them.
class HeadlessNotifications final : public engine::NotificationService {
public:
    void SetConsent(bool granted) override { consent = granted; }
    bool Initialise() override {
        initialised = true;
        return true;
    }
    bool IsInitialised() const override { return initialised; }
    void ClearDelivered() override { ++clears; }
    void CancelPending() override { ++cancels; }

    bool consent = false;
    bool initialised = false;
    int clears = 0;
    int cancels = 0;
};

}  // namespace platform
