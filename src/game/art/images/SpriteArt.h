#pragma once
#include "engine/math/Vector2.h"
#include "engine/render/RenderBackend.h"

#include <string>
#include <vector>

namespace art::images {

// A painted sprite ready for the sprite library: its name, pixels, size in scene units when drawn in
// the world, and how it blends.
struct SpriteArt {
    std::string name;
    engine::RgbaImage image;
    engine::Vector2 worldSize{1.0f, 1.0f};
    engine::BlendMode blend = engine::BlendMode::Alpha;
};

using SpriteList = std::vector<SpriteArt>;

}  // namespace art::images
