#pragma once
#include "engine/scene/Singleton.h"

// The start-up of local notifications: the service runs with its data-privacy consent revoked (it is
// granted, then revoked), is initialised, and once ready clears what the game posted and cancels
// what it scheduled. No reminder is ever scheduled. One instance for the run. Main thread only.
class NotificationManager : public engine::Singleton<NotificationManager> {
public:
    static NotificationManager* GetInstance() { return instance; }

protected:
    void Awake() override;
    void Start() override;
};
