/*
 * Fills and times the match-up popup: Init publishes the opponent through NameLibrary, sets both
 * sides and starts Run, which calls the action and then hides the popup.
 */
#include "versus/ChampionShowEnemy.h"

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "versus/ChampionLeague.h"
#include "versus/NameLibrary.h"

void ChampionShowEnemy::Init(std::function<void()> action, const ChampionInfo& player,
                             const ChampionInfo& opponent) {
    // Kept in statics because they are needed after the popup is gone: EndPvpUI takes the
    // opponent's picture from BotIcon.
    NameLibrary::BotName = opponent.Name;
    NameLibrary::BotIcon = opponent.icon;
    GetGameObject().SetActive(true);
    if (imgIconP && !player.icon.empty())
        imgIconP->sprite = player.icon;
    if (imgIconO && !opponent.icon.empty())
        imgIconO->sprite = opponent.icon;
    if (txtNameP)
        txtNameP->text = player.Name;
    if (txtNameO)
        txtNameO->text = opponent.Name;
    // Drops the routine of an earlier showing, whose action and hiding would otherwise hit this
    // one.
    StopAllCoroutines();
    StartCoroutine(Run(std::move(action)));
}

engine::Routine ChampionShowEnemy::Run(std::function<void()> action) {
    co_await engine::WaitForSeconds(kShowSeconds);
    if (action)
        action();
    co_await engine::WaitForSeconds(kHideAfterSeconds);
    GetGameObject().SetActive(false);
}
