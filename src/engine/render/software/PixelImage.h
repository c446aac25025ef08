#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An image the software rasteriser reads or draws into: 32-bit pixels holding the bytes R, G, B, A in
// memory order, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const uint32_t* Row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
};

// A rectangle of whole pixels, rows counted from the top; `x1`, `y1` are one past the last.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
};

}  // namespace engine
