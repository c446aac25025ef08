/*
 * Shows the league winner's name by activating the popup's object; closing hides it first and then
 * raises ChampionFinishEvent for the listeners.
 */
#include "versus/ShowupWinnerCL.h"

#include "core/GameEventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "versus/ChampionLeague.h"

void ShowupWinnerCL::Init(const ChampionInfo& champ) {
    if (txtWinName)
        txtWinName->text = champ.Name;
    GetGameObject().SetActive(true);
}

void ShowupWinnerCL::Close() {
    GetGameObject().SetActive(false);
    GameEventManager::ChampionFinishEvent.Invoke();
}
