#pragma once
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace engine {

// Advances the tweens of one engine (an EngineService) in the AfterLateUpdate phase, in the order they
// were made. A tween whose target has been destroyed ends silently. Completion callbacks run inside
// the pass; tweens they make start counting next frame.
class TweenManager final : public EngineService {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;  // ends every tween without callbacks

    Tween Add(std::unique_ptr<detail::TweenCore> tween);
    detail::TweenCore* Find(uint64_t id) const;

    void Complete(detail::TweenCore& tween);
    void Kill(detail::TweenCore& tween) { tween.ended_ = true; }
    // Every tween of `target`; returns how many there were.
    int KillTarget(ObjectHandle target, bool complete);
    bool IsTweening(ObjectHandle target) const;
    size_t GetActiveCount() const;

    // Seeded at a fixed value, so shakes repeat from run to run.
    std::mt19937& GetRandom() { return random_; }

private:
    void Advance();
    void Step(detail::TweenCore& tween, double seconds);
    void Compact();

    Engine& engine_;
    std::vector<std::unique_ptr<detail::TweenCore>> tweens_;
    std::unordered_map<uint64_t, detail::TweenCore*> byId_;
    Engine::HookId hook_ = 0;
    uint64_t nextId_ = 1;
    bool advancing_ = false;
    std::mt19937 random_{0x7a11e};
};

}  // namespace engine
