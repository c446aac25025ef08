#pragma once
#include "chart/playfield/CameraPlacement.h"
#include "engine/math/Vector3.h"

// The play scene's layout: scene units (metres, say), world axes x right, y up, z away from the
// player. Nodes spawn far down +z and fly toward the camera (negative speeds); the camera looks
// along +z from x = kCameraInGameX, which every lane shares as its centre column.
namespace app::playfield {

// Lane grid as the player sees it: id = 3 × row + column, row 0 on top, column 0 on the left.
inline constexpr float kLaneColumnSpacing = 1.2f;  // between neighbouring columns, along x
inline constexpr float kLaneRowSpacing = 1.0f;     // between neighbouring rows, along y
inline constexpr float kLaneCentreHeight = 2.0f;   // y of the middle row (the centre lane, 4)
inline constexpr float kSpawnDepth = 40.0f;        // z of every spawn point

// The floor that node shadows fall on (IngameManager's shadowPoint).
inline constexpr float kFloorHeight = 0.5f;

// The camera. CameraInGame blends from the reference (blend 0) to the camera's own position (blend 1)
// and past it, by ((rate / 44,100 − 1) × 0.5 + 1) × speed scale. Both points sit at x = 553, far
// from the world origin, so the spherical blend moves the camera almost linearly in depth:
//     camera z ≈ kCameraReferenceDepth − kCameraDepthPerBlend × blend,
// and the goal line (camera z + 3.46) follows.
//
// Tuning: a centre-lane node made a look-ahead (95 frames) before its index covers
//     D ≈ 17.6 × f(speed scale) × f(rate / 44,100),  f(x) = 1 + 1.2 (x − 1),
// by its index frame, slow-down steps included (fast for 10 frames, then five 10 % cuts 0.1 s apart,
// ending at 0.59 of its speed); the goal must stand D in front of the spawn points. An analysis frame
// is 1470 samples at every rate, so a 48,000 Hz clip's look-ahead passes in less time while its node
// flies faster; the line below puts the goal within half a unit of the node for 44,100 Hz and
// 48,000 Hz clips at every speed scale from 0.8 to 1.5 (measured by the flight test at 60 frames
// per second).
inline constexpr float kCameraDepthPerBlend = 20.84f;
inline constexpr float kCameraReferenceDepth = kSpawnDepth + 3.55f - kGoalDepthInFrontOfCamera;
inline constexpr engine::Vector3 kCameraReference{kCameraInGameX, kLaneCentreHeight, kCameraReferenceDepth};
inline constexpr engine::Vector3 kCameraOrigin{kCameraInGameX, kLaneCentreHeight,
                                               kCameraReferenceDepth - kCameraDepthPerBlend};

// The camera's view: vertical field of view in degrees, and the screen it draws to in pixels (the
// window replaces the size).
inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

// A node's hit box (local size), a little smaller than a lane cell so neighbours never overlap.
inline constexpr engine::Vector3 kNodeHitBox{0.9f, 0.9f, 0.4f};

// The "GO" banner shows for this long when it is shown.
inline constexpr float kGoTimeLineSeconds = 1.0f;

// The spawn point of lane `id` (0 to 8).
constexpr engine::Vector3 GetLanePosition(int id) {
    const int row = id / 3;
    const int column = id % 3;
    return {kCameraInGameX + static_cast<float>(column - 1) * kLaneColumnSpacing,
            kLaneCentreHeight - static_cast<float>(row - 1) * kLaneRowSpacing, kSpawnDepth};
}

}  // namespace app::playfield
