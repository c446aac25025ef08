#pragma once
#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A string drawn in its rectangle by the text painter of the drawing context (none: nothing drawn).
// Text does not catch fingers unless asked.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;     // UTF-8
    float fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Wrap: lines break to stay within the rectangle's width. Ellipsis: one line, shortened with "…"
    // to that width, never in its last keepEnd bytes.
    TextOverflow overflow = TextOverflow::Wrap;
    size_t keepEnd = 0;
    // A text whose lines are wider than the rectangle is drawn smaller, down to kSmallestFit of its
    // size, before it wraps or is shortened: a button's caption in a longer language stays on its line.
    bool shrinkToFit = false;
    static constexpr float kSmallestFit = 0.7f;

    void Draw(const UiDrawContext& context) const override;
};

}  // namespace engine::ui
