#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "play/fx/TrailPaths.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The world point that shows at `screen` (pixels) `depth` scene units in front of `camera`.
engine::Vector3 WorldAtDepth(const engine::Camera& camera, engine::Vector2 screen, float depth);

// Draws one line per touching finger through its recent screen positions (TrailPaths), each line a
// copy of `lineTemplate` made under this object; every LineRenderer in the copy gets the points, at
// `lineDepth` in front of the main camera, oldest first (so a template's end width and colour are
// the head's). Runs while the trail is switched on (SetTrailEnabled), in LateUpdate, on real time.
class FingerLineTrail : public engine::Component {
public:
    float lineDepth = 2.0f;

    // Replaces the template; lines made from the old one are destroyed.
    void SetLineTemplate(const engine::Prefab& lineTemplate);
    void SetTrailEnabled(bool on);
    bool IsTrailEnabled() const { return trailEnabled_; }
    // Lines showing now (tests).
    int GetVisibleLineCount() const;

protected:
    void LateUpdate() override;

private:
    void HideLines(size_t from);

    engine::Prefab lineTemplate_;
    bool trailEnabled_ = false;
    TrailPaths paths_;
    std::vector<engine::GameObject*> lines_;  // children of this object
};
