#include "engine/particles/ParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// The systems below `parent`, each object's own before its children's, depth first (the order of
// GetComponentsInChildren), without gathering them first: IsPlaying runs every frame for the
// finger trail. The actions change simulations only, never the hierarchy.
template <class F>
void VisitSystemsBelow(const Transform& parent, F& action) {
    for (Transform* child : parent.GetChildren()) {
        for (const auto& component : child->GetGameObject().GetComponents())
            if (auto* system = CastComponent<ParticleSystem>(component.get());
                system && !system->IsDestroying())
                action(*system);
        VisitSystemsBelow(*child, action);
    }
}

}  // namespace

template <class F>
void ParticleSystem::ForEachChild(F&& action) const {
    VisitSystemsBelow(GetTransform(), action);
}

void ParticleSystem::Play(bool withChildren) {
    simulation_.Play();
    if (withChildren)
        ForEachChild([](ParticleSystem& child) { child.simulation_.Play(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    simulation_.Stop(clear);
    if (withChildren)
        ForEachChild([clear](ParticleSystem& child) { child.simulation_.Stop(clear); });
}

void ParticleSystem::Clear(bool withChildren) {
    simulation_.Clear();
    if (withChildren)
        ForEachChild([](ParticleSystem& child) { child.simulation_.Clear(); });
}

template <class F>
bool ParticleSystem::AnyOf(bool withChildren, F&& test) const {
    if (test(simulation_))
        return true;
    bool any = false;
    if (withChildren)
        ForEachChild([&](ParticleSystem& child) { any = any || test(child.simulation_); });
    return any;
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    return AnyOf(withChildren, [](const ParticleSimulation& s) { return s.IsPlaying(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return AnyOf(withChildren, [](const ParticleSimulation& s) { return s.IsAlive(); });
}

void ParticleSystem::Emit(int count) {
    simulation_.Emit(count, GetEmitterPose());
}

void ParticleSystem::Simulate(float seconds) {
    simulation_.Step(seconds, GetEmitterPose());
}

EmitterPose ParticleSystem::GetEmitterPose() const {
    if (canvasPose_)
        return *canvasPose_;
    const Transform& t = GetTransform();
    return EmitterPose{t.GetPosition(), t.GetRotation(), t.GetLossyScale().x};
}

void ParticleSystem::OnEnable() {
    if (simulation_.GetSettings().playOnAwake)
        simulation_.Play();
}

void ParticleSystem::OnDisable() {
    simulation_.Stop(true);
}

void ParticleSystem::Update() {
    // Most effects sit stopped and empty in their pools; a step would change nothing.
    if (!simulation_.IsAlive())
        return;
    const ParticleSettings& settings = simulation_.GetSettings();
    float dt = settings.useUnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // Only newborns of a world-space system read the pose, and only an emitting system has any.
    const bool placesNewborns = simulation_.IsEmitting() && settings.simulationSpace == ParticleSpace::World;
    simulation_.Step(dt * std::max(0.0f, simulationSpeed), placesNewborns ? GetEmitterPose() : EmitterPose{});
}

}  // namespace engine
