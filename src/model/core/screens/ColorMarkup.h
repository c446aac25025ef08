#pragma once
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

// The one piece of rich text the game's messages use: a whole message wrapped in
// "<color=NAME>" … "</color>". The engine's text element draws plain strings, so a view splits the
// markup into the text to draw and the colour to tint it with.
struct ColorMarkup {
    std::string text;
    std::optional<engine::Color> color;  // none: no markup, or a colour name we do not know
};

// Splits one leading "<color=…>" and one trailing "</color>" off `markup`; anything else is text.
ColorMarkup ParseColorMarkup(std::string_view markup);

// The rich-text colour names ("white", "lime", "red", …) and "#RRGGBB" / "#RRGGBBAA".
std::optional<engine::Color> NamedColor(std::string_view name);
