#pragma once
#include "engine/scene/Component.h"

#include <string>

// On the template of each theme decoration: what that theme changes in play while it is equipped.
// The session places the equipped theme's decoration in the play scene.
class ThemeScript final : public engine::Component {
public:
    std::string shadow;          // sprite of node shadows
    std::string sliceParticles;  // a particle effect of the theme
};
