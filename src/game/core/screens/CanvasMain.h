#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {
class Canvas;
}

// Sets up the interface canvas when it is enabled: the canvas of its own object unless one is set.
// The engine draws every canvas in screen space over the world, so the camera and plane distance a
// camera-space canvas would take have no counterpart here; the canvas is kept at the reference
// resolution of the game's layouts.
class CanvasMain : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;

protected:
    void OnEnable() override;
};
