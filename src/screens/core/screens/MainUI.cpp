/*
 * Pushes the home panel on Start, if a ManagerUI exists.
 */
#include "core/screens/MainUI.h"

#include "core/screens/ManagerUI.h"

void MainUI::Start() {
    if (ManagerUI* manager = ManagerUI::GetInstance())
        manager->PushPanel(ManagerUI::kHomePanel);
}
