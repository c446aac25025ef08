/*
 * Creates the fixed objects of a play and returns pointers to those that other code must connect.
 * Positions come from the layout constants, with the camera's start fixing the goal line and the
 * goal line fixing where the guide rails end. BuildInGameScene then passes the lane transforms and
 * node templates to the NoteController and gives the IngameManager its clock.
 */
#include "app/scenes/Playfield.h"

#include "app/scenes/NodePrefabs.h"
#include "app/scenes/PlayfieldLayout.h"
#include "app/scenes/PlayfieldLook.h"
#include "art/PlaySprites.h"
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

// The returned pointers do not own anything: the objects belong to the scene, so the result must
// not be used after that scene is gone.
PlayfieldObjects BuildPlayfield(std::string_view theme) {
    PlayfieldObjects built;

    GameObject::Create("SwipeRunTime")->AddComponent<SwipeRunTime>();
    GameObject::Create("RaycastFinger")->AddComponent<RaycastFinger>();

    GameObject* floor = GameObject::Create("Floor");
    // Halfway between z = 0 and the spawn depth, so at z = 20. The marker takes this transform as
    // its shadow point, which makes the height here the one that counts for shadows.
    floor->GetTransform().SetPosition(
        {kCameraInGameX, playfield::kFloorHeight, playfield::kSpawnDepth * 0.5f});
    GameObject* marker = GameObject::Create("IngameManager");
    built.ingameManager = marker->AddComponent<IngameManager>();
    built.ingameManager->shadowPoint = &floor->GetTransform();

    GameObject* lanes = GameObject::Create("Lanes");
    // Added in id order, because spawnPos is indexed by lane id. Lane 5, for example, is row 1,
    // column 2: 1.2 to the right of the centre column, at height 2.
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
    // Worked out from the camera's starting z, about 19.25, which puts the line near z = 22.7.
    // This is a placement for the start only; nothing here moves it along with the camera.
    goal->GetTransform().SetPosition(
        {kCameraInGameX, playfield::kLaneCentreHeight, GetGoalDepth(playfield::kCameraOrigin.z)});
    built.goal = &goal->GetTransform();

    // The same look colours the decorations and the guide rails below, so both follow one theme.
    const art::images::ThemeLook& look =
        theme.empty() ? GetEquippedThemeLook() : art::images::FindThemeLook(theme);
    BuildPlayfieldLook(cameraObject->GetTransform(), look);

    // The "GO" banner stands just beyond the goal line, on screen wherever the camera goes.
    GameObject* go = GameObject::Create("GoTimeLine", &cameraObject->GetTransform());
    // A local offset, since the banner is a child of the camera: 1.5 further away than the goal
    // line's distance.
    go->GetTransform().SetLocalPosition({0, 0, kGoalDepthInFrontOfCamera + 1.5f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = art::sprite::kGoText;
    go->AddComponent<GoTimeLine>()->time = playfield::kGoTimeLineSeconds;

    // Guide rails along the four outer edges of the lane grid, from the spawn depth to the goal line.
    GameObject* flow = GameObject::Create("FlowLines");
    // Switched off before FlowLines is added, so the component wakes only once its prefab and both
    // point lists are complete.
    flow->SetActive(false);
    auto* lines = flow->AddComponent<FlowLines>();
    const engine::Color railColour = look.lane.WithAlpha(0.45f);
    // The colour is captured by value because the prefab keeps this function after the local
    // variable is gone.
    lines->lineRenderer = engine::Prefab("FlowLine", [railColour](GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        line->color = railColour;
        line->width = 0.035f;
        line->isStatic = true;  // fixed rails: drawn in the renderer's cached backdrop layer
    });
    const Vector3 centre = playfield::GetLanePosition(4);
    // One and a half cells from the centre lane reach the outer edge of the grid, half a cell
    // beyond the outer lanes' centres: 1.8 across and 1.5 up or down.
    const float halfWidth = 1.5f * playfield::kLaneColumnSpacing,
                halfHeight = 1.5f * playfield::kLaneRowSpacing;
    // Corners run top left, top right, bottom left, bottom right. Corner 3 is 1.8 to the right at
    // height 2 - 1.5 = 0.5, which is the floor's height, so the lower rails lie on the floor.
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 spawn{centre.x + (corner % 2 == 0 ? -halfWidth : halfWidth),
                            centre.y + (corner < 2 ? halfHeight : -halfHeight), centre.z};
        GameObject* origin =
            GameObject::Create("FlowOrigin " + std::to_string(corner), &flow->GetTransform());
        origin->GetTransform().SetPosition(spawn);
        GameObject* point = GameObject::Create("FlowPoint " + std::to_string(corner), &flow->GetTransform());
        point->GetTransform().SetPosition({spawn.x, spawn.y, built.goal->GetPosition().z});
        // Both lists grow together, so equal indexes give the two ends of one rail.
        lines->origins.push_back(&origin->GetTransform());
        lines->points.push_back(&point->GetTransform());
    }
    flow->SetActive(true);

    GameObject* nodes = GameObject::Create("NodeTemplates");
    built.nodeTemplates = nodes->AddComponent<NodeTemplates>();
    // Each entry pairs a direction with its prefab, in enum order from Up to All.
    built.nodeTemplates->prefabNodes = MakeNodeTemplates();
    return built;
}

}  // namespace app
