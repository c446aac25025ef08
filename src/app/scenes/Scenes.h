#pragma once
#include "core/ScreenNames.h"
#include "engine/scene/SceneManager.h"

namespace app {

// The game's three scenes (named in core/ScreenNames.h). Each builder lays out its scene: the
// objects, their components and the tuning values, as a scene editor would.
void BuildHomeScene(engine::Scene& scene);
void BuildInGameScene(engine::Scene& scene);
void BuildTutorialScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
