/*
 * Turns a play's speed scales into the camera's position.
 */
#include "chart/playfield/CameraPlacement.h"

float GetCameraBlend(float scaleFrequency, float scaleGameSpeed) {
    // Only half the frequency's excess counts: frequency 1.2 at speed 1.5 gives 1.1 × 1.5 = 1.65.
    return ((scaleFrequency - 1.0f) * 0.5f + 1.0f) * scaleGameSpeed;
}

engine::Vector3 PlaceCamera(engine::Vector3 reference, engine::Vector3 origin, float scaleFrequency,
                            float scaleGameSpeed) {
    engine::Vector3 p =
        engine::Vector3::SlerpUnclamped(reference, origin, GetCameraBlend(scaleFrequency, scaleGameSpeed));
    return {kCameraInGameX, p.y, p.z};
}
