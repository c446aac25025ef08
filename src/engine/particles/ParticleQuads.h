#pragma once
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SpriteLibrary.h"

#include <cmath>
#include <vector>

namespace engine {

// How a system's particles are drawn: the sprite's texture, the system's blend, and the sprite's
// height over width (a billboard keeps the sprite's shape).
struct ParticleLook {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Additive;
    float aspect = 1.0f;
};

inline ParticleLook ResolveParticleLook(const ParticleSettings& settings, const SpriteLibrary* sprites) {
    ParticleLook look;
    look.blend = settings.blend;
    const Sprite* found = sprites && !settings.sprite.empty() ? sprites->Find(settings.sprite) : nullptr;
    if (found) {
        look.texture = found->texture;
        if (found->pixelWidth > 0 && found->pixelHeight > 0)
            look.aspect = static_cast<float>(found->pixelHeight) / static_cast<float>(found->pixelWidth);
    }
    return look;
}

// Appends one quad per live particle, in screen pixels. `project(point, screen, pixelsPerUnit)` maps
// a point of the simulation space to the screen and says how many pixels one unit is there; it
// returns false for a point that is not drawn. `sizeScale` multiplies every size (an emitter's scale
// for local systems); billboards are `aspect` times as high as wide.
template <class Project>
void AppendParticleQuads(const ParticleSimulation& simulation, float sizeScale, float aspect,
                         const Project& project, std::vector<RenderVertex>& out) {
    const ParticleSettings& settings = simulation.GetSettings();
    const bool stretched = settings.renderMode == ParticleRenderMode::Stretched;
    const bool sizeCurve = !settings.sizeOverLifetime.keys.empty();
    const bool colorRamp = !settings.colorOverLifetime.keys.empty();
    for (const Particle& p : simulation.GetParticles()) {
        Vector2 center;
        float ppu = 0.0f;
        if (!project(p.position, center, ppu))
            continue;
        float t = p.NormalizedAge();
        float size =
            p.startSize * sizeScale * (sizeCurve ? settings.sizeOverLifetime.Evaluate(t) : 1.0f) * ppu;
        if (size <= 0.0f)
            continue;
        Color color = p.startColor;
        if (colorRamp) {
            Color ramp = settings.colorOverLifetime.Evaluate(t);
            color = {color.r * ramp.r, color.g * ramp.g, color.b * ramp.b, color.a * ramp.a};
        }
        if (color.a <= 0.0f)
            continue;
        Vector2 axis;
        float halfLength = size * 0.5f;
        float halfWidth = size * 0.5f;
        if (stretched) {
            // The streak lies along the particle's motion on screen, its head at the particle.
            Vector2 ahead;
            float unused = 0.0f;
            float speed = p.velocity.Magnitude();
            if (speed > 1e-5f && project(p.position + p.velocity * (0.05f / speed), ahead, unused))
                axis = (ahead - center).Normalized();
            if (axis == Vector2::Zero()) {
                float r = p.rotation * Mathf::Deg2Rad;
                axis = {std::cos(r), std::sin(r)};
            }
            halfLength = size * 0.5f * (settings.lengthScale + settings.speedScale * speed);
            center = center - axis * halfLength;
        } else {
            float r = p.rotation * Mathf::Deg2Rad;
            axis = {std::cos(r), std::sin(r)};
            halfWidth *= aspect;
        }
        Vector2 along = axis * halfLength;
        Vector2 side = Vector2{-axis.y, axis.x} * halfWidth;
        AppendQuad(
            out, {center - along - side, center + along - side, center + along + side, center - along + side},
            color);
    }
}

}  // namespace engine
