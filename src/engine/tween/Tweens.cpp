/*
 * Turns each tween request into a TweenCore subclass holding a getter, a setter and an end value
 * or path maker, and hands it to the current engine's TweenManager, which owns it from then on.
 * Begin reads the start value through the getter, and Apply then writes an interpolated value
 * through the setter for the progress it is given. Transform tweens are filed under the game
 * object's handle and value tweens under the handle of the given object; Kill and IsTweening look
 * them up by that same handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPaths.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine::tween {
namespace {

// These overloads are what ValueTween can interpolate. They stand before the template because a
// call with plain floats finds only functions declared ahead of it. None clamps t, so progress
// above 1 runs past the end: from 0 to 10, t = 1.1 gives 11.
float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpValue(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
Color LerpValue(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// From the value at the start to `end`.
template <class T>
class ValueTween final : public detail::TweenCore {
public:
    ValueTween(ObjectHandle target, float duration, std::function<T()> get, std::function<void(T)> set, T end)
        : TweenCore(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
    // The start is read here and not in the constructor, so a change made to the value between
    // creation and Begin is taken into account.
    void Begin() override { start_ = get_(); }
    void Apply(float progress) override { set_(LerpValue(start_, end_, progress)); }

protected:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

// Euler angles in degrees; in Shortest mode the end is moved by whole turns to lie within half a turn.
class EulerTween final : public detail::TweenCore {
public:
    EulerTween(ObjectHandle target, float duration, std::function<Vector3()> get,
               std::function<void(Vector3)> set, Vector3 end, RotateMode mode)
        : TweenCore(target, duration), get_(std::move(get)), set_(std::move(set)), end_(end), mode_(mode) {}
    void Begin() override {
        start_ = get_();
        if (mode_ == RotateMode::Shortest) {
            // From 350 to 10 the difference is −340, whose remainder is 20, so the end becomes 370
            // and the angle rises through 360 instead of falling back through 180. From 0 to 360
            // the remainder is 0 and nothing turns.
            auto near = [](float from, float to) {
                float delta = std::remainder(to - from, 360.0f);  // in [−180, 180]
                return from + delta;
            };
            end_ = {near(start_.x, end_.x), near(start_.y, end_.y), near(start_.z, end_.z)};
        }
    }
    void Apply(float progress) override { set_(Vector3::LerpUnclamped(start_, end_, progress)); }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 start_;
    Vector3 end_;
    RotateMode mode_;
};

// Start value plus an offset path made when the tween begins (punches and shakes).
class PathTween final : public detail::TweenCore {
public:
    PathTween(ObjectHandle target, float duration, std::function<Vector3()> get,
              std::function<void(Vector3)> set, std::function<std::vector<Vector3>()> makePath, bool smooth)
        : TweenCore(target, duration),
          get_(std::move(get)),
          set_(std::move(set)),
          makePath_(std::move(makePath)),
          smooth_(smooth) {}
    // Making the path here means a shake draws its random numbers only when it begins, and each
    // further Begin makes a new path around a newly read start.
    void Begin() override {
        start_ = get_();
        path_ = makePath_();
    }
    // Each write is start_ plus an offset, not a step from the current value, so rounding does not
    // build up and the final zero offset restores start_. SamplePath clamps progress, so unlike
    // the other tweens this one cannot run past its end.
    void Apply(float progress) override { set_(start_ + SamplePath(path_, progress, smooth_)); }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::function<std::vector<Vector3>()> makePath_;
    bool smooth_;
    Vector3 start_;
    std::vector<Vector3> path_;
};

TweenManager& Manager() {
    return Engine::Current().GetService<TweenManager>();
}

// The game object's handle is the key, so tweens of a transform can be ended or queried through
// its game object.
ObjectHandle TargetOf(const Transform& transform) {
    return transform.GetGameObject().GetHandle();
}

// Callers name T explicitly: it cannot be deduced from a lambda, only from an actual
// std::function. T also needs a LerpValue overload above.
template <class T>
Tween AddValue(ObjectHandle target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
    return Manager().Add(
        std::make_unique<ValueTween<T>>(target, duration, std::move(get), std::move(set), end));
}

enum class Channel { Position, Scale, Euler };

std::function<Vector3()> Getter(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t] { return t->GetLocalPosition(); };
        case Channel::Scale:
            return [t] { return t->GetLocalScale(); };
        case Channel::Euler:
            // Euler leaves the switch for the return after it, so every path through the function
            // returns a getter. Setter is built the same way, and the two must agree on what each
            // channel means.
            break;
    }
    return [t] { return t->GetLocalEulerAngles(); };
}

std::function<void(Vector3)> Setter(Transform* t, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return [t](Vector3 v) { t->SetLocalPosition(v); };
        case Channel::Scale:
            return [t](Vector3 v) { t->SetLocalScale(v); };
        case Channel::Euler:
            break;
    }
    return [t](Vector3 v) { t->SetLocalEulerAngles(v); };
}

Tween AddPath(Transform& transform, Channel channel, float duration,
              std::function<std::vector<Vector3>()> makePath, bool smooth) {
    return Manager().Add(std::make_unique<PathTween>(TargetOf(transform), duration,
                                                     Getter(&transform, channel), Setter(&transform, channel),
                                                     std::move(makePath), smooth));
}

Tween AddPunch(Transform& transform, Channel channel, Vector3 punch, float duration, int vibrato,
               float elasticity) {
    // The lambda copies its arguments because it runs in Begin, after this call has returned.
    // Smooth sampling brings the speed to zero at each point, where a punch turns round.
    return AddPath(
        transform, channel, duration, [=] { return MakePunchPath(punch, vibrato, elasticity); }, true);
}

Tween AddShake(Transform& transform, Channel channel, float duration, Vector3 strength, int vibrato,
               float randomness, bool fadeOut) {
    // The path is drawn when the tween begins, from the manager's seeded generator.
    TweenManager* manager = &Manager();
    // Keeping the raw manager pointer works because the manager owns the tween that holds this
    // lambda. The generator is shared, so the order in which shakes begin decides which numbers
    // each one gets. Sampling is linear, which keeps the turns abrupt.
    return AddPath(
        transform, channel, duration,
        [=] { return MakeShakePath(strength, vibrato, randomness, fadeOut, manager->GetRandom()); }, false);
}

}  // namespace

Tween Move(Transform& transform, Vector3 worldPosition, float duration) {
    // Channel covers local values only, so the world position needs its own getter and setter.
    Transform* t = &transform;
    return AddValue<Vector3>(
        TargetOf(transform), [t] { return t->GetPosition(); }, [t](Vector3 v) { t->SetPosition(v); },
        worldPosition, duration);
}

Tween MoveLocal(Transform& transform, Vector3 localPosition, float duration) {
    return AddValue<Vector3>(TargetOf(transform), Getter(&transform, Channel::Position),
                             Setter(&transform, Channel::Position), localPosition, duration);
}

Tween Scale(Transform& transform, Vector3 localScale, float duration) {
    return AddValue<Vector3>(TargetOf(transform), Getter(&transform, Channel::Scale),
                             Setter(&transform, Channel::Scale), localScale, duration);
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, Vector3::One() * uniformScale, duration);
}

Tween ScaleX(Transform& transform, float x, float duration) {
    Transform* t = &transform;
    return AddValue<float>(
        TargetOf(transform), [t] { return t->GetLocalScale().x; },
        [t](float v) {
            // The scale is read again at each step, so y and z keep whatever other code has set
            // since the tween began; only x is overwritten.
            Vector3 s = t->GetLocalScale();
            t->SetLocalScale({v, s.y, s.z});
        },
        x, duration);
}

Tween Rotate(Transform& transform, Vector3 worldEulerDegrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    // World angles bypass Channel as in Move. In Full mode the end is kept as given: from 0 to 360
    // about z, progress 0.5 sets 180, where Shortest would stay at 0.
    return Manager().Add(std::make_unique<EulerTween>(
        TargetOf(transform), duration, [t] { return t->GetEulerAngles(); },
        [t](Vector3 v) { t->SetEulerAngles(v); }, worldEulerDegrees, mode));
}

Tween RotateLocal(Transform& transform, Vector3 localEulerDegrees, float duration, RotateMode mode) {
    return Manager().Add(
        std::make_unique<EulerTween>(TargetOf(transform), duration, Getter(&transform, Channel::Euler),
                                     Setter(&transform, Channel::Euler), localEulerDegrees, mode));
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return AddPunch(transform, Channel::Position, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return AddPunch(transform, Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& transform, Vector3 punchDegrees, float duration, int vibrato,
                    float elasticity) {
    // The punch is added to the Euler angles one by one and never wrapped, so 400 degrees on an
    // axis swings past a full turn.
    return AddPunch(transform, Channel::Euler, punchDegrees, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return AddShake(transform, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // One strength for all axes moves z as well; the Vector3 overload with z = 0 keeps the shake
    // in the plane.
    return ShakePosition(transform, duration, Vector3::One() * strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& transform, float duration, Vector3 strengthDegrees, int vibrato,
                    float randomness, bool fadeOut) {
    return AddShake(transform, Channel::Euler, duration, strengthDegrees, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return AddShake(transform, Channel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                 bool fadeOut) {
    return ShakeScale(transform, duration, Vector3::One() * strength, vibrato, randomness, fadeOut);
}

Tween To(const Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
    return AddValue<float>(target.GetHandle(), std::move(get), std::move(set), end, duration);
}

Tween To(const Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
         float duration) {
    return AddValue<Vector3>(target.GetHandle(), std::move(get), std::move(set), end, duration);
}

Tween To(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration) {
    return AddValue<Color>(target.GetHandle(), std::move(get), std::move(set), end, duration);
}

Tween Fade(const Object& target, std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
           float duration) {
    auto getAlpha = [get] { return get().a; };
    // The colour is fetched anew at each step and only its alpha replaced, so a tint changed while
    // fading survives. Both lambdas hold their own copy of get, as one reads the start and the
    // other rebuilds the colour.
    auto setAlpha = [get, set](float alpha) { set(get().WithAlpha(alpha)); };
    return AddValue<float>(target.GetHandle(), getAlpha, setAlpha, endAlpha, duration);
}

Tween Fill(const Object& target, std::function<float()> get, std::function<void(float)> set, float endAmount,
           float duration) {
    return AddValue<float>(target.GetHandle(), std::move(get), std::move(set), endAmount, duration);
}

int Kill(const Object& target, bool complete) {
    // Having no current engine or no manager counts as having no tweens, so this can be called
    // then and returns 0. IsTweening answers false in the same case.
    TweenManager* manager = Engine::HasCurrent() ? Engine::Current().FindService<TweenManager>() : nullptr;
    return manager ? manager->KillTarget(target.GetHandle(), complete) : 0;
}

int Kill(const Transform& transform, bool complete) {
    // Passes on the game object, since transform tweens are filed under its handle and not under
    // one of the transform's own.
    return Kill(transform.GetGameObject(), complete);
}

bool IsTweening(const Object& target) {
    TweenManager* manager = Engine::HasCurrent() ? Engine::Current().FindService<TweenManager>() : nullptr;
    return manager && manager->IsTweening(target.GetHandle());
}

}  // namespace engine::tween
