/*
 * Projects sprites, lines and particles to screen pixels on the CPU and draws them far to near.
 * Render gathers all vertices into one shared list, with a Piece naming each range, then sorts the
 * pieces, not the vertices. Static pieces go through DrawStaticLayer first, and DrawPieces batches
 * what remains. The ranges are indices into that list, so it must stay unchanged from the sort
 * until the last draw.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pixels per scene unit at `depth` in front of the camera.
float PixelsPerUnit(const Camera& camera, float depth) {
    // fieldOfView is the full vertical angle in degrees. At 90 degrees and 1000 pixels of height,
    // tan(45°) is 1, so depth 5 gives 1000 / 10 = 100 pixels per unit and depth 10 gives 50. A
    // depth of 0 would divide by zero, so callers reject points at or behind the near plane first.
    float halfFov = camera.fieldOfView * 0.5f * Mathf::Deg2Rad;
    return static_cast<float>(camera.pixelHeight) / (2.0f * std::tan(halfFov) * depth);
}

// FNV-1a over raw bytes: a cheap fingerprint of what the static layer shows.
uint64_t Fingerprint(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

// The layer texture is owned here, so the backend that made it must still be alive.
WorldRenderer::~WorldRenderer() {
    if (layerBackend_ && layer_)
        layerBackend_->DestroyTexture(layer_);
}

// Call after the piece's vertices are appended, with `first` taken before them: the count is
// whatever was added since. With `first` at 6 and 12 vertices now in the list, the piece covers 6.
void WorldRenderer::AddPiece(float depth, TextureId texture, BlendMode blend, size_t first, bool isStatic) {
    pieces_.push_back(Piece{depth, pieces_.size(), texture, blend, first, vertices_.size() - first, isStatic});
}

void WorldRenderer::AddParticles(const ParticleSystem& system, const Camera& camera) {
    const Transform& t = system.GetTransform();
    const Vector3 origin = camera.WorldToScreenPoint(t.GetPosition());
    // The emitter's own depth decides for the whole system: at or behind the near plane nothing is
    // drawn, even particles that lie in front of it.
    if (origin.z <= camera.nearClipPlane)
        return;
    const ParticleSettings& settings = system.GetSettings();
    const ParticleLook look = ResolveParticleLook(settings, &sprites_);
    const bool local = settings.simulationSpace == ParticleSpace::Local;
    const Vector3 position = t.GetPosition();
    const Quaternion rotation = t.GetRotation();
    const Vector3 scale = t.GetLossyScale();
    const float nearPlane = camera.nearClipPlane;
    const float farPlane = camera.farClipPlane;
    auto project = [&](Vector3 point, Vector2& screen, float& pixelsPerUnit) {
        // Local particles follow the emitter: scaled first, then rotated, then moved. World-space
        // ones are already where they belong.
        Vector3 world = local ? position + rotation * Vector3::Scale(scale, point) : point;
        Vector3 s = camera.WorldToScreenPoint(world);
        if (s.z <= nearPlane || s.z > farPlane)
            return false;
        screen = {s.x, s.y};
        pixelsPerUnit = PixelsPerUnit(camera, s.z);
        return true;
    };
    size_t first = vertices_.size();
    // Local systems pass the size of the x scale without its sign, so a mirrored scale of -2 still
    // gives 2.
    AppendParticleQuads(system.GetSimulation(), local ? std::fabs(scale.x) : 1.0f, look.aspect, project,
                        vertices_);
    // When no particle produced a quad, no empty piece is added.
    if (vertices_.size() > first)
        AddPiece(origin.z, look.texture, look.blend, first);
}

void WorldRenderer::Render(const Engine& engine, const Camera& camera, RenderBackend& backend, Color background) {
    pieces_.clear();
    vertices_.clear();
    const float nearPlane = camera.nearClipPlane;
    const float farPlane = camera.farClipPlane;
    for (const auto& object : engine.GetObjects()) {
        if (!object->IsActiveInHierarchy() || object->IsDestroying())
            continue;
        if (auto* sprite = object->GetComponent<SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled()) {
            const Sprite* found = sprites_.Find(sprite->sprite);
            // A sprite name that is not in the library still draws, as an untextured quad one unit
            // on each side.
            Vector2 half = (found ? found->worldSize : Vector2::One()) * 0.5f;
            const Transform& t = object->GetTransform();
            const Vector3 local[4] = {
                {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
            QuadCorners corners;
            float depth = 0.0f;
            bool visible = true;
            for (int i = 0; i < 4; ++i) {
                Vector3 screen = camera.WorldToScreenPoint(t.TransformPoint(local[i]));
                // One corner outside the depth range hides the whole sprite, because quads are not
                // cut at the planes.
                if (screen.z <= nearPlane || screen.z > farPlane)
                    visible = false;
                corners[i] = {screen.x, screen.y};
                // Adds up to the mean of the four corner depths, which is the sort key.
                depth += screen.z * 0.25f;
            }
            if (visible) {
                size_t first = vertices_.size();
                AppendQuad(vertices_, corners, sprite->color);
                AddPiece(depth, found ? found->texture : 0, found ? found->blend : BlendMode::Alpha, first,
                         sprite->isStatic);
            }
        }
        if (auto* line = object->GetComponent<LineRenderer>(); line && line->IsActiveAndEnabled()) {
            // At least 1, so `along` never divides by zero. With five points `last` is 4, so point
            // 1 is at 0.25, and a width going from 4 to 0 is 3 there.
            const size_t last = line->positions.size() > 1 ? line->positions.size() - 1 : 1;
            auto along = [last](size_t i) { return static_cast<float>(i) / static_cast<float>(last); };
            auto widthAt = [&](size_t i) {
                return line->endWidth ? line->width + (*line->endWidth - line->width) * along(i)
                                      : line->width;
            };
            auto colorAt = [&](size_t i) {
                return line->endColor ? Color::LerpUnclamped(line->color, *line->endColor, along(i))
                                      : line->color;
            };
            for (size_t i = 0; i + 1 < line->positions.size(); ++i) {
                Vector3 a = camera.WorldToScreenPoint(line->positions[i]);
                Vector3 b = camera.WorldToScreenPoint(line->positions[i + 1]);
                // Unlike a sprite, a segment is kept when just one end is past the far plane. An
                // end at or behind the near plane drops that segment, while the others still draw.
                if (a.z <= nearPlane || b.z <= nearPlane || (a.z > farPlane && b.z > farPlane))
                    continue;
                Vector2 from{a.x, a.y}, to{b.x, b.y};
                Vector2 direction = (to - from).Normalized();
                // Both ends fall on the same pixel position, as when the segment points straight
                // at the camera, so there is no direction to widen across.
                if (direction == Vector2::Zero())
                    continue;
                Vector2 side{-direction.y, direction.x};
                // Each end is scaled at its own depth, which makes the line narrow with distance:
                // width 0.2 at 100 pixels per unit is 10 pixels to each side, at 50 it is 5.
                Vector2 sideA = side * (widthAt(i) * 0.5f * PixelsPerUnit(camera, a.z));
                Vector2 sideB = side * (widthAt(i + 1) * 0.5f * PixelsPerUnit(camera, b.z));
                size_t first = vertices_.size();
                const Color ca = colorAt(i), cb = colorAt(i + 1);
                // Same corner order as QuadCorners, written out here because the two ends can
                // differ in colour, which AppendQuad does not allow.
                const RenderVertex corners[4] = {{from - sideA, ca, {0, 1}},
                                                 {to - sideB, cb, {1, 1}},
                                                 {to + sideB, cb, {1, 0}},
                                                 {from + sideA, ca, {0, 0}}};
                for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[k]);
                AddPiece((a.z + b.z) * 0.5f, 0, line->blend, first, line->isStatic);
            }
        }
        // Systems on UI objects are drawn by their canvas (ParticleGraphic).
        if (auto* system = object->GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled() &&
                                                                   system->GetParticleCount() > 0 &&
                                                                   !object->GetComponent<ui::RectTransform>())
            AddParticles(*system, camera);
    }
    // Farthest first, so nearer pieces blend over farther ones. The stable sort keeps pieces of
    // equal depth in the order they were gathered.
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [](const Piece& x, const Piece& y) { return x.depth > y.depth; });
    // Copied after the sort, so the static pieces are in back-to-front order too.
    staticPieces_.clear();
    for (const Piece& piece : pieces_)
        if (piece.isStatic)
            staticPieces_.push_back(piece);
    if (!staticPieces_.empty()) {
        // Once the layer holds them, the static pieces leave the main list, and all other pieces
        // draw over them whatever their depth. If there is no layer they stay and are drawn in
        // depth order with the rest.
        if (DrawStaticLayer(backend, background))
            std::erase_if(pieces_, [](const Piece& piece) { return piece.isStatic; });
    }
    DrawPieces(pieces_, backend);
}

void WorldRenderer::DrawPieces(const std::vector<Piece>& pieces, RenderBackend& backend) {
    // Runs of one texture and blend become one draw.
    batch_.clear();
    TextureId batchTexture = 0;
    BlendMode batchBlend = BlendMode::Alpha;
    for (const Piece& piece : pieces) {
        // Only neighbours are merged, since regrouping would break the depth order: textures 1, 1,
        // 2, 1 with one blend make three draws.
        if (!batch_.empty() && (piece.texture != batchTexture || piece.blend != batchBlend)) {
            backend.DrawTriangles(batch_, batchTexture, batchBlend);
            batch_.clear();
        }
        batchTexture = piece.texture;
        batchBlend = piece.blend;
        batch_.insert(batch_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(piece.first),
                      vertices_.begin() + static_cast<std::ptrdiff_t>(piece.first + piece.count));
    }
    if (!batch_.empty())
        backend.DrawTriangles(batch_, batchTexture, batchBlend);
}

bool WorldRenderer::DrawStaticLayer(RenderBackend& backend, Color background) {
    const int width = backend.GetWidth();
    const int height = backend.GetHeight();
    // A failed creation leaves `layer_` at 0, so this branch tries again on the next call.
    if (layerBackend_ != &backend || layerWidth_ != width || layerHeight_ != height || !layer_) {
        // The old layer goes back to the backend that made it, which may not be the one passed in.
        if (layerBackend_ && layer_)
            layerBackend_->DestroyTexture(layer_);
        layerBackend_ = &backend;
        layer_ = backend.CreateTargetTexture(width, height);
        layerWidth_ = width;
        layerHeight_ = height;
        // The new target's pixels are undefined, so the signature of the old drawing must not
        // carry over.
        layerSignature_ = 0;
    }
    if (!layer_)
        return false;  // drawn with the rest, as any piece

    uint64_t signature = 14695981039346656037ull;
    signature = Fingerprint(signature, &width, sizeof width);
    signature = Fingerprint(signature, &height, sizeof height);
    // The background is part of the layer because the opaque copy covers the screen's own clear.
    signature = Fingerprint(signature, &background, sizeof background);
    for (const Piece& piece : staticPieces_) {
        signature = Fingerprint(signature, &piece.texture, sizeof piece.texture);
        signature = Fingerprint(signature, &piece.blend, sizeof piece.blend);
        // These are projected vertices, so a camera move that shifts a static piece on screen
        // changes the signature. Pieces are hashed in sorted order, so a change of order counts as
        // well.
        signature = Fingerprint(signature, &vertices_[piece.first], piece.count * sizeof(RenderVertex));
    }
    if (signature != layerSignature_) {
        // The target has the screen's size, so vertices projected for the screen fit it unchanged.
        backend.SetRenderTarget(layer_);
        backend.Clear(background);
        DrawPieces(staticPieces_, backend);
        // Back to the screen before the copy below, which would otherwise draw the layer into
        // itself.
        backend.SetRenderTarget(0);
        layerSignature_ = signature;
        ++staticLayerDraws_;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The bottom corners take v = 1 because texture rows run from the top down while screen y runs
    // up.
    const RenderVertex corners[4] = {{{0, 0}, Color::White(), {0, 1}},
                                     {{w, 0}, Color::White(), {1, 1}},
                                     {{w, h}, Color::White(), {1, 0}},
                                     {{0, h}, Color::White(), {0, 0}}};
    RenderVertex quad[6];
    int k = 0;
    for (int i : {0, 1, 2, 0, 2, 3}) quad[k++] = corners[i];
    // Opaque replaces everything on the screen, so this has to come before the moving pieces are
    // drawn.
    backend.DrawTriangles(quad, layer_, BlendMode::Opaque);
    return true;
}

}  // namespace engine
