/*
 * Advances a body by one fixed step: the gathered forces and torques change velocity and spin
 * first, and the changed values then move and turn the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void Rigidbody::FixedUpdate() {
    const float dt = Time::GetFixedDeltaTime();
    // A zero or negative mass counts as 1e-6, which keeps dt / m finite.
    const float m = mass > 1e-6f ? mass : 1e-6f;
    velocity += force_ * (dt / m);
    if (useGravity)
        velocity.y += kGravity * dt;
    angularVelocity += torque_ * (dt / m);
    // Cleared so that each push acts for one step; a lasting force must be added again before
    // every step.
    force_ = torque_ = Vector3::Zero();

    Transform& transform = GetTransform();
    transform.SetPosition(transform.GetPosition() + velocity * dt);
    const float spin = angularVelocity.Magnitude();
    if (spin > 1e-6f) {
        // The division makes the axis a unit vector, and the threshold above keeps it from
        // dividing by zero.
        Quaternion turn = Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, angularVelocity / spin);
        transform.SetRotation(turn * transform.GetRotation());
    }
}

}  // namespace engine
