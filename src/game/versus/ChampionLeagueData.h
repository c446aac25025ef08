#pragma once
#include "engine/scene/Singleton.h"
#include "versus/ChampionLeague.h"

#include <cstdint>

// The Champion League beside the game session (its ChampionLeagueInfo): the bracket, whether a
// league is in progress, the stake and the round counter. The bracket rules are ChampionLeague's;
// this component raises and hears the league's hub events and keeps the league in the stored
// settings, written whole at every change and read when it wakes, so that closing the game, or a
// crash, between two matches resumes the same league. A stored league that cannot be read is logged
// and taken as none. A persistent singleton; main thread only.
class ChampionLeagueData : public engine::Singleton<ChampionLeagueData> {
public:
    static ChampionLeagueData* GetInstance() { return instance; }

    // Starts a new league for a stake of `bet`: raises StartChampionLeague, clears the last league,
    // takes the stake when the player has that much cash, draws the player's slot and the other seven
    // entrants. The caller then sets IsProcessing.
    void StartChampionLeague(int32_t bet);
    void ClearData();

    bool IsProcessing() const { return league_.IsProcessing; }
    void SetProcessing(bool processing);
    // Adds the finished match to the round counter (the result panel, after each match).
    void AddRound();

    ChampionLeague& GetLeague() { return league_; }
    const ChampionLeague& GetLeague() const { return league_; }
    std::vector<ChampionInfo>& GetChampions() { return league_.champions; }
    ChampionInfo* GetMainChamp() { return league_.GetMainChamp(); }
    ChampionInfo* GetOpponent() { return league_.GetOpponent(); }
    ChampionInfo* GetChampBySlot(int32_t id) { return league_.GetChampBySlot(id); }
    void UpdateChampIDMatch();
    std::string RoundName() const { return league_.RoundName(); }
    int32_t TotalCashWin() const { return league_.TotalCashWin(); }

    // The player's match is over.
    void OnMatchEnd(const bool& isWin);

    // Writes the league to the stored settings and saves at once.
    void Save() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
    void OnLeagueOver();

    ChampionLeague league_;
};
