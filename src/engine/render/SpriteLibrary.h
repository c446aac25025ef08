#pragma once
#include "engine/render/RenderBackend.h"

#include <map>
#include <string>

namespace engine {

// A sprite as drawn: its texture, how it blends, and its size in scene units (the quad a
// SpriteRenderer draws, centred on its object, before the object's scale).
struct Sprite {
    TextureId texture = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Vector2 worldSize{1.0f, 1.0f};
    BlendMode blend = BlendMode::Alpha;
};

// The sprites the game draws, by name, made into textures of one backend. A name not added draws as
// a plain quad of the renderer's colour. Owns its textures; must not outlive the backend.
class SpriteLibrary {
public:
    explicit SpriteLibrary(RenderBackend& backend) : backend_(backend) {}
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Adds or replaces `name`. Returns false (and keeps any previous sprite) when the image is empty,
    // its pixel count does not match its size, or the backend refuses it.
    bool Add(const std::string& name, const RgbaImage& image, Vector2 worldSize = {1.0f, 1.0f},
             BlendMode blend = BlendMode::Alpha);
    const Sprite* Find(const std::string& name) const;
    RenderBackend& GetBackend() const { return backend_; }

private:
    RenderBackend& backend_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
