#pragma once
#include <string>

#include "engine/scene/Singleton.h"

// Starts the install-attribution service once per run with the build's developer key and store id;
// the service's callbacks are addressed to this component's object. Main thread only.
class AttributionStartup : public engine::Singleton<AttributionStartup> {
public:
    static AttributionStartup* GetInstance() { return instance; }

    // Settings of the build (the home scene sets them).
    std::string devKey;
    std::string appId;

protected:
    void Awake() override;
    void Start() override;
};
