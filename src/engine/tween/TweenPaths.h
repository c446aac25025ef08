#pragma once
#include "engine/math/Vector3.h"

#include <random>
#include <vector>

namespace engine {

// The offset paths that punch and shake tweens follow: points spaced evenly in time over [0, 1],
// starting and ending at the rest position (zero offset).

// A punch: out to the full `punch`, then `vibrato` − 1 swings back and forth around the rest position
// with amplitudes falling linearly, each backward swing scaled by `elasticity` (0: never past the rest
// position, 1: as far back as forward), and home.
std::vector<Vector3> MakePunchPath(Vector3 punch, int vibrato, float elasticity);

// A shake: `vibrato` random offsets of size `strength` (per axis; an axis of strength 0 never moves),
// each heading roughly back the way the previous one came, turned by a random angle of at most
// `randomnessDegrees`; with `fadeOut` the sizes fall linearly toward the end.
std::vector<Vector3> MakeShakePath(Vector3 strength, int vibrato, float randomnessDegrees, bool fadeOut,
                                   std::mt19937& random);

// The offset at t in [0, 1]: straight lines between points, or eased in and out at each point
// (`smooth`), which makes a punch swing like a spring.
Vector3 SamplePath(const std::vector<Vector3>& path, float t, bool smooth);

}  // namespace engine
