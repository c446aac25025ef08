#include "app/autoplay/WatchedPlay.h"
#include "app/scenes/EffectPrefabs.h"
#include "app/scenes/GameUiBuilder.h"
#include "app/scenes/Playfield.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/SessionPlaySource.h"
#include "chart/NoteController.h"
#include "chart/analyser/AudioAnalyser.h"
#include "chart/generated/RandomNodeData.h"
#include "chart/playfield/AudioAnalyserClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "play/node/NodeTemplates.h"

namespace app {

// The play scene is made afresh for every play: the playfield first (its ray tester must hear the
// fingers before any node), then the conductor, whose analyser is the play's clock. A watched play
// gets the scripted player too.
void BuildInGameScene(engine::Scene& /*scene*/) {
    PlayfieldObjects playfield = BuildPlayfield();
    BuildPlayEffects(*playfield.goal);  // the goal pulse and the finger trail

    engine::GameObject* conductor = engine::GameObject::Create("NoteController");
    auto* analyser = conductor->AddComponent<AudioAnalyser>();
    auto* clock = conductor->AddComponent<AudioAnalyserClock>();
    clock->analyser = analyser;
    playfield.ingameManager->analysisClock = clock;
    auto* generator = conductor->AddComponent<RandomNodeData>();
    auto* controller = conductor->AddComponent<NoteController>();
    controller->analyser = analyser;
    controller->prefabNodes = playfield.nodeTemplates;
    controller->spawnPos = playfield.spawnPos;
    controller->rdNodeData = generator;
    controller->playSource = &SessionPlaySource::Get();
    BuildGameUi();
    if (GameManager* session = GameManager::GetInstance(); session && session->IsWatching())
        engine::GameObject::Create("WatchedPlay")->AddComponent<WatchedPlay>();
}

}  // namespace app
