#pragma once
#include "app/scenes/HomeUi.h"

namespace app {

// Builds the file browser dialog ("FileBrowserUIPnl", a FileBrowserUI) of the home interface on its
// popup layer, starting in the player's music folder.
void BuildFileBrowser(const HomeUiLayers& layers);

}  // namespace app
