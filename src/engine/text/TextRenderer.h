#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a line sits inside the text's box. Auto is Left for a left-to-right paragraph and Right for a
// right-to-left one (Arabic, Hebrew), decided per paragraph by its first strong letter.
enum class TextAlign { Auto, Left, Center, Right };

// What a text wider than its maxWidth does.
enum class TextOverflow {
    Wrap,      // breaks into more lines
    Ellipsis,  // each paragraph stays one line, shortened at a letter's edge and ended with "…"
};

// How to draw a text. Sizes are in pixels.
struct TextStyle {
    int size = 24;                 // the font's em size, 1 to 512 (clamped)
    Color color = Color::White();  // straight (not premultiplied) colour of the ink
    TextAlign align = TextAlign::Auto;
    // Lines wrap to stay within this width (only a single letter wider than it overflows); 0 or less:
    // never wrap.
    int maxWidth = 0;
    TextOverflow overflow = TextOverflow::Wrap;
    // Ellipsis: the last keepEnd bytes of the text are never shortened; the cut and the "…" come
    // before them ("A very long ti… - 42 %"). Whole letters only: a count inside one keeps it whole.
    size_t keepEnd = 0;
    // BCP 47 tag of the text's language ("ja", "zh-Hant", "ar"); it picks the Han forms of Chinese,
    // Japanese and Korean. Empty: the language that engine::Localization reports as current.
    std::string language;
};

// The box a text takes. `ascent` is the distance from the top to the first line's baseline.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int lineCount = 0;
    // Whether the first paragraph reads right to left. The image is as wide as its widest line; a
    // caller that places it in a wider box aligns it the same way (Auto: right when this is set).
    bool rightToLeft = false;
};

// A rendered text: RGBA8, rows top to bottom, 4 bytes a pixel, straight alpha. `width`/`height` are
// those of TextMetrics; an empty text gives a 0 × 0 image.
struct TextImage {
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::vector<uint8_t> pixels;
};

// Measures and renders UTF-8 text in any of the game's languages: scripts shaped and joined, right-to-left
// runs in visual order, the font for each run picked from a fallback chain so that no letter is missing.
// Lines break at '\n' and, with a maxWidth, between words (between any two letters of Chinese and
// Japanese, and inside a word longer than the width).
//
// Main thread only. Render keeps recent results (by text, size, colour, alignment, width and
// language), so calling it every frame with the same arguments costs a look-up.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    virtual TextMetrics Measure(std::string_view text, const TextStyle& style) = 0;
    // The image stays valid as long as the caller holds it, even after the cache lets it go.
    virtual std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style) = 0;

    // The renderer the game draws with; null until the platform installs one. Not owned.
    static TextRenderer* Get();
    static void Install(TextRenderer* renderer);
};

}  // namespace engine
