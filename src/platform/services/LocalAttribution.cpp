/*
 * Checks the attribution settings and, if they pass, sets a flag and logs the start; nothing is
 * sent anywhere.
 */
#include "platform/services/LocalAttribution.h"

#include <string>

#include "engine/Log.h"

namespace platform {

void LocalAttribution::Start(const engine::AttributionSettings& settings) {
    if (started_)
        return;
    // Only the length is checked. A refused start leaves started_ false, so a later call with
    // other settings can still succeed.
    if (settings.developerKey.size() != kKeyLength) {
        engine::Log::Warning("Install attribution not started: the developer key setting is not a " +
                             std::to_string(kKeyLength) + "-character token");
        return;
    }
    if (settings.appId.empty()) {
        engine::Log::Warning("Install attribution not started: no store id is set");
        return;
    }
    started_ = true;
    engine::Log::Info("Install attribution started for store id " + settings.appId + " (callbacks to " +
                      settings.callbackObject + ")");
}

}  // namespace platform
