#pragma once

class HitErrorMeter;
namespace engine {
class GameObject;
}

namespace app {

// The live timing strip at the bottom centre of the play screen, under the grid: a dark bar with the
// Perfect band, the centre line and a ring of ticks. Hidden unless the player turned it on.
HitErrorMeter* BuildHitErrorStrip(engine::GameObject* canvas);

}  // namespace app
