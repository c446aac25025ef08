/*
 * Moves the play camera when a song's frequency arrives, then announces the goal depth worked out
 * from the camera's new z. It listens only while enabled.
 */
#include "chart/playfield/CameraInGame.h"

#include "chart/playfield/CameraPlacement.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"

void CameraInGame::Awake() {
    // Kept before any placement moves the camera, so placements for later songs start from the
    // same origin and do not add up.
    originPos = GetTransform().GetPosition();
}

void CameraInGame::OnEnable() {
    GameEventManager::OnSongLoadedFrequency.AddListener(this, &CameraInGame::OnSongLoadedFrequency);
}

void CameraInGame::OnDisable() {
    GameEventManager::OnSongLoadedFrequency.RemoveListener(this, &CameraInGame::OnSongLoadedFrequency);
}

void CameraInGame::OnSongLoadedFrequency(const float& frequency) {
    if (!cameraReference) {
        engine::Log::Error("CameraInGame: no camera reference in the scene; the camera stays where it is");
        return;
    }
    GameManager* session = GameManager::GetInstance();
    // Without a session the camera is placed for speed 1.
    const float scale = session ? session->ScaleGameSpeed : 1.0f;
    engine::Vector3 position = PlaceCamera(cameraReference->GetPosition(), originPos, frequency, scale);
    GetTransform().SetPosition(position);
    GameEventManager::UpdateZGoalEffectEvent.Invoke(GetGoalDepth(position.z));
}
