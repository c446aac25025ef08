#include "engine/physics/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

float Camera::GetAspect() const {
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

void Camera::SetScreenSize(int width, int height) {
    pixelWidth = width;
    pixelHeight = height;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float ndcX = pixelWidth > 0 ? 2.0f * screenPoint.x / static_cast<float>(pixelWidth) - 1.0f : 0.0f;
    const float ndcY = pixelHeight > 0 ? 2.0f * screenPoint.y / static_cast<float>(pixelHeight) - 1.0f : 0.0f;
    // The point at depth 1 in the camera's own frame.
    const Vector3 local{ndcX * tanHalf * GetAspect(), ndcY * tanHalf, 1.0f};
    const Transform& transform = GetTransform();
    const Vector3 direction = transform.GetRotation() * local;
    return Ray(transform.GetPosition() + direction * nearClipPlane, direction);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& transform = GetTransform();
    const Vector3 local = transform.GetRotation().Inverse() * (world - transform.GetPosition());
    if (std::fabs(local.z) < 1e-6f)
        return {0.0f, 0.0f, local.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float ndcX = local.x / (local.z * tanHalf * GetAspect());
    const float ndcY = local.y / (local.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight), local.z};
}

Camera* Camera::GetMain() {
    for (GameObject* object : FindGameObjectsWithTag(kMainCameraTag))
        if (Camera* camera = object->GetComponent<Camera>(); camera && camera->IsActiveAndEnabled())
            return camera;
    return nullptr;
}

}  // namespace engine
