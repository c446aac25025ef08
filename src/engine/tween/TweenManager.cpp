/*
 * Owns the running tweens and moves them forward from an engine hook after late update. Add stores
 * a tween and indexes it by id, Advance steps each one by game or real time, and Step takes it
 * through delay, Begin, Apply and finally Complete. Ending a tween just sets its ended flag;
 * Compact frees it later, when no pass over the list is under way. Exceptions from a tween or its
 * callback are logged here and do not reach the engine loop.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {
namespace {

// Frame deltas are summed; a microsecond absorbs their rounding at the end of a tween or a delay.
constexpr double kTimeEpsilon = 1e-6;

// Must be called from inside a catch block: the bare throw raises the current exception again to
// read its message, and with none in flight it would terminate the program.
void LogFailure() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Tween ended by an exception: " + what);
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::AfterLateUpdate, [this] { Advance(); });
}

TweenManager::~TweenManager() {
    // The hook captures this manager, so it must not outlive it.
    engine_.RemoveHook(hook_);
}

Tween TweenManager::Add(std::unique_ptr<detail::TweenCore> tween) {
    Compact();
    tween->id_ = nextId_++;
    tween->createdFrame_ = engine_.GetTimeState().frameCount;
    Tween handle(tween->id_);
    byId_[tween->id_] = tween.get();
    tweens_.push_back(std::move(tween));
    return handle;
}

detail::TweenCore* TweenManager::Find(uint64_t id) const {
    auto it = byId_.find(id);
    // An ended tween can still be in the map until Compact runs; handles must already see it as
    // gone.
    return it != byId_.end() && !it->second->ended_ ? it->second : nullptr;
}

void TweenManager::Complete(detail::TweenCore& tween) {
    if (tween.ended_)
        return;
    // Set before any callback runs, so a callback that completes or kills its own tween finds it
    // ended and cannot run twice.
    tween.ended_ = true;
    if (!tween.target_.IsAlive())
        return;
    try {
        // Completing during the delay still has to read the start values, which Apply may need.
        if (!tween.begun_) {
            tween.Begin();
            tween.begun_ = true;
        }
        // An even count of yoyo loops ends back at the start values.
        bool endsBackward = tween.loopType_ == LoopType::Yoyo && tween.loops_ > 0 && tween.loops_ % 2 == 0;
        tween.Apply(EvaluateEase(tween.ease_, endsBackward ? 0.0f : 1.0f, tween.overshoot_, tween.period_));
        if (tween.onComplete_) {
            // The callback is moved to a local because it may add a tween, and outside Advance
            // that lets Compact free this one while its callback is running. Nothing may touch the
            // tween after the call.
            auto callback = std::move(tween.onComplete_);
            tween.onComplete_ = nullptr;
            callback();
        }
    } catch (...) {
        LogFailure();
    }
}

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
    int count = 0;
    // Indexes: a completion callback may make new tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        detail::TweenCore& tween = *tweens_[i];
        if (tween.ended_ || !(tween.target_ == target))
            continue;
        ++count;
        if (complete)
            Complete(tween);
        else
            tween.ended_ = true;
    }
    return count;
}

bool TweenManager::IsTweening(ObjectHandle target) const {
    // Tweens of a destroyed target stay unended until their next step, so liveness is tested as
    // well.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->ended_ && t->target_ == target && target.IsAlive(); });
}

size_t TweenManager::GetActiveCount() const {
    return static_cast<size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->ended_ && t->target_.IsAlive(); }));
}

void TweenManager::Advance() {
    const TimeState& time = engine_.GetTimeState();
    // While this is set Compact does nothing, so a callback that adds tweens cannot shift the
    // indexes or free the tween being stepped. The list may reallocate, but the tweens themselves
    // stay in place.
    advancing_ = true;
    size_t count = tweens_.size();  // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore& tween = *tweens_[i];
        Step(tween, tween.ignoreTimeScale_ ? time.unscaledDeltaTime : time.deltaTime);
    }
    advancing_ = false;
    Compact();
}

void TweenManager::Step(detail::TweenCore& tween, double seconds) {
    if (tween.ended_)
        return;
    if (!tween.target_.IsAlive()) {
        tween.ended_ = true;  // the target went: silently, no callback
        return;
    }
    // This frame's delta covers time before the tween existed. It still passes through with zero
    // seconds, so one without a delay reads its start values at the end of the frame it was made
    // in.
    if (tween.createdFrame_ == engine_.GetTimeState().frameCount)
        seconds = 0.0;
    try {
        if (tween.delayElapsed_ < tween.delay_) {
            tween.delayElapsed_ += seconds;
            if (tween.delayElapsed_ + kTimeEpsilon < tween.delay_)
                return;
            // Time past the delay goes to the tween: with a delay of 0.1 and 0.11 counted, it
            // starts 0.01 in. The lower bound of 0 covers a delay accepted slightly early through
            // the epsilon.
            seconds = std::max(0.0, tween.delayElapsed_ - tween.delay_);
            tween.delayElapsed_ = tween.delay_;
        }
        if (!tween.begun_) {
            tween.Begin();
            tween.begun_ = true;
        }
        tween.elapsed_ += seconds;
        double duration = tween.duration_;
        int loops = tween.loops_ == 0 ? 1 : tween.loops_;
        // Three loops of 0.5 seconds end at 1.5. A duration of zero or less completes at once,
        // even with endless loops, which also keeps the divisions below valid.
        if (duration <= 0.0 || (loops > 0 && tween.elapsed_ + kTimeEpsilon >= duration * loops)) {
            Complete(tween);
            return;
        }
        // At 0.8 seconds with a duration of 0.5, loop is 1 and local is 0.6. A yoyo plays odd
        // loops backward, so it eases 0.4 instead.
        double loop = std::floor(tween.elapsed_ / duration);
        float local = static_cast<float>((tween.elapsed_ - loop * duration) / duration);
        bool backward = tween.loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1;
        tween.Apply(
            EvaluateEase(tween.ease_, backward ? 1.0f - local : local, tween.overshoot_, tween.period_));
    } catch (...) {
        // A tween that throws in Begin or Apply ends without its callback, so it does not fail
        // again each frame.
        tween.ended_ = true;
        LogFailure();
    }
}

void TweenManager::Compact() {
    if (advancing_)
        return;
    std::erase_if(tweens_, [&](const auto& t) {
        if (!t->ended_)
            return false;
        // The map holds raw pointers, so the entry must go along with the tween that the list is
        // about to free.
        byId_.erase(t->id_);
        return true;
    });
}

}  // namespace engine
