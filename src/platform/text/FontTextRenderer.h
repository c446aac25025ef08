#pragma once
#include "engine/text/TextImageCache.h"
#include "engine/text/TextRenderer.h"
#include "platform/text/FontCatalog.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A run of one face, script and direction, placed on its line. `x` is from the line's left edge.
struct LaidOutRun {
    std::string text;  // UTF-8, logical order
    int face = -1;     // in the renderer's FontCatalog
    ScriptTag script = 0;
    bool rightToLeft = false;
    int x = 0;
    int width = 0;
    int level = 0;         // bidi embedding level; odd reads right to left
    size_t paragraph = 0;  // which paragraph of the text, and its letters [begin, end)
    size_t begin = 0;
    size_t end = 0;
};

// A line: runs in display order, left to right. `x`/`y` place it in the text's box.
struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    bool rightToLeft = false;  // its paragraph's direction
    int x = 0;
    int y = 0;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    engine::TextMetrics metrics;
};

// The engine's text renderer: each run is shaped by HarfBuzz with its script, direction and language (the
// whole paragraph given as context, so Arabic joins across run ends) and its glyphs rasterized by
// FreeType, in the first face of its script's chain that has its letters. Glyph bitmaps are kept per
// face, size and glyph.
class FontTextRenderer final : public engine::TextRenderer {
public:
    FontTextRenderer();
    ~FontTextRenderer() override;
    FontTextRenderer(const FontTextRenderer&) = delete;
    FontTextRenderer& operator=(const FontTextRenderer&) = delete;

    // Whether FreeType started and a font was found; otherwise every text measures and renders empty.
    bool IsReady() const;

    engine::TextMetrics Measure(std::string_view text, const engine::TextStyle& style) override;
    std::shared_ptr<const engine::TextImage> Render(std::string_view text,
                                                    const engine::TextStyle& style) override;

    // The runs and lines Render would draw.
    TextLayout Layout(std::string_view text, const engine::TextStyle& style);

    FontCatalog& GetFonts();
    const engine::TextImageCache& GetCache() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
