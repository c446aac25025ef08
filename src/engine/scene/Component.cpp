/*
 * Moves a component through its lifecycle and tells the engine when its frame loops may call it.
 * Activate, Deactivate and SetEnabled pair OnEnable with OnDisable through enabledCalled_, and
 * Start is queued with the engine to run later through RunStart. Leaving the active state raises
 * the activation epoch, which ends routines started for the component.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"

#include <atomic>

namespace engine {

uint32_t detail::NewComponentTypeId() {
    static std::atomic<uint32_t> last{0};
    return ++last;
}

Component::~Component() = default;

void Component::FixedUpdate() {
    NoteMissingHook(kFixedUpdateHook);
}
void Component::Update() {
    NoteMissingHook(kUpdateHook);
}
void Component::LateUpdate() {
    NoteMissingHook(kLateUpdateHook);
}

void Component::NoteMissingHook(FrameHook hook) {
    if (engine_)
        engine_->NoteMissingHook(this, hook);
}

void Component::RefreshRunnable() {
    if (engine_)
        engine_->SetRunnable(this, started_ && enabledCalled_ && !destroying_);
}

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabledCalled_ && !destroying_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroying_ || !awoken_) return;  // Activate() picks it up later
    if (enabled && gameObject_->IsActiveInHierarchy()) {
        // Set before the hook, so OnEnable already sees the component as active and can start
        // routines.
        enabledCalled_ = true;
        RefreshRunnable();
        OnEnable();
        if (!started_ && !startQueued_ && Engine::HasCurrent()) Engine::Current().QueueStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        RefreshRunnable();
        // Raised before OnDisable, so the component's routines already read as ended inside that
        // hook.
        ++activationEpoch_;
        OnDisable();
    }
}

void Component::Activate() {
    if (destroying_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may itself have destroyed the component or deactivated its object, in which case
        // OnEnable must not follow.
        if (destroying_ || !gameObject_->IsActiveInHierarchy()) return;
    }
    if (enabled_ && !enabledCalled_) {
        enabledCalled_ = true;
        RefreshRunnable();
        OnEnable();
        if (!started_ && !startQueued_ && Engine::HasCurrent()) Engine::Current().QueueStart(this);
    }
}

void Component::Deactivate() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    RefreshRunnable();
    ++activationEpoch_;
    OnDisable();
}

void Component::RunStart() {
    // Cleared even when Start is skipped, so a component disabled while queued can be queued again
    // on its next enabling.
    startQueued_ = false;
    if (started_ || !IsActiveAndEnabled()) return;
    started_ = true;
    RefreshRunnable();
    Start();
}

void Component::MarkDestroying() {
    if (destroying_) return;
    // enabledCalled_ is left set so that RunDestroy still knows to call OnDisable.
    destroying_ = true;
    RefreshRunnable();
    ++activationEpoch_;
}

void Component::RunDestroy() {
    if (destroyHooksRun_) return;
    destroyHooksRun_ = true;
    destroying_ = true;
    RefreshRunnable();
    if (enabledCalled_) {
        enabledCalled_ = false;
        ++activationEpoch_;
        OnDisable();
    }
    if (awoken_) OnDestroy();
}

}  // namespace engine
