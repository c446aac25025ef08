/*
 * Draws finger paths with a reusable set of line objects. LateUpdate feeds the touches into
 * paths_, ages them, hands out lines_ from the front to the paths long enough to draw, and hides
 * the rest. A line therefore belongs to no particular finger, and the set grows only when more
 * paths need drawing than it has lines.
 */
#include "play/fx/FingerLineTrail.h"

#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

// Depth is measured along the camera's forward axis, not along the ray, so points at one depth lie
// on a plane facing the camera. For depth 2 and a ray whose forward part is 0.8, the point lies
// 2.5 along the ray, which is 2 in front.
engine::Vector3 WorldAtDepth(const engine::Camera& camera, engine::Vector2 screen, float depth) {
    engine::Ray ray = camera.ScreenPointToRay(screen);
    const engine::Transform& eye = camera.GetTransform();
    float along = engine::Vector3::Dot(ray.direction, eye.Forward());
    // Keeps the division finite and positive for a ray at right angles to the view or pointing
    // behind it.
    if (along < 1e-4f)
        along = 1e-4f;
    return eye.GetPosition() + ray.direction * (depth / along);
}

void FingerLineTrail::SetLineTemplate(const engine::Prefab& lineTemplate) {
    for (engine::GameObject* line : lines_)
        if (line->IsAlive())
            engine::Destroy(line);
    lines_.clear();
    lineTemplate_ = lineTemplate;
}

void FingerLineTrail::SetTrailEnabled(bool on) {
    trailEnabled_ = on;
    if (!on) {
        // Dropping the paths keeps old points from being drawn when the trail is switched on
        // again.
        paths_ = TrailPaths{};
        HideLines(0);
    }
}

int FingerLineTrail::GetVisibleLineCount() const {
    int visible = 0;
    for (engine::GameObject* line : lines_)
        if (line->IsAlive() && line->IsActiveSelf())
            ++visible;
    return visible;
}

void FingerLineTrail::HideLines(size_t from) {
    for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i]->IsAlive())
            lines_[i]->SetActive(false);
}

void FingerLineTrail::LateUpdate() {
    if (!trailEnabled_)
        return;
    const double now = engine::Time::GetUnscaledTime();
    if (const engine::TouchInput* input = engine::TouchInput::Find())
        for (const engine::Finger& finger : input->GetFingers())
            paths_.Touch(finger.Index, finger.ScreenPosition, now);
    // Ageing does not depend on a touch, a camera or a template, so points keep growing old after
    // the finger has lifted.
    paths_.Age(now);

    const engine::Camera* camera = engine::Camera::GetMain();
    size_t used = 0;
    if (camera && lineTemplate_.IsValid()) {
        for (const auto& [finger, path] : paths_.GetPaths()) {
            // A single point makes no line, so such a path takes no object from the set.
            if (path.size() < 2)
                continue;
            // The set grows by one at most per path, which keeps the index below valid.
            if (used == lines_.size()) {
                engine::GameObject* made = engine::Instantiate(lineTemplate_, {}, {}, &GetTransform());
                if (!made)
                    break;
                lines_.push_back(made);
            }
            engine::GameObject* line = lines_[used++];
            line->SetActive(true);
            std::vector<engine::LineRenderer*> renderers;
            line->GetComponentsInChildren(renderers, true);
            for (engine::LineRenderer* renderer : renderers) {
                // The points are rebuilt in full each frame, since this line may have served
                // another finger in the last one.
                renderer->positions.clear();
                for (const TrailPaths::Point& p : path)
                    renderer->positions.push_back(WorldAtDepth(*camera, p.screen, lineDepth));
            }
        }
    }
    // With no camera or no valid template nothing was used, so this hides the whole set.
    HideLines(used);
}
