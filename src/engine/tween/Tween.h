#pragma once
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,  // every loop plays from the start values again
    Yoyo,     // loops alternate forward and backward
};

// Names one running tween of the current engine; made by the functions of Tweens.h. Cheap to copy;
// once the tween has ended (completed, killed, or its target destroyed) every call does nothing and
// IsActive reads false. The setters return the handle so a tween reads as one line:
//
//     tween::Scale(body, Vector3::One(), 0.35f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete(done);
//
// A tween starts counting time in the frame after it was made, and reads its start values when its
// delay has passed, so values set right after making it are the ones it starts from.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // `overshoot` and `period` as Ease.h describes (OutBack's overshoot; the flashes' count and decay).
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    // Seconds before it starts; only before it has started.
    Tween& SetDelay(float seconds);
    // `loops` plays in all; −1 loops until killed or completed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Counts real time instead of game time, so it runs while the game is paused.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Runs once when the tween reaches its end or is completed; never when it is killed or its target
    // is destroyed. An exception it throws is logged.
    Tween& OnComplete(std::function<void()> callback);

    // Jumps to the end values and runs the completion callback.
    void Complete();
    // Stops where it is; with `complete`, jumps to the end first as Complete does.
    void Kill(bool complete = false);

    bool IsNull() const { return id_ == 0; }
    bool IsActive() const;
    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    explicit Tween(uint64_t id) : id_(id) {}
    detail::TweenCore* Core() const;
    uint64_t id_ = 0;
};

}  // namespace engine
