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

template <class Interface, class Absent>
struct Slot {
    Interface* installed = nullptr;
    Interface& Get() {
        static Absent absent;
        return installed ? *installed : absent;
    }
};

Slot<AnalyticsService, AbsentAnalytics> analytics;
Slot<LeaderboardService, AbsentLeaderboard> leaderboard;
Slot<SocialNetworkService, AbsentSocialNetwork> socialNetwork;
Slot<StoragePermissionService, AbsentStoragePermissions> storagePermissions;

}  // namespace

AnalyticsService& Services::Analytics() { return analytics.Get(); }
LeaderboardService& Services::Leaderboard() { return leaderboard.Get(); }
SocialNetworkService& Services::SocialNetwork() { return socialNetwork.Get(); }
StoragePermissionService& Services::StoragePermissions() { return storagePermissions.Get(); }

void Services::SetAnalytics(AnalyticsService* service) { analytics.installed = service; }
void Services::SetLeaderboard(LeaderboardService* service) { leaderboard.installed = service; }
void Services::SetSocialNetwork(SocialNetworkService* service) { socialNetwork.installed = service; }
void Services::SetStoragePermissions(StoragePermissionService* service) { storagePermissions.installed = service; }

}  // namespace engine
