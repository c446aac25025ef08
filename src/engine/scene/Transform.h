#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent. World values are derived on
// demand by walking up the parent chain; the world position, rotation and lossy scale are kept once
// derived until a local value here or above changes (or the parent does), so they are always current
// and read the same as a fresh walk. Every game object owns exactly one transform; the transform
// never outlives it.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return gameObject_; }

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 GetLossyScale() const;  // product of the scales up the chain (ignores skew)
    // The product up the chain of each level's largest scale (absolute): no length grows by more
    // on the way from this transform's space to the world.
    float GetScaleBound() const;

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    void Translate(Vector3 worldOffset) { SetPosition(GetPosition() + worldOffset); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* GetParent() const { return parent_; }
    // Re-parents this transform (nullptr: a root). With `worldPositionStays` the world position,
    // rotation and scale are kept; otherwise the local values are. Refuses a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& GetRoot();
    size_t GetChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& GetChildren() const { return children_; }
    // The direct child with this name, or a path "a/b/c" of names below this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    void SetSiblingIndex(size_t index);
    size_t GetSiblingIndex() const;

private:
    friend class GameObject;
    friend class Engine;
    void DetachChild(Transform* child);
    void SetParentPointer(Transform* parent);

    // Which world values are kept (bits), and what a change of each local value makes stale.
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kAll = 7 };
    void Forget(uint8_t own, uint8_t below) const;
    void MarkKept(uint8_t bit) const;
    void KeepScale() const;

    GameObject& gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();

    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_;
    mutable float scaleBound_ = 1.0f;  // kept with lossyScale_
    mutable uint8_t kept_ = 0;       // kPosition | kRotation | kScale
    mutable uint8_t keptBelow_ = 0;  // the values some descendant may keep
};

}  // namespace engine
