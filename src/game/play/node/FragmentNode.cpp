/*
 * Turns the broken node to the cut and throws its halves apart. Init has to turn the object before
 * it pushes, because Push reads the halves' world positions and they turn with their parent. The
 * pushes draw from one generator, so the same seed repeats the same sequence of values.
 */
#include "play/node/FragmentNode.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

// Up is zero, and the angle falls by 45 per step through UpRight, Right, DownRight and so on to
// UpLeft at -315.
std::optional<float> FragmentNode::GetCutAngle(TypeDirection direction) {
    switch (direction) {
        case TypeDirection::Up:
            return 0.0f;
        case TypeDirection::Down:
            return -180.0f;
        case TypeDirection::Left:
            return -270.0f;
        case TypeDirection::Right:
            return -90.0f;
        case TypeDirection::UpLeft:
            return -315.0f;
        case TypeDirection::UpRight:
            return -45.0f;
        case TypeDirection::DownLeft:
            return -225.0f;
        case TypeDirection::DownRight:
            return -135.0f;
        default:
            return std::nullopt;
    }
}

void FragmentNode::Init(TypeDirection typeSwift) {
    type = typeSwift;
    engine::Transform& transform = GetTransform();
    if (std::optional<float> angle = GetCutAngle(typeSwift))
        transform.SetLocalRotation(transform.GetLocalRotation() *
                                   engine::Quaternion::AngleAxis(*angle, engine::Vector3::Forward()));
    GetGameObject().SetActive(true);
    Push(nodeLeft);
    Push(nodeRight);
    engine::Destroy(&GetGameObject(), timeLife);
}

void FragmentNode::Push(engine::Rigidbody* half) {
    if (!half)
        return;
    // Not normalised, so the force grows with the distance: a half 0.5 units from the centre gets
    // 2000 to 5000.
    const engine::Vector3 outward = half->GetTransform().GetPosition() - GetTransform().GetPosition();
    half->AddForce(outward * Uniform(kOutwardMin, kOutwardMax));
    half->AddForce(engine::Vector3::Up() * Uniform(kUpMin, kUpMax));
    half->AddTorque(
        {Uniform(kTorqueMin, kTorqueMax), Uniform(kTorqueMin, kTorqueMax), Uniform(kTorqueMin, kTorqueMax)});
}

float FragmentNode::Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}
