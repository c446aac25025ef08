/*
 * Keeps one backend texture per sprite name, freed on replacement or destruction. Add checks and
 * uploads the image before it touches the map, so a failed call changes nothing.
 */
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpriteLibrary::~SpriteLibrary() {
    for (auto& [name, sprite] : sprites_) backend_.DestroyTexture(sprite.texture);
}

bool SpriteLibrary::Add(const std::string& name, const RgbaImage& image, Vector2 worldSize, BlendMode blend) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    TextureId texture = backend_.CreateTexture(image.width, image.height, image.pixels);
    if (texture == 0)
        return false;
    auto [it, added] = sprites_.try_emplace(name);
    // try_emplace leaves an existing entry as it was, so its old texture is still known here and
    // is freed before the entry is overwritten.
    if (!added)
        backend_.DestroyTexture(it->second.texture);
    it->second = Sprite{texture, image.width, image.height, worldSize, blend};
    return true;
}

const Sprite* SpriteLibrary::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
