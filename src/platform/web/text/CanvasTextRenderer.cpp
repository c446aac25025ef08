/*
 * Measures and draws text by handing it to the page's JavaScript. Measure and Render both resolve
 * a language, build a key from it with the text and style, and go to the page through Lay only
 * when their own store has no entry. The two stores are separate: measuring first does not save
 * Render its call. Only Render asks for pixels, which it tints, frees and keeps as a shared image.
 */
#include "platform/web/text/CanvasTextRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"

namespace platform::web {

// web/js/library_tarvelle.js. Lays out `text` and fills `metrics` (width, height, ascent, lineCount,
// rightToLeft); with `draw`, returns malloc'd straight-alpha RGBA pixels of that size (the caller frees
// them), else null.
extern "C" uint8_t* tarvelle_text_draw(const char* text, int length, int size, int maxWidth, int ellipsis,
                                       int keepEnd, int align, const char* language, int draw, int32_t* metrics);

namespace {

// A style without its own language takes the game's current one at the time of the call, so the
// same style can resolve differently after a language change.
std::string LanguageOf(const engine::TextStyle& style) {
    if (!style.language.empty()) return style.language;
    return engine::GetLanguageTag(engine::Localization::GetInstance().GetCurrentLanguage());
}

// `pixels` is a malloc'd buffer with no destructor behind it: whoever asks Lay to draw must free
// it.
struct Drawn {
    engine::TextMetrics metrics;
    uint8_t* pixels = nullptr;
};

Drawn Lay(std::string_view text, const engine::TextStyle& style, const std::string& language, bool draw) {
    int32_t out[5] = {};
    Drawn drawn;
    // The text goes with its byte length because a string_view need not end in a null. The size is
    // held to 1..512, so 0 is laid out as 1.
    drawn.pixels = tarvelle_text_draw(text.data(), static_cast<int>(text.size()), std::clamp(style.size, 1, 512),
                                      style.maxWidth, style.overflow == engine::TextOverflow::Ellipsis,
                                      static_cast<int>(style.keepEnd), static_cast<int>(style.align), language.c_str(),
                                      draw, out);
    drawn.metrics = {.width = out[0], .height = out[1], .ascent = out[2], .lineCount = out[3],
                     .rightToLeft = out[4] != 0};
    return drawn;
}

}  // namespace

engine::TextMetrics CanvasTextRenderer::Measure(std::string_view text, const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    // The key is given the resolved language rather than the style's field, which may be empty.
    std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto found = measured_.find(key); found != measured_.end()) return found->second;
    const engine::TextMetrics metrics = Lay(text, style, language, false).metrics;
    // A full table is emptied in one go, before the insert so that the new entry stays.
    if (measured_.size() >= kMeasuredEntries) measured_.clear();
    measured_.emplace(std::move(key), metrics);
    return metrics;
}

std::shared_ptr<const engine::TextImage> CanvasTextRenderer::Render(std::string_view text,
                                                                    const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    const std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto cached = cache_.Find(key)) return cached;
    Drawn drawn = Lay(text, style, language, true);
    auto image = std::make_shared<engine::TextImage>();
    image->width = drawn.metrics.width;
    image->height = drawn.metrics.height;
    image->ascent = drawn.metrics.ascent;
    const size_t count = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    // resize fills with zeros, so when no pixels come back the image is fully transparent, and it
    // is cached like any other.
    image->pixels.resize(count * 4);
    const engine::Color ink = style.color;
    // Adding 0.5 rounds to nearest: 0.5 gives 128, and values outside 0..1 are clamped first.
    const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const uint8_t r = channel(ink.r), g = channel(ink.g), b = channel(ink.b);
    if (drawn.pixels) {
        // The page draws white ink: its alpha is the coverage, which the style's colour and alpha tint.
        for (size_t i = 0; i < count; ++i) {
            image->pixels[i * 4 + 0] = r;
            image->pixels[i * 4 + 1] = g;
            image->pixels[i * 4 + 2] = b;
            image->pixels[i * 4 + 3] = static_cast<uint8_t>(drawn.pixels[i * 4 + 3] * ink.a + 0.5f);
        }
        std::free(drawn.pixels);
    }
    std::shared_ptr<const engine::TextImage> result = std::move(image);
    cache_.Insert(key, result);
    return result;
}

}  // namespace platform::web
