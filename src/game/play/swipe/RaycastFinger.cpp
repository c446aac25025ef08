/*
 * Turns finger updates into cut events by casting a ray from the main camera through the finger's
 * last screen position. Updates are dropped while the game is paused or the UI holds the finger.
 */
#include "play/swipe/RaycastFinger.h"

#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

void RaycastFinger::OnEnable() {
    engine::TouchInput::Get().fingerUpdate.AddListener(this, &RaycastFinger::OnFingerUpdate);
}

void RaycastFinger::OnDisable() {
    // Find may return null, in which case there is nothing to unsubscribe from.
    if (engine::TouchInput* input = engine::TouchInput::Find())
        input->fingerUpdate.RemoveListener(this, &RaycastFinger::OnFingerUpdate);
}

bool RaycastFinger::IsForThePlay(const engine::Finger& finger) {
    if (engine::Time::GetTimeScale() <= 0.0f)
        return false;  // paused: nothing is cut
    const engine::ui::UiSystem* ui = engine::Engine::Current().FindService<engine::ui::UiSystem>();
    // With no UI system, every finger counts as play.
    return !ui || !ui->HoldsFinger(finger.Index);
}

void RaycastFinger::OnFingerUpdate(const engine::Finger& finger) {
    if (!IsForThePlay(finger))
        return;
    const engine::Camera* camera = engine::Camera::GetMain();
    if (!camera) {
        if (!cameraMissingLogged_)
            engine::Log::Error("RaycastFinger: no main camera; fingers hit nothing");
        cameraMissingLogged_ = true;
        return;
    }
    ray = camera->ScreenPointToRay(finger.LastScreenPosition);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) {
        // Only a complete miss sends this; hitting an object with another tag sends nothing.
        GameEventManager::RemoveFingerCutNodeEvent.Invoke(finger.Index);
        return;
    }
    if (hit.GetTag() != node)
        return;
    // No repeat check here: a finger resting on a node sends both events on every update.
    GameEventManager::CutNodeEvent.Invoke(hit.GetName());
    GameEventManager::FingerCutNodeEvent.Invoke(finger.Index);
}
