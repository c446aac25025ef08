#include "library/songlist/SelectorCustomLevel.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "library/songlist/SongListRules.h"

void SelectorCustomLevel::Init(std::function<void()> action) {
    action_ = std::move(action);
    GetGameObject().SetActive(true);
}

void SelectorCustomLevel::OnClickCustomLevel(int32_t level) {
    if (GameManager* session = GameManager::GetInstance())
        session->SetCustomLevel(songlist::CustomLevelFromButton(level));
    // The action may hide or replace this chooser; it runs from a copy.
    const std::function<void()> action = action_;
    if (action)
        action();
    GetGameObject().SetActive(false);
}
