/*
 * Keeps one slot for each outside service, holding a pointer that may be null and a do-nothing
 * object that answers in its place. The Set functions only store the pointer, and the getters test
 * it on every call, so callers get a usable reference whether or not a service is installed.
 * Setting null brings the do-nothing object back. A reference fetched before a Set call still
 * names the earlier service, so it has to be fetched again after a change.
 */
#include "engine/services/Services.h"

namespace engine {
namespace {

class AbsentAnalytics final : public AnalyticsService {
public:
    void ConfigureSessions(const AnalyticsSessionSettings&) override {}
    bool IsReady() const override { return false; }
    std::string GetStatus() const override { return "no analytics service"; }
    void LogEvent(std::string_view, std::string_view, std::string_view) override {}
};

class AbsentLeaderboard final : public LeaderboardService {
public:
    bool IsReady() const override { return false; }
    void ReportScore(std::string_view, int64_t) override {}
    // Zero even after a ReportScore, because the score passed there is dropped.
    int64_t GetReportedScore(std::string_view) const override { return 0; }
};

class AbsentSocialNetwork final : public SocialNetworkService {
public:
    void Initialise() override {}
};

class AbsentStoragePermissions final : public StoragePermissionService {
public:
    bool IsGranted(std::string_view) const override { return true; }
    void Request(std::string_view) override {}
};

class AbsentNotifications final : public NotificationService {
public:
    void SetConsent(bool) override {}
    bool Initialise() override { return false; }
    bool IsInitialised() const override { return false; }
    void ClearDelivered() override {}
    void CancelPending() override {}
};

class AbsentAttribution final : public AttributionService {
public:
    void Start(const AttributionSettings&) override {}
    bool IsStarted() const override { return false; }
};

template <class Interface, class Absent>
struct Slot {
    Interface* installed = nullptr;
    Interface& Get() {
        // Made on the first Get of this slot, even when a service is installed. It has static
        // storage duration, so the reference returned needs no owner.
        static Absent absent;
        return installed ? *installed : absent;
    }
};

Slot<AnalyticsService, AbsentAnalytics> analytics;
Slot<LeaderboardService, AbsentLeaderboard> leaderboard;
Slot<SocialNetworkService, AbsentSocialNetwork> socialNetwork;
Slot<StoragePermissionService, AbsentStoragePermissions> storagePermissions;
Slot<NotificationService, AbsentNotifications> notifications;
Slot<AttributionService, AbsentAttribution> attribution;

}  // namespace

AnalyticsService& Services::Analytics() { return analytics.Get(); }
LeaderboardService& Services::Leaderboard() { return leaderboard.Get(); }
SocialNetworkService& Services::SocialNetwork() { return socialNetwork.Get(); }
StoragePermissionService& Services::StoragePermissions() { return storagePermissions.Get(); }
NotificationService& Services::Notifications() { return notifications.Get(); }
AttributionService& Services::Attribution() { return attribution.Get(); }

void Services::SetAnalytics(AnalyticsService* service) { analytics.installed = service; }
void Services::SetLeaderboard(LeaderboardService* service) { leaderboard.installed = service; }
void Services::SetSocialNetwork(SocialNetworkService* service) { socialNetwork.installed = service; }
void Services::SetStoragePermissions(StoragePermissionService* service) { storagePermissions.installed = service; }
void Services::SetNotifications(NotificationService* service) { notifications.installed = service; }
void Services::SetAttribution(AttributionService* service) { attribution.installed = service; }

}  // namespace engine
