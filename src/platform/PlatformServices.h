#pragma once
#include <memory>
#include <string>

#include "engine/device/UrlOpener.h"
#include "engine/net/CloudStorage.h"
#include "engine/services/Notifications.h"
#include "engine/text/TextRenderer.h"

namespace platform {

// The services whose implementation differs between the desktop and the browser, made for the game's
// start-up. The desktop's are in PlatformServices.cpp, the browser's in web/WebPlatformServices.cpp;
// everything above the platform sees only the engine's interfaces.

// The text renderer of this platform. Logs a warning when it cannot draw text (no fonts installed).
std::unique_ptr<engine::TextRenderer> OpenTextRenderer();

// The cloud store of the songs' audio at `bucket` (http://, https://, or file:// on the desktop).
std::unique_ptr<engine::CloudStorage> OpenBucketStorage(const std::string& bucket);

// Notifications for a window (`headless`: none are shown, for tools and tests).
std::unique_ptr<engine::NotificationService> OpenNotifications(bool headless);

// Opens web addresses (the store page) the way this platform does.
std::unique_ptr<engine::UrlOpener> OpenUrlOpener();

}  // namespace platform
