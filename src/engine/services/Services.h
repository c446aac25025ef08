#pragma once
#include "engine/services/Notifications.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Outside services the game reports to. Desktop builds have local stand-ins that keep every flow
// working and honest (platform/services); tests may install their own. With none installed, each
// answers as a service that is not ready.

// How the analytics service counts sessions, given once at start-up.
struct AnalyticsSessionSettings {
    bool collectionEnabled = true;
    double minimumSessionSeconds = 10.0;    // a visit shorter than this is not a session
    double sessionTimeoutSeconds = 1800.0;  // this long without activity ends a session
    bool operator==(const AnalyticsSessionSettings&) const = default;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // While collection is disabled, events are not kept.
    virtual void ConfigureSessions(const AnalyticsSessionSettings& settings) = 0;
    // Whether the service has confirmed its dependencies; events sent before are dropped.
    virtual bool IsReady() const = 0;
    virtual std::string GetStatus() const = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
};

class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual bool IsReady() const = 0;
    virtual void ReportScore(std::string_view board, int64_t score) = 0;
    virtual int64_t GetReportedScore(std::string_view board) const = 0;
};

class SocialNetworkService {
public:
    virtual ~SocialNetworkService() = default;
    virtual void Initialise() = 0;
};

// The operating system's permission to read and write shared storage.
class StoragePermissionService {
public:
    virtual ~StoragePermissionService() = default;
    virtual bool IsGranted(std::string_view permission) const = 0;
    // Asks the system; the answer, if any, shows in later IsGranted calls.
    virtual void Request(std::string_view permission) = 0;
};

// Where the game finds its services. Not owned: whoever installs one keeps it alive while installed.
class Services {
public:
    static AnalyticsService& Analytics();
    static LeaderboardService& Leaderboard();
    static SocialNetworkService& SocialNetwork();
    static StoragePermissionService& StoragePermissions();
    static NotificationService& Notifications();
    static AttributionService& Attribution();

    static void SetAnalytics(AnalyticsService* service);
    static void SetLeaderboard(LeaderboardService* service);
    static void SetSocialNetwork(SocialNetworkService* service);
    static void SetStoragePermissions(StoragePermissionService* service);
    static void SetNotifications(NotificationService* service);
    static void SetAttribution(AttributionService* service);
};

}  // namespace engine
