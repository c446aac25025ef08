#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// On the play camera: when the song has been analysed it places the camera for the play's speed and
// the clip's rate (PlaceCamera) and tells the goal line its depth (UpdateZGoalEffectEvent).
class CameraInGame final : public engine::Component {
public:
    engine::Transform* cameraReference = nullptr;  // set in the scene
    engine::Vector3 originPos;                     // the camera's own position when it woke

    // Handler of OnSongLoadedFrequency: `frequency` is the clip's sample rate / 44,100.
    void OnSongLoadedFrequency(const float& frequency);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
