/*
 * Runs the league's bracket between matches. A new league enters through Init, which builds the
 * views and schedules the first match-up; a league in progress enters through OnReturn, which
 * rebuilds missing views, raises UpdateChampionsInfo and schedules the next one. Both lead to
 * OnEndFindOpponent, the match-up popup and StartMatch. All waits are routines of this object, so
 * ClearData can cancel them together.
 */
#include "versus/MainBoardUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "library/catalogue/DataManager.h"
#include "text/StringDictionary.h"
#include "versus/ChampionLeagueData.h"
#include "versus/ChampionShowEnemy.h"
#include "versus/ChampionUI.h"
#include "versus/MatchStart.h"
#include "versus/ShowupWinnerCL.h"

#include <algorithm>

using E = GameEventManager;

namespace {

ChampionLeagueData* League() {
    return ChampionLeagueData::GetInstance();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

// Slots before the player's appear together, the player's at once, and later ones a step apart.
// With the player in slot 3, slots 0 to 2 show at 0.5 s, slot 4 at 4 s, slot 5 at 6 s and slot 7
// at 10 s.
double MainBoardUI::RevealTime(int32_t slot, int32_t playerSlot) {
    if (slot < playerSlot)
        return kEarlierSlotsReveal;
    if (slot == playerSlot)
        return 0.0;
    return kRevealStep * (slot + 1 - playerSlot);
}

// Waits for the last reveal: with the player in slot 3 that is 10 s, so the match-up comes at 12
// s. With the player in slot 7 the floor of one kRevealStep applies, giving 4 s.
double MainBoardUI::FirstMatchUpTime(int32_t playerSlot) {
    double latest = kRevealStep;
    for (int32_t slot = 0; slot < 8; ++slot)
        latest = std::max(latest, RevealTime(slot, playerSlot));
    return latest + kMatchUpAfterReveal;
}

void MainBoardUI::Start() {
    Subscribe();
}

// Once, for good: the board hears the league's start and the player's title even while hidden.
void MainBoardUI::Subscribe() {
    // Start, Init and OnReturn all come here in whatever order they happen; a second registration
    // would handle a title win twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    E::StartChampionLeague.AddListener(this, [this] { ClearData(); });
    E::ChampionLeagueWinEvent.AddListener(this, &MainBoardUI::OnChampWin);
}

void MainBoardUI::Init() {
    Subscribe();
    GetGameObject().SetActive(true);
    InitChampions(false);
}

void MainBoardUI::ClearData() {
    // Stopped first, so that a waiting match-up, match start or winner popup can't act on the
    // cleared board.
    StopAllCoroutines();
    for (ChampionUI* view : listChamp)
        if (view)
            engine::Destroy(&view->GetGameObject());
    // The pointers are to destroyed views now. The empty list also tells OnReturn to build new
    // ones.
    listChamp.clear();
    for (engine::GameObject* anim : animsFirst)
        SetShown(anim, false);
    for (engine::GameObject* anim : animsSecond)
        SetShown(anim, false);
    for (engine::GameObject* anim : animsThree)
        SetShown(anim, false);
    for (engine::GameObject* crown : miniCrows)
        SetShown(crown, false);
    if (ShowEnemyUI)
        ShowEnemyUI->GetGameObject().SetActive(false);
    if (winnerPopup)
        winnerPopup->GetGameObject().SetActive(false);
}

void MainBoardUI::InitChampions(bool revealAtOnce) {
    ChampionLeagueData* league = League();
    if (!league || !prefabChampion)
        return;
    const int32_t playerSlot = league->GetLeague().idSlotPlayer;
    for (int32_t i = 0; i < 8; ++i) {
        ChampionUI* view = prefabChampion(placeParent);
        if (!view)
            continue;
        auto* rect = view->GetGameObject().GetComponent<engine::ui::RectTransform>();
        // With no place object, the view stays where the factory put it.
        auto* place = placesFirst[size_t(i)] ? placesFirst[size_t(i)]->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (rect && place)
            rect->layout.anchoredPosition = place->layout.anchoredPosition;
        // Neighbours share their later places: slot 5 goes to placesSecond[2], then
        // placesThree[1], then placeFinal, with marks animsFirst[5], animsSecond[2] and
        // animsThree[1].
        view->FirstInit(revealAtOnce ? 0.0 : RevealTime(i, playerSlot), i, GetFirstPlace(i), GetSecondPlace(i),
                        placeFinal, GetFirstAnim(i), GetSecondsAnim(i), GetLastAnim(i));
        listChamp.push_back(view);
    }
    // On a rebuild OnReturn schedules the match-up itself, and only if the player still has a
    // match to play.
    if (!revealAtOnce)
        StartCoroutine(Delay(FirstMatchUpTime(playerSlot), [this] { OnEndFindOpponent(); }));
}

void MainBoardUI::OnReturn() {
    ChampionLeagueData* league = League();
    if (!league || !league->IsProcessing())
        return;
    Subscribe();
    GetGameObject().SetActive(true);
    // The views have to exist before the event below, since it is what moves them to their places.
    if (listChamp.empty())
        InitChampions(true);
    E::UpdateChampionsInfo.Invoke();
    const ChampionInfo* player = league->GetMainChamp();
    // Three wins complete the bracket, so with 0 to 2 wins there is still a match ahead.
    if (player && player->isPlaying && player->winStreak <= 2)
        StartCoroutine(Delay(kMatchUpAfterReturn, [this] { OnEndFindOpponent(); }));
}

void MainBoardUI::OnEndFindOpponent() {
    // The pairing is updated before ShowupChampMatch asks the league for the opponent.
    if (ChampionLeagueData* league = League())
        league->UpdateChampIDMatch();
    ShowupChampMatch();
}

void MainBoardUI::ShowupChampMatch() {
    ChampionLeagueData* league = League();
    if (!league || !ShowEnemyUI)
        return;
    const ChampionInfo* player = league->GetMainChamp();
    const ChampionInfo* opponent = league->GetOpponent();
    if (!player || !opponent)
        return;
    ShowEnemyUI->Init([this] { StartMatch(); }, *player, *opponent);
}

void MainBoardUI::StartMatch() {
    E::OnClickPlay.Invoke();
    StartCoroutine(StartMatchAfter(kStartMatchDelay));
}

engine::Routine MainBoardUI::StartMatchAfter(double seconds) {
    DataManager* data = DataManager::GetInstance();
    // Picked before the wait but checked after it, so a missing song is reported only once the
    // delay has passed.
    const SongItemInfo* song = data ? data->GetRandomSongPvp() : nullptr;
    co_await engine::WaitForSeconds(seconds);
    if (!song) {
        engine::Log::Error("No song for a Champion League match");
        GameManager* session = GameManager::GetInstance();
        if (session && session->showAlert)
            session->showAlert("", StringDictionary::STRING_113(), "white", nullptr);
        co_return;
    }
    versus::StartMatch(ModePlay::Champion, *song, {0, 0}, *this);
}

void MainBoardUI::OnChampWin(const int32_t& idSlot) {
    // The slot is captured by value, because the event's reference may not last through the delay.
    // The entrant is looked up when the delay ends, and nothing happens if the slot is empty by
    // then.
    StartCoroutine(Delay(kWinnerPopupDelay, [this, idSlot] {
        ChampionLeagueData* league = League();
        const ChampionInfo* champ = league ? league->GetChampBySlot(idSlot) : nullptr;
        if (!champ)
            return;
        if (champ->isMainPlayer)
            E::WinChampionsLeagueEvent.Invoke();
        if (winnerPopup)
            winnerPopup->Init(*champ);
    }));
}

// `action` is taken by value so the routine owns it while suspended; a reference to the caller's
// temporary lambda would dangle. It is called unchecked, so it must not be empty.
engine::Routine MainBoardUI::Delay(double seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}
