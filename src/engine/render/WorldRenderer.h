#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteLibrary.h"

#include <vector>

namespace engine {

class Camera;
class Engine;
class ParticleSystem;

// Draws the world of the current scenes as `camera` sees it: every active SpriteRenderer (a quad of
// its sprite's world size through its object's transform), every active LineRenderer (world-space
// points, width in scene units, narrowing with distance) and every active ParticleSystem outside the
// UI (one camera-facing quad per particle, the system placed at its emitter's depth), back to front
// by their mean depth; equal
// depths keep creation order. Anything with a corner at or behind the near plane is left out.
// Consecutive pieces of one texture and blend go to the backend as one draw.
class WorldRenderer {
public:
    explicit WorldRenderer(const SpriteLibrary& sprites) : sprites_(sprites) {}

    void Render(const Engine& engine, const Camera& camera, RenderBackend& backend);

private:
    struct Piece {
        float depth;
        size_t order;
        TextureId texture;
        BlendMode blend;
        size_t first;  // into vertices_
        size_t count;
    };
    void AddPiece(float depth, TextureId texture, BlendMode blend, size_t first);
    void AddParticles(const ParticleSystem& system, const Camera& camera);

    const SpriteLibrary& sprites_;
    std::vector<Piece> pieces_;
    std::vector<RenderVertex> vertices_;
    std::vector<RenderVertex> batch_;
};

}  // namespace engine
