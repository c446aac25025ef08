/*
 * Passes a panel's back request to the registry, if one exists.
 */
#include "core/screens/PanelCore.h"

#include "core/screens/ManagerUI.h"

void PanelCore::Back() {
    if (ManagerUI* manager = ManagerUI::GetInstance())
        manager->Back();
}
