/*
 * Gives the canvas a 1280 by 720 reference size on each enable, with width and height weighted
 * equally.
 */
#include "core/screens/CanvasMain.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void CanvasMain::OnEnable() {
    if (!canvas)
        canvas = GetGameObject().GetComponent<engine::ui::Canvas>();
    if (!canvas)
        return;
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
}
