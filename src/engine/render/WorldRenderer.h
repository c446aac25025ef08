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
//
// Static sprites and lines (isStatic) are drawn into a cached layer of the screen's size, over
// `background`, which is then copied opaque under everything else each frame. The layer is drawn
// again only when what it shows changes: the projected corners, colours, textures and blends of the
// static pieces and the screen size are compared with the last drawing.
class WorldRenderer {
public:
    explicit WorldRenderer(const SpriteLibrary& sprites) : sprites_(sprites) {}
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    void Render(const Engine& engine, const Camera& camera, RenderBackend& backend, Color background);
    // How many times the static layer has been drawn (tests, benchmarks).
    long GetStaticLayerDraws() const { return staticLayerDraws_; }

private:
    struct Piece {
        float depth;
        size_t order;
        TextureId texture;
        BlendMode blend;
        size_t first;  // into vertices_
        size_t count;
        bool isStatic;
    };
    void AddPiece(float depth, TextureId texture, BlendMode blend, size_t first, bool isStatic = false);
    void AddParticles(const ParticleSystem& system, const Camera& camera);
    // Draws `pieces` back to front, runs of one texture and blend as one draw.
    void DrawPieces(const std::vector<Piece>& pieces, RenderBackend& backend);
    // Brings the static layer up to date and copies it to the screen; false when there is none.
    bool DrawStaticLayer(RenderBackend& backend, Color background);

    const SpriteLibrary& sprites_;
    std::vector<Piece> pieces_;
    std::vector<RenderVertex> vertices_;
    std::vector<RenderVertex> batch_;
    std::vector<Piece> staticPieces_;
    RenderBackend* layerBackend_ = nullptr;
    TextureId layer_ = 0;
    int layerWidth_ = 0;
    int layerHeight_ = 0;
    uint64_t layerSignature_ = 0;
    long staticLayerDraws_ = 0;
};

}  // namespace engine
