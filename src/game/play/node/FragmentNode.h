#pragma once
#include "core/GameTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <random>

// A node falling apart in two halves: turned to the direction of the cut, each half is thrown away
// from the centre, up, and spinning, and the object is gone after `timeLife` seconds.
class FragmentNode final : public engine::Component {
public:
    engine::Rigidbody* nodeLeft = nullptr;  // set in the scene: the two halves, children of this object
    engine::Rigidbody* nodeRight = nullptr;
    TypeDirection type = TypeDirection::None;
    float timeLife = 0.5f;  // seconds

    // Ranges of the random pushes: outward force, upward force, each torque component.
    static constexpr float kOutwardMin = 4000.0f, kOutwardMax = 10000.0f;
    static constexpr float kUpMin = 40.0f, kUpMax = 150.0f;
    static constexpr float kTorqueMin = 250.0f, kTorqueMax = 720.0f;

    void Init(TypeDirection typeSwift);
    void SetSeed(uint32_t seed) { random_.seed(seed); }

    // The turn about the local z axis that shows a cut in `direction` (degrees), none for a value
    // that is no cut direction.
    static std::optional<float> GetCutAngle(TypeDirection direction);

private:
    float Uniform(float low, float high);
    void Push(engine::Rigidbody* half);

    std::mt19937 random_{0x7A11u};
};
