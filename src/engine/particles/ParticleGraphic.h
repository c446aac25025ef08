#pragma once
#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

namespace engine::ui {

// Draws the ParticleSystem of its object under a canvas, in canvas units: a local system's particles
// sit in the object's rectangle space (pivot at the origin), a world system's in the canvas's space.
// Sizes, speeds and gravity are canvas units too. It also tells the system where it stands, so a
// world system's newborns start at the object. Catches no fingers.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Draw(const UiDrawContext& context) const override;
};

// The usual UI particle object: a RectTransform, the system and its graphic, on `object`.
ParticleSystem* AddCanvasParticles(GameObject& object);

}  // namespace engine::ui
