#include "app/scenes/Scenes.h"

namespace app {

// The play scene is made afresh for every play.
void BuildInGameScene(engine::Scene& /*scene*/) {}

}  // namespace app
