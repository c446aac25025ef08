/*
 * Derives world placement from local values up the parent chain and keeps the results. A getter
 * that fills a kept value marks the ancestors, and a local setter follows those marks down to drop
 * what it made stale. World setters convert into the parent's space and go through the local
 * setters. Re-parenting drops everything kept in the subtree before placing it again.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and position (1,0,0), the local
    // point (3,0,0) becomes (7,0,0). InverseTransformPoint undoes the steps in reverse order.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    // An axis scaled to 0 can't be undone, so its coordinate comes back as 0.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

// The kept values are exactly what the walk up the chain computes, so keeping them changes no result.
// A world position depends on the local values above it (and its own local position), a rotation
// on the rotations here and above, a lossy scale on the scales here and above.
void Transform::Forget(uint8_t own, uint8_t below) const {
    kept_ &= static_cast<uint8_t>(~own);
    // No descendant keeps any of these values, so the subtree needn't be visited.
    if (!(keptBelow_ & below))
        return;
    for (const Transform* child : children_) child->Forget(below, below);
    // Ancestors may still carry the mark after this. That costs at most a needless walk later,
    // while a missing mark would leave stale values below.
    keptBelow_ &= static_cast<uint8_t>(~below);
}

// Ancestors learn that something below keeps this value; one that knows already has ancestors that do.
void Transform::MarkKept(uint8_t bit) const {
    kept_ |= bit;
    for (Transform* t = parent_; t && !(t->keptBelow_ & bit); t = t->parent_) t->keptBelow_ |= bit;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Forget(kPosition, kPosition);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    // Turning this transform leaves its own world position alone but swings its children around
    // it, so position is dropped only below.
    Forget(kRotation, kPosition | kRotation);
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Forget(kScale, kPosition | kScale);
}

Vector3 Transform::GetPosition() const {
    if (!(kept_ & kPosition)) {
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        MarkKept(kPosition);
    }
    return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    if (!(kept_ & kRotation)) {
        worldRotation_ = parent_ ? parent_->GetRotation() * localRotation_ : localRotation_;
        MarkKept(kRotation);
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    SetLocalRotation(parent_ ? parent_->GetRotation().Inverse() * rotation : rotation);
}

void Transform::KeepScale() const {
    if (kept_ & kScale)
        return;
    // Absolute values, because a mirrored axis stretches as much as a plain one: local scale
    // (1,-3,2) under a parent bound of 2 gives 6.
    const float largest =
        std::max({std::fabs(localScale_.x), std::fabs(localScale_.y), std::fabs(localScale_.z)});
    if (parent_) {
        parent_->KeepScale();
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
        scaleBound_ = parent_->scaleBound_ * largest;
    } else {
        lossyScale_ = localScale_;
        scaleBound_ = largest;
    }
    MarkKept(kScale);
}

Vector3 Transform::GetLossyScale() const {
    KeepScale();
    return lossyScale_;
}

float Transform::GetScaleBound() const {
    KeepScale();
    return scaleBound_;
}

Transform& Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values and the scene are read while the old parent is still linked, because all of
    // them are found through it.
    Vector3 position = GetPosition();
    Quaternion rotation = GetRotation();
    Vector3 scale = GetLossyScale();
    Scene* scene = &gameObject_.GetScene();
    if (parent_) parent_->DetachChild(this);
    SetParentPointer(parent);
    if (!parent_) gameObject_.scene_ = scene;  // a new root stays in the scene it was in
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent_ ? parent_->GetLossyScale() : Vector3::One();
        // Where the parent's scale is 0 no local scale can restore the old one, so the world value
        // is used as it is. Otherwise a world scale of 6 under a parent scale of 2 becomes 3.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)});
    }
    // Comes last, so hooks run by a change of active state see the final parent and placement.
    gameObject_.OnParentChanged();
}

void Transform::SetParentPointer(Transform* parent) {
    parent_ = parent;
    // Values kept in this subtree were never marked on the new ancestors, which would therefore
    // not drop them when they change.
    Forget(kAll, kAll);
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        // For "a/b" the first pass takes "a" and leaves "b"; the second finds no slash and takes
        // the rest. Among children of the same name the first is followed, with no return to try
        // the next. An empty path yields this transform.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject_.GetName() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Taken out first, so `index` is the final place: moving A to 2 in [A,B,C] gives [B,C,A].
    // Larger indexes are clamped to the end.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace engine
