/*
 * Copies the note controller's position to the target once, or does nothing if either is null.
 */
#include "play/gift/SurfaceActiveItem.h"

#include "chart/NoteController.h"
#include "engine/scene/Transform.h"

void SurfaceActiveItem::Start() {
    NoteController* controller = NoteController::GetInstance();
    if (target && controller)
        target->SetPosition(controller->GetPosExactly());
}
