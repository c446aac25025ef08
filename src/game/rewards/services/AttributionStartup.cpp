/*
 * Claims the shared instance in Awake and hands the two settings and the object's name to the
 * attribution service in Start, so both settings must be filled in before Start runs.
 */
#include "rewards/services/AttributionStartup.h"

#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"

void AttributionStartup::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void AttributionStartup::Start() {
    engine::Services::Attribution().Start({devKey, appId, GetGameObject().GetName()});
}
