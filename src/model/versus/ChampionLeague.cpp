/*
 * Runs a knock-out bracket in which only the player's own match is really played. Start fills the
 * slots but leaves each idPairMatch at 0, so UpdateChampIDMatch must run before GetOpponent can
 * tell the matches apart. OnMatchEnd then settles a round and pairs the next, working through the
 * isPlaying flags and pair numbers the methods share. It does not advance roundCount; that is left
 * to the caller.
 */
#include "versus/ChampionLeague.h"

#include "engine/Log.h"
#include "text/StringDictionary.h"
#include "versus/MatchRandom.h"
#include "versus/MatchRules.h"

void ChampionLeague::Start(int32_t stake, const Entrant& player, const std::function<Entrant()>& drawEntrant,
                           RandomSource& random) {
    ClearData();
    bet = stake;
    idSlotPlayer = versus::RangeInt(random, 0, totalChamp);
    for (int32_t i = 0; i < totalChamp; ++i) {
        if (i == idSlotPlayer) {
            champions.emplace_back(i, player.name, player.icon, true);
        } else {
            Entrant entrant = drawEntrant();
            champions.emplace_back(i, std::move(entrant.name), std::move(entrant.icon), false);
        }
    }
}

void ChampionLeague::ClearData() {
    roundCount = 0;
    bet = 0;
    champions.clear();
}

ChampionInfo* ChampionLeague::GetMainChamp() {
    // ClearData keeps idSlotPlayer, so an empty league is caught here by the size check.
    if (idSlotPlayer < 0 || idSlotPlayer >= static_cast<int32_t>(champions.size()))
        return nullptr;
    return &champions[static_cast<size_t>(idSlotPlayer)];
}

ChampionInfo* ChampionLeague::GetOpponent() {
    const ChampionInfo* player = GetMainChamp();
    if (!player)
        return nullptr;
    ChampionInfo* opponent = nullptr;
    for (ChampionInfo& champ : champions)
        if (champ.isPlaying && !champ.isMainPlayer && champ.idPairMatch == player->idPairMatch)
            opponent = &champ;
    return opponent;
}

ChampionInfo* ChampionLeague::GetChampBySlot(int32_t id) {
    for (ChampionInfo& champ : champions)
        if (champ.idSlot == id)
            return &champ;
    return nullptr;
}

std::vector<ChampionInfo*> ChampionLeague::GetWinChamp() {
    // The pointers lead into champions and dangle once Start or ClearData empties it.
    std::vector<ChampionInfo*> playing;
    for (ChampionInfo& champ : champions)
        if (champ.isPlaying)
            playing.push_back(&champ);
    return playing;
}

void ChampionLeague::UpdateChampIDMatch() {
    int32_t count = 0;
    for (ChampionInfo* champ : GetWinChamp()) {
        // Survivors in slots 1, 2, 5 and 7 get matches 0, 0, 1 and 1.
        champ->idPairMatch = count / 2;
        ++count;
        engine::Log::Info("Champ :" + champ->Name + " . Match : " + std::to_string(champ->idPairMatch));
    }
}

void ChampionLeague::UpdateWinStreak() {
    for (ChampionInfo* champ : GetWinChamp())
        ++champ->winStreak;
}

void ChampionLeague::SetResultChamp(RandomSource& random) {
    const ChampionInfo* player = GetMainChamp();
    if (!player)
        return;
    std::vector<ChampionInfo*> others;
    for (ChampionInfo* champ : GetWinChamp())
        if (!champ->isMainPlayer && champ->idPairMatch != player->idPairMatch)
            others.push_back(champ);
    // Neighbours in this list share a match because numbering follows slot order. Six others in
    // the first round make three flips; the final has none.
    for (size_t i = 0; i + 1 < others.size(); i += 2) {
        const bool firstStays = versus::RangeInt(random, 0, 2) == 0;
        others[i]->isPlaying = firstStays;
        others[i + 1]->isPlaying = !firstStays;
    }
}

bool ChampionLeague::OnMatchEnd(bool isWin, RandomSource& random) {
    IsProcessing = isWin;
    // Must be found before UpdateChampIDMatch renumbers the pairs.
    ChampionInfo* opponent = GetOpponent();
    if (ChampionInfo* player = GetMainChamp())
        player->isPlaying = isWin;
    if (opponent)
        opponent->isPlaying = !isWin;
    SetResultChamp(random);
    // Runs after all results are in, so only survivors gain a win.
    UpdateWinStreak();
    UpdateChampIDMatch();
    return !isWin;
}

std::string ChampionLeague::RoundName() const {
    switch (roundCount) {
        case 1:
            return StringDictionary::STRING_504();
        case 2:
            return StringDictionary::STRING_505();
        case 3:
            return StringDictionary::STRING_506();
        default:
            return StringDictionary::STRING_507();
    }
}

int32_t ChampionLeague::TotalCashWin() const {
    // The first product is computed in int32_t, so bet must not exceed 268435455.
    return versus::RoundToEven(bet * totalChamp * versus::kWinShare);
}
