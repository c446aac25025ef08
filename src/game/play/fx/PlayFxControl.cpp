/*
 * Plays one particle effect each time OnClickPlay is raised while the component is enabled, first
 * activating the effect's object if it is hidden. A null PlayFx makes the event do nothing.
 */
#include "play/fx/PlayFxControl.h"

#include "core/GameEventManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void PlayFxControl::OnEnable() {
    GameEventManager::OnClickPlay.AddListener(this, &PlayFxControl::OnClickPlayfx);
}

void PlayFxControl::OnDisable() {
    GameEventManager::OnClickPlay.RemoveListener(this, &PlayFxControl::OnClickPlayfx);
}

void PlayFxControl::OnClickPlayfx() {
    if (!PlayFx)
        return;
    engine::GameObject& object = PlayFx->GetGameObject();
    if (!object.IsActiveInHierarchy())
        object.SetActive(true);
    PlayFx->Play();
}
