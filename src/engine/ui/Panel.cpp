/*
 * Switches the object's own active state, but reports shown by its state in the hierarchy.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

void Panel::Show() {
    GetGameObject().SetActive(true);
}
void Panel::Hide() {
    GetGameObject().SetActive(false);
}
bool Panel::IsShown() const {
    return GetGameObject().IsActiveInHierarchy();
}

}  // namespace engine::ui
