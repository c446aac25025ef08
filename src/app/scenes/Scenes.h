#pragma once
#include "engine/scene/SceneManager.h"

namespace app {

// The game's three scenes. Each builder lays out its scene: the objects, their components and the
// tuning values, as a scene editor would.
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kInGameScene = "InGame";
inline constexpr const char* kTutorialScene = "TutorialScene";

void BuildHomeScene(engine::Scene& scene);
void BuildInGameScene(engine::Scene& scene);
void BuildTutorialScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
