#pragma once
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

class Collider;
class GameObject;

// What a ray cast hit. The pointers are good for the frame of the cast only; keep the object's
// handle to hold on to it longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;  // scene units from the ray's origin

    GameObject* GetGameObject() const;
    const std::string& GetName() const;  // the hit object's name
    const std::string& GetTag() const;   // the hit object's tag
};

}  // namespace engine
