/*
 * Draws a particle system as triangles inside a canvas. Each draw first hands the system its pose
 * in canvas units, then projects the particles to the screen, tints the vertices and sends them to
 * the backend in one call.
 */
#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleQuads.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {
namespace {

float CanvasScaleOf(const Transform& from) {
    // The search starts at the node itself and the nearest canvas wins.
    for (const Transform* node = &from; node; node = node->GetParent())
        if (const auto* canvas = node->GetGameObject().GetComponent<Canvas>())
            return canvas->GetScaleFactor();
    return 1.0f;
}

}  // namespace

void ParticleGraphic::Draw(const UiDrawContext& context) const {
    auto* system = GetGameObject().GetComponent<ParticleSystem>();
    const RectTransform* rt = GetRectTransform();
    if (!system || !rt || !system->IsActiveAndEnabled())
        return;
    const Affine2D& world = rt->GetWorld();
    // The floor keeps the divisions by this scale below finite.
    const float canvasScale = std::max(CanvasScaleOf(GetTransform()), 1e-6f);
    // The root of the area factor gives one scale for uneven stretching: 2 by 8 counts as 4.
    const float objectScale = std::sqrt(std::fabs(world.Determinant()));
    const Vector2 origin = world.Apply({0.0f, 0.0f});
    // The pose is set before the empty check, so a system with no particles yet still learns where
    // to emit.
    system->SetCanvasPose(
        EmitterPose{Vector3{origin.x / canvasScale, origin.y / canvasScale, 0.0f},
                    Quaternion::Euler({0.0f, 0.0f, std::atan2(world.b, world.a) * Mathf::Rad2Deg}),
                    objectScale / canvasScale});
    if (system->GetParticleCount() == 0)
        return;

    const ParticleSettings& settings = system->GetSettings();
    const bool local = settings.simulationSpace == ParticleSpace::Local;
    auto project = [&](Vector3 point, Vector2& screen, float& pixelsPerUnit) {
        if (local) {
            screen = world.Apply({point.x, point.y});
            pixelsPerUnit = objectScale;
        } else {
            // Undoes the division made for the pose: at canvas scale 2, the point (100, 50) lands
            // on pixel (200, 100).
            screen = {point.x * canvasScale, point.y * canvasScale};
            pixelsPerUnit = canvasScale;
        }
        return true;
    };
    const ParticleLook look = ResolveParticleLook(settings, context.sprites);
    std::vector<RenderVertex> vertices;
    vertices.reserve(system->GetParticleCount() * 6);
    // The size scale is 1 because pixelsPerUnit already includes the object's scale; passing it
    // here would apply it twice.
    AppendParticleQuads(system->GetSimulation(), 1.0f, look.aspect, project, vertices);
    for (RenderVertex& v : vertices)
        v.color = Color{v.color.r * color.r, v.color.g * color.g, v.color.b * color.b, v.color.a * color.a};
    if (!vertices.empty())
        context.backend.DrawTriangles(vertices, look.texture, look.blend);
}

ParticleSystem* AddCanvasParticles(GameObject& object) {
    // Draw() returns early without a RectTransform, so one is added if the object has none.
    if (!object.GetComponent<RectTransform>())
        object.AddComponent<RectTransform>();
    auto* system = object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticleGraphic>();
    return system;
}

}  // namespace engine::ui
