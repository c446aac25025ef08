#pragma once
#include "engine/text/TextRenderer.h"
#include "engine/ui/TextPainter.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine::ui {

// Draws Text elements with the engine's text renderer: the string is rendered once in white at the
// element's size in screen pixels (wrapped or shortened to its rectangle's width, as the element
// asks), kept as a texture, and drawn tinted by the element's colour, so fades cost nothing.
// While only an element's scale moves from frame to frame (a punch, a zoom), the image it showed is
// drawn scaled, within kScaledReuse of the size it was made at, instead of rendering the text at
// every size in between; once the scale holds still for a frame the text is rendered sharp at its
// size again. Textures unused for kKeepFrames frames are let go. Lives no longer than its backend.
class TextImagePainter final : public TextPainter {
public:
    static constexpr long kKeepFrames = 120;
    static constexpr float kScaledReuse = 1.35f;

    TextImagePainter(RenderBackend& backend, TextRenderer& renderer)
        : backend_(backend), renderer_(renderer) {}
    ~TextImagePainter() override;
    TextImagePainter(const TextImagePainter&) = delete;
    TextImagePainter& operator=(const TextImagePainter&) = delete;

    void Paint(RenderBackend& backend, const Text& text, const UiRect& rect, const Affine2D& world,
               bool mirrored) override;
    size_t GetTextureCount() const { return textures_.size(); }
    TextRenderer& GetRenderer() const { return renderer_; }

private:
    // What one element showed last, and the size it asked for in the frame before.
    struct Shown {
        std::string text;
        float fontSize = 0.0f;
        float rectWidth = 0.0f;
        bool shrinkToFit = false;
        TextStyle style;  // as rendered
        std::shared_ptr<const TextImage> image;
        float renderedFor = 0.0f;  // the element's size in screen pixels the image was made for
        int askedSize = 0;
        long lastFrame = 0;
    };
    struct Entry {
        std::shared_ptr<const TextImage> image;
        TextureId texture = 0;
        long lastFrame = 0;
    };
    void Sweep(long frame);
    // The size in pixels at which `text`'s lines fit `style.maxWidth` unwrapped, within its
    // shrinking limit (remembered while the text is drawn).
    int FittedSize(const Text& text, const TextStyle& style, long frame);

    RenderBackend& backend_;
    TextRenderer& renderer_;
    std::map<const TextImage*, Entry> textures_;
    std::unordered_map<const Text*, Shown> shown_;
    struct Fit {
        int size = 0;
        long lastFrame = 0;
    };
    std::map<std::tuple<std::string, int, int>, Fit> fits_;  // by text, size and width
    long sweptFrame_ = -1;
};

}  // namespace engine::ui
