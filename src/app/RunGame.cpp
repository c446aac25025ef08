#include "app/RunGame.h"

#include <iostream>

namespace app {

int RunGame(const GlobalOptions& /*options*/) {
    // The window and the home scene arrive with the renderer; until then the runtime has nothing
    // to show, so say so instead of opening an empty window.
    std::cout << "tarvelle " << TARVELLE_VERSION
              << ": the game window is not built yet; the headless runtime and the subcommands "
                 "(see --help) are available.\n";
    return 0;
}

}  // namespace app
