/*
 * Ties the bracket in league_ to the event hub, the player's gold and the stored settings. The
 * methods here that change the league save it straight afterwards, so storage follows memory. The
 * accessors that hand out references do not, so a caller that edits through them has to call Save.
 * Finishing, losing and quitting all end in OnLeagueOver.
 */
#include "versus/ChampionLeagueData.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"
#include "versus/LeagueStore.h"
#include "versus/MatchRandom.h"
#include "versus/NameLibrary.h"

using E = GameEventManager;

namespace {

std::string AvatarIcon(const AvatarItemInfo* avatar) {
    return avatar ? avatar->icon : std::string();
}

}  // namespace

void ChampionLeagueData::Awake() {
    // Only the instance that wins the claim reads the stored league.
    if (!ClaimInstance(/*persistent=*/true))
        return;
    Load();
}

void ChampionLeagueData::OnEnable() {
    E::ChampionMatchEndEvent.AddListener(this, &ChampionLeagueData::OnMatchEnd);
    E::ChampionFinishEvent.AddListener(this, [this] { OnLeagueOver(); });
    E::ChampionPlayerLose.AddListener(this, [this] { OnLeagueOver(); });
    E::ChampionPlayerQuitInGame.AddListener(this, [this] { OnLeagueOver(); });
}

void ChampionLeagueData::OnDisable() {
    // Lambdas cannot be compared, so listeners are removed by their owner and not one by one.
    E::ChampionMatchEndEvent.RemoveListenersOf(this);
    E::ChampionFinishEvent.RemoveListenersOf(this);
    E::ChampionPlayerLose.RemoveListenersOf(this);
    E::ChampionPlayerQuitInGame.RemoveListenersOf(this);
}

void ChampionLeagueData::Load() {
    const std::string text = engine::PlayerPrefs::GetString(StoredKey::CHAMPION_LEAGUE);
    if (text.empty())
        return;
    std::string error;
    if (std::optional<ChampionLeague> stored = versus::LeagueFromJson(text, error)) {
        // league_ is replaced only after the whole text has been read, so unreadable text leaves
        // it as it was.
        league_ = std::move(*stored);
        if (league_.IsProcessing)
            engine::Log::Info("Champion League resumed in round " + std::to_string(league_.roundCount + 1));
        return;
    }
    engine::Log::Error("Cann't read the stored Champion League (" + error + "); no league is in progress");
}

void ChampionLeagueData::Save() const {
    engine::PlayerPrefs::SetString(StoredKey::CHAMPION_LEAGUE, versus::LeagueToJson(league_));
    engine::PlayerPrefs::Save();
}

void ChampionLeagueData::StartChampionLeague(int32_t bet) {
    engine::Log::Info("Start Champion League");
    // Raised before the stake is taken and the bracket redrawn, so a listener that looks at the
    // league here still sees the previous one.
    E::StartChampionLeague.Invoke();
    GameManager* session = GameManager::GetInstance();
    if (session && session->GetCurrGold() >= bet)
        session->AddGold(-bet);
    DataManager* data = DataManager::GetInstance();
    const ChampionLeague::Entrant player{engine::PlayerPrefs::GetString(PrefsKey::PLAYER_NAME),
                                         data ? AvatarIcon(data->GetAvatar()) : std::string()};
    // The player's entry is fixed up front, while the lambda makes a random name and avatar each
    // time Start asks for an entrant. Without a DataManager the icons are empty strings.
    league_.Start(bet, player,
                  [data] {
                      return ChampionLeague::Entrant{NameLibrary::RandomName(),
                                                     data ? AvatarIcon(data->GetRandomAvatar()) : std::string()};
                  },
                  versus::GetRandom());
    Save();
}

void ChampionLeagueData::ClearData() {
    league_.ClearData();
    Save();
}

void ChampionLeagueData::SetProcessing(bool processing) {
    league_.IsProcessing = processing;
    Save();
}

void ChampionLeagueData::AddRound() {
    ++league_.roundCount;
    Save();
}

void ChampionLeagueData::UpdateChampIDMatch() {
    league_.UpdateChampIDMatch();
    Save();
}

void ChampionLeagueData::OnMatchEnd(const bool& isWin) {
    const bool lost = league_.OnMatchEnd(isWin, versus::GetRandom());
    // The result is stored before the loss is announced. This component hears that event too, and
    // OnLeagueOver then clears IsProcessing and saves again.
    Save();
    if (lost)
        E::ChampionPlayerLose.Invoke();
}

void ChampionLeagueData::OnLeagueOver() {
    // More than one ending event can arrive for the same league; after the first there is nothing
    // left to change or write.
    if (!league_.IsProcessing)
        return;
    SetProcessing(false);
}
