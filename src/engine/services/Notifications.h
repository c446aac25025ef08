#pragma once
#include <string>
#include <string_view>

namespace engine {

// The device's local notifications as the game uses them: it posts no reminders; at start it takes
// back what it posted before and cancels anything still scheduled.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // The data-privacy consent the service runs under.
    virtual void SetConsent(bool granted) = 0;
    // Connects to the system's service; false (logged) when there is none, and the service then does
    // nothing.
    virtual bool Initialise() = 0;
    virtual bool IsInitialised() const = 0;
    // Removes from the screen every notification the game posted that is still shown.
    virtual void ClearDelivered() = 0;
    // Cancels every notification the game scheduled and that has not shown yet.
    virtual void CancelPending() = 0;
};

// What the install-attribution service is started with: settings of the build.
struct AttributionSettings {
    std::string developerKey;    // a 22-character token; never logged
    std::string appId;           // the application's store id
    std::string callbackObject;  // the name of the scene object that hears its callbacks
};

// The install-attribution service: told once, at start, who the game is.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionSettings& settings) = 0;
    virtual bool IsStarted() const = 0;
};

}  // namespace engine
