/*
 * Keeps one backend texture per sprite name, and fills gaps on lookup by running the painter whose
 * prefix fits. Added and painted images both pass through AddTexture, which checks them, uploads
 * them and replaces any earlier entry.
 */
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, sprite] : sprites_) backend_.DestroyTexture(sprite.texture);
}

bool SpriteLibrary::Add(const std::string& name, const RgbaImage& image, Vector2 worldSize, BlendMode blend) {
    return AddTexture(name, image, worldSize, blend);
}

bool SpriteLibrary::AddTexture(const std::string& name, const RgbaImage& image, Vector2 worldSize,
                               BlendMode blend) const {
    // Four bytes a pixel: a 2 by 3 image must hold exactly 24.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    TextureId texture = backend_.CreateTexture(image.width, image.height, image.pixels);
    if (texture == 0)
        return false;
    // The upload has already succeeded, so the old texture can go. Replacing the entry in place
    // keeps pointers from Find valid.
    auto [it, added] = sprites_.try_emplace(name);
    if (!added)
        backend_.DestroyTexture(it->second.texture);
    it->second = Sprite{texture, image.width, image.height, worldSize, blend};
    return true;
}

const Sprite* SpriteLibrary::Find(const std::string& name) const {
    if (auto it = sprites_.find(name); it != sprites_.end())
        return &it->second;
    // Painters are tried in the order they were set; if one's image is rejected, the next matching
    // prefix gets its turn.
    for (const auto& [prefix, paint] : painters_)
        if (name.starts_with(prefix) && AddTexture(name, paint(name), {1.0f, 1.0f}, BlendMode::Alpha))
            return &sprites_.find(name)->second;
    return nullptr;
}

void SpriteLibrary::SetPainter(std::string prefix, Painter painter) {
    painters_.emplace_back(std::move(prefix), std::move(painter));
}

}  // namespace engine
