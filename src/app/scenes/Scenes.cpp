/*
 * Connects each scene name to the function that builds that scene's contents.
 */
#include "app/scenes/Scenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kHomeScene, BuildHomeScene);
    scenes.RegisterScene(kInGameScene, BuildInGameScene);
    scenes.RegisterScene(kTutorialScene, BuildTutorialScene);
}

}  // namespace app
