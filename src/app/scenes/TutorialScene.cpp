#include "app/scenes/Scenes.h"

namespace app {

void BuildTutorialScene(engine::Scene& /*scene*/) {}

}  // namespace app
