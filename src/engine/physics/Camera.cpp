#include "engine/physics/Camera.h"

#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The cameras between their OnEnable and OnDisable, so that GetMain, asked several times a frame,
// looks at them rather than at every object of the scene.
class EnabledCameras final : public EngineService {
public:
    explicit EnabledCameras(Engine&) {}
    std::vector<Camera*> cameras;
};

}  // namespace

void Camera::OnEnable() {
    Engine::Current().GetService<EnabledCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // During the engine's teardown the list may already have ended.
    if (EnabledCameras* list = Engine::Current().FindService<EnabledCameras>())
        std::erase(list->cameras, this);
}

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
    // Every active camera is enabled, so it is on the list; a single candidate is the answer, and
    // with several the objects' creation order decides, as the scan over the scene gives it.
    auto isMain = [](const GameObject& object, const Camera* camera) {
        return !object.IsDestroying() && object.IsActiveInHierarchy() && object.CompareTag(kMainCameraTag) &&
               object.GetComponent<Camera>() == camera && camera->IsActiveAndEnabled();
    };
    const EnabledCameras* list =
        Engine::HasCurrent() ? Engine::Current().FindService<EnabledCameras>() : nullptr;
    if (!list)
        return nullptr;
    Camera* found = nullptr;
    int candidates = 0;
    for (Camera* camera : list->cameras)
        if (isMain(camera->GetGameObject(), camera)) {
            found = camera;
            ++candidates;
        }
    if (candidates <= 1)
        return found;
    for (GameObject* object : FindGameObjectsWithTag(kMainCameraTag))
        if (Camera* camera = object->GetComponent<Camera>(); camera && isMain(*object, camera))
            return camera;
    return nullptr;
}

}  // namespace engine
