#pragma once

namespace engine {

// How a tween's progress follows its time. Each maps t in [0, 1] to a progress that starts at 0 and
// ends at 1; OutBack overshoots past 1 before settling, the flashes swing back toward the start.
//
//   Linear     t
//   InQuad     t²
//   OutQuad    1 − (1 − t)²
//   InOutQuad  2t² for t < ½, else 1 − 2(1 − t)²
//   OutBack    1 + (s + 1)(t − 1)³ + s(t − 1)², s = overshoot (1.70158 overshoots by about 10 %)
//   Flash      the value flashes n times onto the end value, n = overshoot rounded (at least 1): time is
//              cut into 2n − 1 equal swings, rising to the end value and falling back, in straight
//              lines, the last swing rising; so it always ends on the end value. The period sets the
//              decay in [−1, 1]: 0 falls back to the start value every time; d > 0 fades the flashes as
//              time goes (the k-th fall stops at d·k/n of the way to the end); d < 0 starts faint and
//              strengthens (the k-th fall stops at |d|·(n − k)/n).
//   InFlash    the same flashes, each swing eased in (quadratic): slow off each turn, fast into the next.
//
// With the default overshoot a flash ease makes two flashes.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, Flash, InFlash };

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress for t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace engine
