#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Clips its object's subtree to the object's rectangle (its screen bounding box), for drawing and for
// hit testing alike. Scroll views put one on their viewport.
class RectMask final : public Component {};

}  // namespace engine::ui
