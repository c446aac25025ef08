#pragma once
#include "engine/text/TextImageCache.h"
#include "engine/text/TextRenderer.h"

#include <string>
#include <unordered_map>

namespace platform::web {

// The engine's text renderer in the browser: the page's canvas text lays out, shapes and draws each
// text (every script of the game's languages, right-to-left runs included, in the browser's own fonts),
// and the pixels come back as the engine's text image, white ink tinted by the style's colour as the
// desktop draws it. Lines wrap at spaces (anywhere between letters of Chinese and Japanese) and at
// '\n'; Ellipsis shortens each line with "…" before its last keepEnd bytes (web/js/text.js).
class CanvasTextRenderer final : public engine::TextRenderer {
public:
    engine::TextMetrics Measure(std::string_view text, const engine::TextStyle& style) override;
    std::shared_ptr<const engine::TextImage> Render(std::string_view text, const engine::TextStyle& style) override;

private:
    static constexpr size_t kCacheEntries = 512;
    static constexpr size_t kCacheBytes = size_t{32} << 20;
    static constexpr size_t kMeasuredEntries = 4096;

    engine::TextImageCache cache_{kCacheEntries, kCacheBytes};
    std::unordered_map<std::string, engine::TextMetrics> measured_;
};

}  // namespace platform::web
