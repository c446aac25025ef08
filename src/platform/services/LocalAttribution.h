#pragma once
#include "engine/services/Notifications.h"

namespace platform {

// Install attribution kept on the machine: a desktop install has no store referral to attribute, so
// starting it checks the settings and says in the log that it started, with the store id. The
// developer key is a secret of the build and is never logged.
class LocalAttribution final : public engine::AttributionService {
public:
    static constexpr size_t kKeyLength = 22;

    void Start(const engine::AttributionSettings& settings) override;
    bool IsStarted() const override { return started_; }

private:
    bool started_ = false;
};

}  // namespace platform
