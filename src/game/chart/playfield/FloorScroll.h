#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

// Floor decoration that runs toward the player: every frame each child moves `speed` scene units a
// second toward the camera along its local depth, and one that passes `nearDepth` comes back at
// the far end of the band (`nearDepth` + `length`). Each child's sprite takes `colour`, fading to
// nothing toward the far end. Game time, so a pause stops it.
class FloorScroll final : public engine::Component {
public:
    float speed = 5.0f;
    float nearDepth = 2.0f;
    float length = 60.0f;
    engine::Color colour = engine::Color::White();

    // Where a child at local depth `depth` stands after `seconds` (pure: the wrap, for tests).
    float Advance(float depth, float seconds) const;
    // How strongly a child at `depth` shows, 0..1: full near the player, nothing at the far end.
    float GetFade(float depth) const;

protected:
    void Update() override;
};
