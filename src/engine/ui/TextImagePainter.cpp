/*
 * Draws a Text as one textured quad, from an image rendered at its size on screen. Paint works out
 * that size, reuses or renders the image, uploads it once and places it in the rectangle. Three
 * maps carry state between frames: `fits_` keeps shrunken sizes, `shown_` what each Text last
 * drew, and `textures_` the upload for each image. Paint stamps the entries it uses with the frame
 * number, and Sweep drops those unused for more than kKeepFrames frames.
 */
#include "engine/ui/TextImagePainter.h"

#include "engine/render/Draw2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

enum class Side { Low, Middle, High };

Side Horizontal(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return Side::Low;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return Side::High;
        default:
            return Side::Middle;
    }
}

// Low is the bottom because y points up, so the Lower anchors map to it.
Side Vertical(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return Side::Low;
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return Side::High;
        default:
            return Side::Middle;
    }
}

// Returns the low edge of a span of `size` within low..high. For -100..100 and size 60 that is
// -100, 40 or -30 for Low, High and Middle. A span too large for the middle overhangs both ends
// evenly.
float Place(Side side, float low, float high, float size) {
    switch (side) {
        case Side::Low:
            return low;
        case Side::High:
            return high - size;
        case Side::Middle:
            break;
    }
    return (low + high - size) * 0.5f;
}

}  // namespace

// Textures are freed through `backend_`, so it must outlive the painter and be the same backend
// that Paint is given.
TextImagePainter::~TextImagePainter() {
    for (auto& [key, entry] : textures_) backend_.DestroyTexture(entry.texture);
}

// Runs once a frame, however many texts are painted. Paint calls it before taking references into
// the maps, since erasing an entry would leave its reference dangling.
void TextImagePainter::Sweep(long frame) {
    if (frame == sweptFrame_)
        return;
    sweptFrame_ = frame;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame - it->second.lastFrame > kKeepFrames) {
            backend_.DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(fits_, [frame](const auto& fit) { return frame - fit.second.lastFrame > kKeepFrames; });
    std::erase_if(shown_, [frame](const auto& item) { return frame - item.second.lastFrame > kKeepFrames; });
}

// Finds a size at which the text fits the width on one line, and remembers it by text, size and
// width. Size 40 measuring 360 pixels against 300 gives floor(40 * 300 / 360) = 33, which is
// measured in turn. The search ends at the smallest size or after four tries, so the result may
// still be too wide and is then left to the overflow mode.
int TextImagePainter::FittedSize(const Text& text, const TextStyle& style, long frame) {
    Fit& fit = fits_[{text.text, style.size, style.maxWidth}];
    fit.lastFrame = frame;
    if (fit.size > 0)
        return fit.size;
    TextStyle oneLine = style;
    oneLine.maxWidth = 0;
    oneLine.overflow = TextOverflow::Wrap;
    const int smallest = std::max(1, static_cast<int>(std::ceil(style.size * Text::kSmallestFit)));
    int size = style.size;
    // Widths do not scale exactly with the size (hinting, rounding), so the first guess is checked.
    for (int attempt = 0; attempt < 4 && size > smallest; ++attempt) {
        oneLine.size = size;
        const int width = renderer_.Measure(text.text, oneLine).width;
        if (width <= style.maxWidth)
            break;
        const int guess = static_cast<int>(std::floor(size * static_cast<float>(style.maxWidth) / width));
        // Each try goes down by at least one, so rounding cannot repeat a size.
        size = std::max(smallest, std::min(size - 1, guess));
    }
    fit.size = size;
    return size;
}

