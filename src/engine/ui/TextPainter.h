#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/RectLayout.h"

#include <string>

namespace engine::ui {

class Text;

// Draws a Text element's string into its rectangle. The text layer provides one (shaping, fonts);
// with none set, Text elements draw nothing. `rect` is in the element's own space, `world` maps it
// to the screen. `mirrored` (a right-to-left canvas) swaps left and right alignment.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    virtual void Paint(RenderBackend& backend, const Text& text, const UiRect& rect, const Affine2D& world,
                       bool mirrored) = 0;
};

}  // namespace engine::ui
