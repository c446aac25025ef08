/*
 * Builds the desktop implementation of each service and returns it behind its engine interface, so
 * ownership passes to the caller and the concrete types stay inside this translation unit.
 */
#include "platform/PlatformServices.h"

#include "engine/Log.h"
#include "platform/net/CurlCloudStorage.h"
#include "platform/os/XdgUrlOpener.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/text/FontTextRenderer.h"

namespace platform {

std::unique_ptr<engine::TextRenderer> OpenTextRenderer() {
    auto text = std::make_unique<FontTextRenderer>();
    // Missing fonts only cost a warning: the renderer is returned anyway, so the result is not
    // null.
    if (!text->IsReady()) engine::Log::Warning("No fonts found: texts will not show (install fonts-noto-core)");
    return text;
}

std::unique_ptr<engine::CloudStorage> OpenBucketStorage(const std::string& bucket) {
    return std::make_unique<CurlCloudStorage>(CurlStorageOptions{.bucket = bucket});
}

std::unique_ptr<engine::NotificationService> OpenNotifications(bool headless) {
    if (headless) return std::make_unique<HeadlessNotifications>();
    return std::make_unique<DesktopNotifications>();
}

std::unique_ptr<engine::UrlOpener> OpenUrlOpener() { return std::make_unique<XdgUrlOpener>(); }

}  // namespace platform
