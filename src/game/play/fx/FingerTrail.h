#pragma once
#include "play/fx/FingerLineTrail.h"
#include "play/fx/TrailPaths.h"

#include <functional>

class FingerTrailShopInfo;
namespace engine {
class ParticleSystem;
class Transform;
struct Finger;
}  // namespace engine

// The finger trail of a play in the equipped trail's style: the base trail's lines, plus a tip effect
// riding on each of the first two fingers while they touch, kTipDepth in front of the main camera.
// A third finger gets a line and no tip. A tip follows the finger that took it until that finger
// lifts (TrailTips), even when an earlier finger lifts first.
class FingerTrail : public FingerLineTrail {
public:
    static constexpr float kTipDepth = 100.0f;

    engine::Transform* CanvasFX = nullptr;  // parent of the tip effects
    engine::ParticleSystem* fxTrail = nullptr;
    engine::ParticleSystem* fxTrail2 = nullptr;
    bool isHold = false;
    bool isHold2 = false;

    // Where the equipped trail comes from; the catalogue's DataManager unless replaced (tests).
    std::function<const FingerTrailShopInfo*()> equippedTrail;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void TakeEquippedStyle();
    engine::ParticleSystem*& Tip(int tip) { return tip == 0 ? fxTrail : fxTrail2; }
    bool& Hold(int tip) { return tip == 0 ? isHold : isHold2; }

    TrailTips tips_;
    bool styled_ = false;
};
