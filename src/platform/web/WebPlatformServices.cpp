// The web build's platform services (PlatformServices.h): the browser's text, fetch and window.open.
#include "platform/PlatformServices.h"

#include <emscripten.h>

#include "platform/services/DesktopNotifications.h"
#include "platform/web/net/FetchCloudStorage.h"
#include "platform/web/text/CanvasTextRenderer.h"

namespace platform {
namespace {

extern "C" int tarvelle_open_address(const char* address);  // web/js/library_tarvelle.js

// A web address opens in a new tab; the page gives no answer beyond whether the browser allowed it.
class BrowserUrlOpener final : public engine::UrlOpener {
public:
    bool OpenAddress(const std::string& address, std::string& error) override {
        if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
            error = "not a web address: " + address;
            return false;
        }
        if (tarvelle_open_address(address.c_str()) != 0) return true;
        error = "the browser did not open a new tab";
        return false;
    }
};

}  // namespace

std::unique_ptr<engine::TextRenderer> OpenTextRenderer() { return std::make_unique<web::CanvasTextRenderer>(); }

std::unique_ptr<engine::CloudStorage> OpenBucketStorage(const std::string& bucket) {
    return std::make_unique<web::FetchCloudStorage>(bucket);
}

// A page has no notifications without a service worker and a permission prompt, which the game does
// not ask for: the calls are kept, nothing is shown.
std::unique_ptr<engine::NotificationService> OpenNotifications(bool) {
    return std::make_unique<HeadlessNotifications>();
}

std::unique_ptr<engine::UrlOpener> OpenUrlOpener() { return std::make_unique<BrowserUrlOpener>(); }

}  // namespace platform
