#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// A perspective camera. It looks along its object's forward axis (+z) with its up axis (+y) up.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of the screen and y growing
// upward; (pixelWidth, pixelHeight) is the top-right corner. The field of view is vertical, in
// degrees; the horizontal one follows from the aspect ratio (width / height).
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;     // degrees, vertical
    float nearClipPlane = 0.3f;    // scene units in front of the camera
    float farClipPlane = 1000.0f;  // scene units; rendering only, rays are not cut by it
    int pixelWidth = 1280;
    int pixelHeight = 720;

    float GetAspect() const;
    void SetScreenSize(int width, int height);

    // The ray from the near plane through `screenPoint`, pointing away from the camera.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // Where a world point appears: x and y in pixels, z its depth in front of the camera (negative
    // behind it, where x and y have no meaning).
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first active camera whose object is tagged "MainCamera", or null.
    static Camera* GetMain();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
