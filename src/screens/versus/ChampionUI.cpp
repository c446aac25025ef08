/*
 * Draws one league entrant and moves it along the bracket. The view stores only its slot number
 * and looks the entrant up in the league each time, so it holds no copy that could go stale. Init
 * resets the view and reveals it now or later; the UpdateChampionsInfo event, heard from Awake on,
 * leads to OnUpdateInfo, which places the view by its wins and runs Init again.
 */
#include "versus/ChampionUI.h"

#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "versus/ChampionLeagueData.h"

void ChampionUI::Awake() {
    GameEventManager::UpdateChampionsInfo.AddListener(this, [this] { OnUpdateInfo(); });
}

const ChampionInfo* ChampionUI::GetInfo() const {
    ChampionLeagueData* league = ChampionLeagueData::GetInstance();
    return league ? league->GetChampBySlot(idSlot_) : nullptr;
}

void ChampionUI::FirstInit(double time, int32_t idSlot, engine::GameObject* posWin1, engine::GameObject* posWin2,
                           engine::GameObject* posWin3, engine::GameObject* anim1, engine::GameObject* anim2,
                           engine::GameObject* anim3) {
    Positions = {posWin1, posWin2, posWin3};
    Anims = {anim1, anim2, anim3};
    Init(time, idSlot);
}

void ChampionUI::Init(double time, int32_t idSlot) {
    idSlot_ = idSlot;
    GetGameObject().SetActive(true);
    // A reveal still pending from an earlier Init must not fire into the reset view.
    StopAllCoroutines();
    if (txtName)
        txtName->text = kHiddenName;
    if (imgIcon)
        imgIcon->sprite = none;
    const ChampionInfo* info = GetInfo();
    if (goLose)
        goLose->SetActive(info && !info->isPlaying);
    // Zero or less reveals within this call, so the hidden name set above is replaced before Init
    // returns.
    if (time > 0)
        StartCoroutine(RevealAfter(time));
    else
        ShowNameAndIcon();
}

void ChampionUI::ShowNameAndIcon() {
    const ChampionInfo* info = GetInfo();
    if (!info)
        return;
    if (txtName)
        txtName->text = info->Name;
    // An entrant without an icon keeps the placeholder set by Init.
    if (imgIcon && !info->icon.empty())
        imgIcon->sprite = info->icon;
}

engine::Routine ChampionUI::RevealAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    ShowNameAndIcon();
}

void ChampionUI::OnUpdateInfo() {
    const ChampionInfo* info = GetInfo();
    if (!info)
        return;
    // The bounds keep the indexes below inside the three-element arrays. An entrant that is out is
    // not moved, so it stays at the last place it reached.
    if (info->isPlaying && info->winStreak >= 1 && info->winStreak <= 3) {
        // Every advance so far is marked, so a board rebuilt after a restart shows the whole way.
        for (int32_t i = 0; i < info->winStreak; ++i)
            if (engine::GameObject* mark = Anims[size_t(i)])
                mark->SetActive(true);
        // Wins count from 1 and places from 0: with 2 wins, marks 0 and 1 are lit and the view
        // goes to Positions[1].
        if (engine::GameObject* place = Positions[size_t(info->winStreak - 1)]) {
            auto* from = place->GetComponent<engine::ui::RectTransform>();
            auto* to = GetGameObject().GetComponent<engine::ui::RectTransform>();
            if (from && to)
                to->layout.anchoredPosition = from->layout.anchoredPosition;
        }
    }
    // Refreshes the knocked-out marker too, and cancels a timed reveal that is still waiting.
    Init(0, idSlot_);
    if (info->winStreak > 2 && info->isMainPlayer) {
        engine::Log::Info("Win Champion : " + info->Name);
        GameEventManager::ChampionLeagueWinEvent.Invoke(info->idSlot);
    }
}
