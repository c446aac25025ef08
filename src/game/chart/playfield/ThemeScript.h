#pragma once
#include "engine/scene/Component.h"

#include <string>

// What a theme changes in play while it is equipped. The playfield's builder dresses the play and
// the tutorial scenes in the equipped theme and gives each scene one of these.
class ThemeScript final : public engine::Component {
public:
    std::string shadow;          // sprite of node shadows
    std::string sliceParticles;  // a particle effect of the theme
};
