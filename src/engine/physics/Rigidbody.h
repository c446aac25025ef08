#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A body that moves by itself on every fixed step: forces and torques added since the last step act
// over that one step, gravity pulls it down, and velocity and spin carry it on. Units: scene units,
// seconds, mass units; spin in radians per second. The body turns about its own centre with the
// inertia of a unit sphere of its mass (torque / mass is the change of spin per second). No
// collisions.
class Rigidbody final : public Component {
public:
    static constexpr float kGravity = -9.81f;  // scene units per second squared, along world y

    float mass = 1.0f;
    bool useGravity = true;
    Vector3 velocity;
    Vector3 angularVelocity;

    void AddForce(Vector3 force) { force_ += force; }
    void AddTorque(Vector3 torque) { torque_ += torque; }

protected:
    void FixedUpdate() override;

private:
    Vector3 force_;
    Vector3 torque_;
};

}  // namespace engine
