#pragma once
#include "engine/math/Vector3.h"

// Where the play camera stands for a song, and where the goal line then lies. Faster plays (a higher
// speed scale or clip rate) fly nodes further during the look-ahead, so the camera moves back with
// them and the goal line, a fixed distance in front of the camera, stays where nodes reach their
// perfect moment.

// The camera's horizontal coordinate in every play (scene units).
inline constexpr float kCameraInGameX = 553.0f;
// The goal line lies this far in front of the camera along the depth axis (scene units).
inline constexpr float kGoalDepthInFrontOfCamera = 3.46f;

// How far from the reference toward the camera's own position (0 the reference, 1 its own position,
// beyond 1 further away) the camera stands: ((frequency − 1) × 0.5 + 1) × scaleGameSpeed, with
// frequency the clip's sample rate / 44,100.
float GetCameraBlend(float scaleFrequency, float scaleGameSpeed);

// The camera's position: the spherical interpolation, not clamped, from `reference` to `origin` at
// the blend, with its horizontal coordinate replaced by kCameraInGameX.
engine::Vector3 PlaceCamera(engine::Vector3 reference, engine::Vector3 origin, float scaleFrequency,
                            float scaleGameSpeed);

inline float GetGoalDepth(float cameraDepth) {
    return cameraDepth + kGoalDepthInFrontOfCamera;
}
