// The start-up of the notification and attribution services: the order of the notification calls,
// and the attribution's settings checked, started once, its key never logged.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/LocalAttribution.h"
#include "rewards/services/AttributionStartup.h"
#include "rewards/services/NotificationManager.h"

namespace {

// Installs a local fake as the engine's service, adds the start-up component, steps one frame and
// reads the outcome from the fake. The counters must be exactly one, so a repeated clear or cancel
// fails too.
TEST(ServicesStartupTest, NotificationsRunWithoutConsentAndAreClearedOnceReady) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    platform::HeadlessNotifications notifications;
    // Begins as true so that the false read after the frame can only come from the start-up.
    notifications.consent = true;
    engine::Services::SetNotifications(&notifications);
    engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    engine.StepFrames(clock, 1);
    EXPECT_FALSE(notifications.consent);
    EXPECT_TRUE(notifications.initialised);
    EXPECT_EQ(notifications.clears, 1);
    EXPECT_EQ(notifications.cancels, 1);
    // The fake is a local that dies before the engine does, so it is unregistered first.
    engine::Services::SetNotifications(nullptr);
}

TEST(ServicesStartupTest, AttributionStartsWithTheBuildSettingsAndNeverLogsItsKey) {
    engine::ManualClock clock;
    engine::Engine engine{clock};
    platform::LocalAttribution attribution;
    engine::Services::SetAttribution(&attribution);
    const std::string key = "abcdefghijklmnopqrstuv";  // 22 characters
    auto* startup = engine::GameObject::Create("AttributionObject")->AddComponent<AttributionStartup>();
    // Set after the component is added but before the first frame, so the settings must still be
    // unread at this point.
    startup->devKey = key;
    startup->appId = "id123456789";
    engine.StepFrames(clock, 1);
    EXPECT_TRUE(attribution.IsStarted());
    const std::string line = engine::Log::LastLine();
    // Finding the app id and object name proves the right line was captured; an empty line would
    // pass the key check below.
    EXPECT_NE(line.find("id123456789"), std::string::npos) << line;
    EXPECT_NE(line.find("AttributionObject"), std::string::npos) << line;
    EXPECT_EQ(line.find(key), std::string::npos) << line;
    engine::Services::SetAttribution(nullptr);

    platform::LocalAttribution badKey;
    // Calls the service directly: a 5-character key is refused, where the 22-character one above
    // was accepted.
    badKey.Start({"short", "id1", "x"});
    EXPECT_FALSE(badKey.IsStarted());
    EXPECT_EQ(engine::Log::LastLine().find("short"), std::string::npos);
}

}  // namespace
