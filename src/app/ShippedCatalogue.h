#pragma once
#include <memory>

#include "library/catalogue/GameDataScriptable.h"

namespace app {

// The catalogue the game ships, read once per process from the content folder (found by
// platform::ResolveContentFolder: $TARVELLE_CONTENT, next to the program, the installed share
// folder, then the source tree). Problems are logged and the game goes on with what could be read;
// an empty catalogue when no content folder is found.
std::shared_ptr<const GameDataScriptable> GetShippedCatalogue();

}  // namespace app
