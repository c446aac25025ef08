/*
 * Plays the simulated opponent of a match and shows its name, points, combo and judgement markers.
 * Start builds play_ from the player's history and a random source; outside PvP and Champion play_
 * stays empty, so the event handlers return at once and GetInfo gives an empty result. Each
 * NodePerfectMomentEvent runs OnSliceNode, which lets play_ judge the node, shows a marker and
 * refreshes the totals, while Update hides the marker once its time is up.
 */
#include "versus/EnemyManager.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PlayerExperienceData.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/SongItemInfo.h"
#include "text/GameExtend.h"
#include "versus/MatchRandom.h"
#include "versus/NameLibrary.h"
#include "versus/OpponentChoice.h"

using E = GameEventManager;

namespace {

bool IsMatch(const GameManager* session) {
    return session && (session->gameType == ModePlay::PvP || session->gameType == ModePlay::Champion);
}

}  // namespace

void EnemyManager::Awake() {
    instance_ = this;
}

void EnemyManager::OnDestroy() {
    // Another instance may have taken the slot in its own Awake; clearing without this test would
    // lose it.
    if (instance_ == this)
        instance_ = nullptr;
}

void EnemyManager::Start() {
    GameManager* session = GameManager::GetInstance();
    if (!IsMatch(session)) {
        if (goDisplay)
            goDisplay->SetActive(false);
        SetEnabled(false);
        return;
    }
    std::optional<SongExperienceData> best;
    std::optional<SongExperienceData> average;
    std::vector<int32_t> results;
    // With no history or no song info the opponent is still chosen, from empty values.
    if (PlayerExperienceData* history = PlayerExperienceData::GetInstance()) {
        if (session->songInfo) {
            best = history->GetHighestExperienceByID(session->songInfo->id);
            average = history->GetAvegerExperienceMode(session->songInfo->songInfo.ModeDifficult);
        }
        results = history->GetResultsPVP();
    }
    // A match started with an opponent seed draws from it alone, so the seed gives the same opponent.
    const uint64_t seed = session->GetPlayRequest().opponentSeed;
    if (seed != 0)
        random_ = std::make_unique<SeededRandom>(seed);
    // random_ is a member declared before play_, so a seeded source lasts as long as play_ and is
    // destroyed after it. With seed 0 it stays empty and the draws come from versus::GetRandom.
    RandomSource& random = random_ ? *random_ : versus::GetRandom();
    const versus::OpponentChoice choice = versus::ChooseOpponent(results, best, average, random);
    play_.emplace(EnemyAI(choice.isWin, choice.record, random), random);
    if (goDisplay)
        goDisplay->SetActive(true);
    for (engine::GameObject* marker : {goPerfect, goGreat, goMiss})
        if (marker)
            marker->SetActive(false);
    if (txtName)
        txtName->text = play_->GetPlan().Name;
    if (imgIcon && !NameLibrary::BotIcon.empty())
        imgIcon->sprite = NameLibrary::BotIcon;
    if (txtPoint)
        txtPoint->text = GameExtend::ToMoney(0);
    if (txtComboCount)
        txtComboCount->text = "0";
}

void EnemyManager::OnEnable() {
    E::NodePerfectMomentEvent.AddListener(this, &EnemyManager::OnSliceNode);
    // Registered under this, so OnDisable can remove the lambda by owner.
    E::SongEndedEvent.AddListener(this, [this] { OnEndSong(); });
}

void EnemyManager::OnDisable() {
    E::NodePerfectMomentEvent.RemoveListenersOf(this);
    E::SongEndedEvent.RemoveListenersOf(this);
}

void EnemyManager::Update() {
    // A marker shown at 10.0 s with markerSeconds 0.45 goes at the first Update at or after 10.45
    // s.
    if (shownMarker_ && engine::Time::GetTime() >= markerUntil_) {
        shownMarker_->SetActive(false);
        shownMarker_ = nullptr;
    }
}

void EnemyManager::OnSliceNode(const int32_t& index) {
    if (!play_)
        return;
    // Nodes of one wave share an index. The comparison comes before play_ handles the node, so it
    // sees lastNodeID as the previous node left it.
    const bool sameWave = index == play_->lastNodeID;
    switch (play_->OnSliceNode(index)) {
        case OpponentPlay::Judgement::Miss:
            ShowMarker(goMiss);
            break;
        case OpponentPlay::Judgement::Perfect:
            ShowMarker(goPerfect);
            break;
        case OpponentPlay::Judgement::Great:
            ShowMarker(goGreat);
            break;
    }
    if (!sameWave)
        RefreshDisplay();
}

void EnemyManager::OnEndSong() {
    if (play_)
        play_->OnEndSong();
}

void EnemyManager::ShowMarker(engine::GameObject* marker) {
    // Showing the same marker again leaves it on and only extends its time; a different one
    // replaces it, so two are never up together.
    if (shownMarker_ && shownMarker_ != marker)
        shownMarker_->SetActive(false);
    if (!marker)
        return;
    marker->SetActive(true);
    shownMarker_ = marker;
    markerUntil_ = engine::Time::GetTime() + markerSeconds;
}

// Dereferences play_ without a test, so callers must check it first, as OnSliceNode does.
void EnemyManager::RefreshDisplay() {
    if (txtComboCount)
        txtComboCount->text = GameExtend::ToMoney(play_->comboCount);
    if (txtPoint)
        txtPoint->text = GameExtend::ToMoney(play_->GetPoint());
}

PlayerPvPInfo EnemyManager::GetInfo() const {
    if (!play_)
        return {};
    return PlayerPvPInfo(play_->GetPlan().Name, std::string(), play_->GetPoint(), play_->maxComboCount,
                         play_->perfectCount, play_->greatCount, play_->missCount);
}
