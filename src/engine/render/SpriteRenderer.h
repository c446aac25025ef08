#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

// Draws a sprite, named as the content names it, at its object's transform. Data only: the renderer
// resolves the name and draws what is active.
class SpriteRenderer final : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    // Neither moves nor changes while its scene runs (backdrops, the floor, the lanes): the renderer
    // draws the static things once into a cached layer behind everything else, and again only when
    // the camera, the screen or one of them changes.
    bool isStatic = false;
};

}  // namespace engine
