#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabledCalled_ && !destroying_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroying_ || !awoken_) return;  // Activate() picks it up later
    if (enabled && gameObject_->IsActiveInHierarchy()) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_ && !startQueued_ && Engine::HasCurrent()) Engine::Current().QueueStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        ++activationEpoch_;
        OnDisable();
    }
}

void Component::Activate() {
    if (destroying_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
        if (destroying_ || !gameObject_->IsActiveInHierarchy()) return;
    }
    if (enabled_ && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_ && !startQueued_ && Engine::HasCurrent()) Engine::Current().QueueStart(this);
    }
}

void Component::Deactivate() {
    if (!enabledCalled_) return;
    enabledCalled_ = false;
    ++activationEpoch_;
    OnDisable();
}

void Component::RunStart() {
    startQueued_ = false;
    if (started_ || !IsActiveAndEnabled()) return;
    started_ = true;
    Start();
}

void Component::MarkDestroying() {
    if (destroying_) return;
    destroying_ = true;
    ++activationEpoch_;
}

void Component::RunDestroy() {
    if (destroyHooksRun_) return;
    destroyHooksRun_ = true;
    destroying_ = true;
    if (enabledCalled_) {
        enabledCalled_ = false;
        ++activationEpoch_;
        OnDisable();
    }
    if (awoken_) OnDestroy();
}

}  // namespace engine
