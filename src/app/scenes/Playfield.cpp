#include "app/scenes/Playfield.h"

#include "app/scenes/NodePrefabs.h"
#include "app/scenes/PlayfieldLayout.h"
#include "chart/playfield/CameraInGame.h"
#include "chart/playfield/FlowLines.h"
#include "chart/playfield/GoTimeLine.h"
#include "chart/playfield/IngameManager.h"
#include "engine/physics/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "play/node/NodeTemplates.h"
#include "play/swipe/RaycastFinger.h"
#include "play/swipe/SwipeRunTime.h"

#include <string>

namespace app {

using engine::GameObject;
using engine::Vector3;

PlayfieldObjects BuildPlayfield() {
    PlayfieldObjects built;

    GameObject::Create("SwipeRunTime")->AddComponent<SwipeRunTime>();
    GameObject::Create("RaycastFinger")->AddComponent<RaycastFinger>();

    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition(
        {kCameraInGameX, playfield::kFloorHeight, playfield::kSpawnDepth * 0.5f});
    GameObject* marker = GameObject::Create("IngameManager");
    built.ingameManager = marker->AddComponent<IngameManager>();
    built.ingameManager->shadowPoint = &floor->GetTransform();

    GameObject* lanes = GameObject::Create("Lanes");
    for (int id = 0; id < 9; ++id) {
        GameObject* lane = GameObject::Create("Lane " + std::to_string(id), &lanes->GetTransform());
        lane->GetTransform().SetPosition(playfield::GetLanePosition(id));
        built.spawnPos.push_back(&lane->GetTransform());
    }

    GameObject* reference = GameObject::Create("CameraReference");
    reference->GetTransform().SetPosition(playfield::kCameraReference);
    // The camera wakes at its own position, which CameraInGame remembers.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetPosition(playfield::kCameraOrigin);
    built.camera = cameraObject->AddComponent<engine::Camera>();
    built.camera->fieldOfView = playfield::kCameraFieldOfView;
    built.camera->SetScreenSize(playfield::kScreenWidth, playfield::kScreenHeight);
    built.cameraInGame = cameraObject->AddComponent<CameraInGame>();
    built.cameraInGame->cameraReference = &reference->GetTransform();

    GameObject* goal = GameObject::Create("GoalLine");
    goal->GetTransform().SetPosition(
        {kCameraInGameX, playfield::kLaneCentreHeight, GetGoalDepth(playfield::kCameraOrigin.z)});
    built.goal = &goal->GetTransform();

    GameObject* go = GameObject::Create("GoTimeLine");
    go->AddComponent<engine::SpriteRenderer>()->sprite = "GoTime";
    go->AddComponent<GoTimeLine>()->time = playfield::kGoTimeLineSeconds;

    // Guide lines along the outer edges of the lane grid, from the spawn depth to the goal line.
    GameObject* flow = GameObject::Create("FlowLines");
    flow->SetActive(false);
    auto* lines = flow->AddComponent<FlowLines>();
    lines->lineRenderer =
        engine::Prefab("FlowLine", [](GameObject& root) { root.AddComponent<engine::LineRenderer>(); });
    for (int lane : {3, 5, 6, 8}) {
        Vector3 spawn = playfield::GetLanePosition(lane);
        GameObject* origin = GameObject::Create("FlowOrigin " + std::to_string(lane), &flow->GetTransform());
        origin->GetTransform().SetPosition(spawn);
        GameObject* point = GameObject::Create("FlowPoint " + std::to_string(lane), &flow->GetTransform());
        point->GetTransform().SetPosition({spawn.x, spawn.y, built.goal->GetPosition().z});
        lines->origins.push_back(&origin->GetTransform());
        lines->points.push_back(&point->GetTransform());
    }
    flow->SetActive(true);

    GameObject* nodes = GameObject::Create("NodeTemplates");
    built.nodeTemplates = nodes->AddComponent<NodeTemplates>();
    built.nodeTemplates->prefabNodes = MakeNodeTemplates();
    return built;
}

}  // namespace app