void TextImagePainter::Paint(RenderBackend& backend, const Text& text, const UiRect& rect,
                             const Affine2D& world, bool mirrored) {
    const long frame = Time::GetFrameCount();
    Sweep(frame);
    // Canvas units to screen pixels along the element's x axis.
    const float scale = std::sqrt(world.a * world.a + world.b * world.b);
    // Too small to see, and the scale is a divisor further down.
    if (scale <= 1e-4f)
        return;
    const float pixelSize = text.fontSize * scale;
    TextStyle style;
    style.size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    // The image is white and the quad carries the text's colour, so a fade or colour change needs
    // no new image.
    style.color = Color::White();
    Side horizontal = Horizontal(text.alignment);
    // Left and right swap for both the line alignment and the quad's place; centred text stays.
    if (mirrored && horizontal != Side::Middle)
        horizontal = horizontal == Side::Low ? Side::High : Side::Low;
    style.align = horizontal == Side::Low    ? TextAlign::Left
                  : horizontal == Side::High ? TextAlign::Right
                                             : TextAlign::Center;
    style.maxWidth = std::max(1, static_cast<int>(std::floor(rect.GetSize().x * scale)));
    style.overflow = text.overflow;
    style.keepEnd = text.keepEnd;

    // Image pixels to screen pixels: 1 for an image rendered for this size.
    float imageScale = 1.0f;
    std::shared_ptr<const TextImage> image;
    Shown& shown = shown_[&text];
    const float rectWidth = rect.GetSize().x;
    // Compares what shapes the lines apart from the on-screen scale, with the width in canvas
    // units, so a scaling element still counts as the same layout. It also guards against another
    // Text at a remembered address.
    const bool sameLayout = shown.image && shown.text == text.text && shown.fontSize == text.fontSize &&
                            shown.rectWidth == rectWidth && shown.shrinkToFit == text.shrinkToFit &&
                            shown.style.align == style.align && shown.style.overflow == style.overflow &&
                            shown.style.keepEnd == style.keepEnd;
    const float ratio = sameLayout ? pixelSize / shown.renderedFor : 0.0f;
    const int askedSize = style.size;
    // While the size keeps changing, the old image is stretched instead of rendering one each
    // frame. A 32-pixel text growing to 35.2 is drawn at ratio 1.1 if kScaledReuse allows it; once
    // the next frame asks for 35 again, it is rendered for that size.
    if (sameLayout && askedSize != shown.askedSize && ratio <= kScaledReuse && ratio >= 1.0f / kScaledReuse) {
        image = shown.image;
        imageScale = ratio;
    } else {
        if (text.shrinkToFit && !text.text.empty())
            style.size = FittedSize(text, style, frame);
        image = renderer_.Render(text.text, style);
        shown.text = text.text;
        shown.fontSize = text.fontSize;
        shown.rectWidth = rectWidth;
        shown.shrinkToFit = text.shrinkToFit;
        shown.style = style;
        shown.image = image;
        shown.renderedFor = pixelSize;
    }
    // This is the size before shrinking, so a fitted text is not taken for one that changed size.
    shown.askedSize = askedSize;
    shown.lastFrame = frame;
    if (!image || image->width <= 0 || image->height <= 0)
        return;

    Entry& entry = textures_[image.get()];
    if (entry.texture == 0) {
        // Holding the image keeps its address, the map's key, from being reused while the texture
        // lives.
        entry.image = image;
        entry.texture = backend.CreateTexture(image->width, image->height, image->pixels);
        if (entry.texture == 0) {
            // Without the failed entry, the next Paint tries the upload again.
            textures_.erase(image.get());
            return;
        }
    }
    entry.lastFrame = frame;

    // Back from image pixels to canvas units: 200 pixels at ratio 1.1 and scale 2 make 110 units,
    // which `world` turns into 220 on screen.
    Vector2 size{image->width * imageScale / scale, image->height * imageScale / scale};
    float x = Place(horizontal, rect.min.x, rect.max.x, size.x);
    float y = Place(Vertical(text.alignment), rect.min.y, rect.max.y, size.y);
    QuadCorners corners = {world.Apply({x, y}), world.Apply({x + size.x, y}),
                           world.Apply({x + size.x, y + size.y}), world.Apply({x, y + size.y})};
    std::vector<RenderVertex> vertices;
    AppendQuad(vertices, corners, text.color);
    backend.DrawTriangles(vertices, entry.texture, BlendMode::Alpha);
}

}  // namespace engine::ui
