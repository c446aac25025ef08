/*
 * Claims the shared instance in Awake, then takes the notification service through consent,
 * initialisation and clean-up in Start.
 */
#include "rewards/services/NotificationManager.h"

#include "engine/services/Services.h"

void NotificationManager::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void NotificationManager::Start() {
    engine::NotificationService& notifications = engine::Services::Notifications();
    notifications.SetConsent(true);
    notifications.SetConsent(false);
    // When initialisation fails, the delivered and pending notifications are left as they are.
    if (!notifications.Initialise())
        return;
    notifications.ClearDelivered();
    notifications.CancelPending();
}
