#pragma once
#include "app/CommandLine.h"

namespace app {

// Opens the game: the home scene in a window, or headless where no display is available.
int RunGame(const GlobalOptions& options);

}  // namespace app
