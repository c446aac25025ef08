#include "library/songlist/SelectorCustomLevel.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "library/songlist/SongListRules.h"

void SelectorCustomLevel::Init(std::function<void()> action, std::function<void()> watch) {
    action_ = std::move(action);
    watch_ = std::move(watch);
    isWatching_ = false;
    ShowWatchState();
    GetGameObject().SetActive(true);
}

void SelectorCustomLevel::OnClickWatch() {
    isWatching_ = watch_ && !isWatching_;
    ShowWatchState();
}

void SelectorCustomLevel::ShowWatchState() {
    if (watchButton)
        watchButton->SetActive(static_cast<bool>(watch_));
    if (watchMark)
        watchMark->SetActive(isWatching_);
}

void SelectorCustomLevel::OnClickCustomLevel(int32_t level) {
    if (GameManager* session = GameManager::GetInstance())
        session->SetCustomLevel(songlist::CustomLevelFromButton(level));
    // The action may hide or replace this chooser; it runs from a copy.
    const std::function<void()> action = isWatching_ ? watch_ : action_;
    if (action)
        action();
    GetGameObject().SetActive(false);
}
