/*
 * Moves the target to the note controller's cut position at start, then replaces only its z with
 * each reported goal depth. The x and y from the start are kept. A null target or controller
 * leaves the position alone.
 */
#include "play/gift/SurfaceActiveItem.h"

#include "chart/NoteController.h"
#include "core/GameEventManager.h"
#include "engine/scene/Transform.h"

void SurfaceActiveItem::Start() {
    NoteController* controller = NoteController::GetInstance();
    if (target && controller)
        target->SetPosition(controller->GetPosExactly());
}

void SurfaceActiveItem::OnEnable() {
    GameEventManager::UpdateZGoalEffectEvent.AddListener(this, &SurfaceActiveItem::OnGoalDepth);
}

void SurfaceActiveItem::OnDisable() {
    GameEventManager::UpdateZGoalEffectEvent.RemoveListener(this, &SurfaceActiveItem::OnGoalDepth);
}

void SurfaceActiveItem::OnGoalDepth(float z) {
    if (!target)
        return;
    engine::Vector3 position = target->GetPosition();
    position.z = z;
    target->SetPosition(position);
}
