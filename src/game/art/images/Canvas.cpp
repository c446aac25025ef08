/*
 * Starts every painting as a clear float buffer and ends it as RGBA8, dividing the premultiplied
 * colours by their alpha on the way out.
 */
#include "art/images/Canvas.h"

#include <cmath>

namespace art::images {

// A size below 1 becomes 1, so unit_ is at least 0.5 and the header's divisions by it stay finite.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      unit_(static_cast<float>(std::min(width_, height_)) * 0.5f),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

engine::RgbaImage Canvas::ToImage() const {
    engine::RgbaImage image{width_, height_, std::vector<uint8_t>(pixels_.size())};
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = std::min(pixels_[i + 3], 1.0f);
        // Straight alpha; light added beyond full brightness is clipped.
        const float k = a > 1e-6f ? 1.0f / a : 0.0f;
        image.pixels[i] = byte(pixels_[i] * k);
        image.pixels[i + 1] = byte(pixels_[i + 1] * k);
        image.pixels[i + 2] = byte(pixels_[i + 2] * k);
        image.pixels[i + 3] = byte(a);
    }
    return image;
}

}  // namespace art::images
