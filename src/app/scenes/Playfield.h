#pragma once
#include "engine/scene/Transform.h"

#include <string_view>
#include <vector>

class CameraInGame;
class IngameManager;
class NodeTemplates;
namespace engine {
class Camera;
}

namespace app {

// The fixed frame of a play, as built by BuildPlayfield.
struct PlayfieldObjects {
    IngameManager* ingameManager = nullptr;    // its analysisClock is for the caller to set
    std::vector<engine::Transform*> spawnPos;  // by lane id, 0 to 8
    engine::Camera* camera = nullptr;          // the main camera
    CameraInGame* cameraInGame = nullptr;
    engine::Transform* goal = nullptr;       // the goal line as placed for a blend of 1
    NodeTemplates* nodeTemplates = nullptr;  // the charts' node spawner
};

// Builds the playfield into the active scene, in this order: the swipe classifier and the ray
// tester first (so the ray tester hears every finger report before any node does), the playfield
// marker with its floor, the nine lanes, the camera and its reference, the goal line, the
// decorations and the node templates. Layout values are in PlayfieldLayout.h. The look is the
// equipped theme's unless `theme` names one (a catalogue prefabTheme).
PlayfieldObjects BuildPlayfield(std::string_view theme = {});

}  // namespace app
