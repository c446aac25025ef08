/*
 * Implements the tween handle, which stores just an id. Each call asks the current engine's
 * TweenManager for the core behind that id and does nothing when there is none, so a handle can be
 * kept after its tween, or the engine, has gone. Settings are written straight into the core,
 * where the manager reads them on its next step.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
TweenManager* FindManager() {
    return Engine::HasCurrent() ? Engine::Current().FindService<TweenManager>() : nullptr;
}
}  // namespace

detail::TweenCore* Tween::Core() const {
    TweenManager* manager = IsNull() ? nullptr : FindManager();
    return manager ? manager->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenCore* core = Core())
        core->ease_ = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (detail::TweenCore* core = Core()) {
        core->ease_ = ease;
        core->overshoot_ = overshoot;
        core->period_ = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once the tween has begun its start values are read, so a new delay is ignored.
    if (detail::TweenCore* core = Core(); core && !core->begun_)
        core->delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (detail::TweenCore* core = Core()) {
        // Any negative count is stored as −1, endless. Zero is stored as it is, and the manager
        // plays it as one loop.
        core->loops_ = loops < 0 ? -1 : loops;
        core->loopType_ = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (detail::TweenCore* core = Core())
        core->ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // There is one callback per tween: a second call replaces the first.
    if (detail::TweenCore* core = Core())
        core->onComplete_ = std::move(callback);
    return *this;
}

void Tween::Complete() {
    // A core was found, so the manager exists and needs no null check here.
    if (detail::TweenCore* core = Core())
        FindManager()->Complete(*core);
}

void Tween::Kill(bool complete) {
    detail::TweenCore* core = Core();
    if (!core)
        return;
    if (complete)
        FindManager()->Complete(*core);
    else
        FindManager()->Kill(*core);
}

bool Tween::IsActive() const {
    detail::TweenCore* core = Core();
    // A destroyed target is noticed by the manager at its next step; checking it here makes the
    // answer right before then.
    return core && core->target_.IsAlive();
}

}  // namespace engine
