#pragma once
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
class Transform;
}

// Tweens of the current engine. Transform tweens belong to the transform's game object; value tweens
// to the object given as `target` (a UI image, a text), and read and write through the getter and
// setter, which are only called while that object is alive. Every tween ends silently when its
// target is destroyed. Durations and delays are in seconds of game time unless SetIgnoreTimeScale.
// The default ease is OutQuad.
namespace engine::tween {

enum class RotateMode {
    Shortest,  // each angle turns the short way to the end angle (an end of 360 is no turn from 0)
    Full,      // angles move by exactly end − start degrees: (0, 0, 360) from zero is one full turn
};

Tween Move(Transform& transform, Vector3 worldPosition, float duration);
Tween MoveLocal(Transform& transform, Vector3 localPosition, float duration);
Tween Scale(Transform& transform, Vector3 localScale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);
Tween ScaleX(Transform& transform, float x, float duration);
Tween Rotate(Transform& transform, Vector3 worldEulerDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(Transform& transform, Vector3 localEulerDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

// Punches push away by `punch` and spring back to where they started (see MakePunchPath):
// `vibrato` swings, `elasticity` in [0, 1] for how far past the start each swing back goes.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// Shakes jitter around the start and come back to it (see MakeShakePath): `vibrato` shakes of size
// `strength` (per axis, or the same on every axis), each turned at most `randomness` degrees from the
// way back, shrinking toward the end with `fadeOut`.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// Any value reached through a getter and a setter.
Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
         float duration);
Tween To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);
// The alpha of a colour, the other channels left as they are at each step.
Tween Fade(const Object& target, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
           float duration);
// A fill amount (or any 0..1 fraction).
Tween Fill(const Object& target, std::function<float()> get, std::function<void(float)> set, float endAmount,
           float duration);

// Ends every tween of the object (with `complete`, each jumps to its end and calls back first);
// returns how many there were. A transform's tweens belong to its game object.
int Kill(const Object& target, bool complete = false);
int Kill(const Transform& transform, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace engine::tween
