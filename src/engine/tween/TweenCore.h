#pragma once
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace engine::detail {

// One tween's timing and settings; subclasses read and write the animated value. Owned by the
// TweenManager. A tween acts only while its target is alive: the target is the object the value
// belongs to (a transform's game object, or the object a getter and setter were bound to).
class TweenCore {
public:
    TweenCore(ObjectHandle target, float duration) : target_(target), duration_(duration) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Reads the start values (once, when the delay has passed or on an early Complete).
    virtual void Begin() = 0;
    // Sets the value for `progress`: the eased position within one loop, 0 at the start, 1 at the end
    // (beyond them for overshooting eases).
    virtual void Apply(float progress) = 0;

    ObjectHandle target_;
    float duration_;
    uint64_t id_ = 0;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    std::function<void()> onComplete_;

    long createdFrame_ = 0;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace engine::detail
