/*
 * Turns game events into stored quest counters. Each handler picks a key and passes it to one of
 * two helpers: RaiseTo keeps the highest value seen, CountOne adds one. Both helpers leave out
 * watched plays, so the handlers need no check of their own. The counters live only in the stored
 * settings; the component holds no copy of them.
 */
#include "rewards/quests/QuestManager.h"

#include <string_view>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// A watched play (scripted fingers cutting a song for the player to see) counts toward no quest.
bool IsWatchedPlay() {
    // Without a session nothing is being watched, so the counts go ahead.
    const GameManager* session = GameManager::GetInstance();
    return session && session->IsWatching();
}

// Whether a count is saved at once. Those a play raises while it runs (cuts and misses several times
// a second, the best combo at each break) stay in memory until the next save, which the play's end
// makes: writing the whole store then would cost frames.
enum class Saving { Now, WithNextSave };

void RaiseTo(std::string_view key, int32_t value, Saving saving = Saving::Now) {
    // Only a strictly higher value is written, which also avoids a save when nothing changed. With
    // 40 stored, 35 and 40 are ignored and 41 replaces it. A missing key reads as 0, so 0 or less
    // is never stored.
    if (IsWatchedPlay() || value <= engine::PlayerPrefs::GetInt(key, 0))
        return;
    engine::PlayerPrefs::SetInt(key, value);
    if (saving == Saving::Now)
        engine::PlayerPrefs::Save();
}

void CountOne(std::string_view key, Saving saving = Saving::Now) {
    if (IsWatchedPlay())
        return;
    // A missing key counts from 0, so the first event stores 1. The read also sees increments that
    // are still unsaved, so none is lost between saves.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
    if (saving == Saving::Now)
        engine::PlayerPrefs::Save();
}

}  // namespace

void QuestManager::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void QuestManager::OnEnable() {
    // Each pair of event and handler here needs its match in OnDisable; one left out there would
    // stay subscribed after disabling and be added again on the next enable.
    GameEventManager::NewComboEvent.AddListener(this, &QuestManager::OnNewCombo);
    GameEventManager::NewPointEvent.AddListener(this, &QuestManager::OnNewPoint);
    GameEventManager::SongEndedEvent.AddListener(this, &QuestManager::OnSongEnded);
    GameEventManager::CollectNewSongEvent.AddListener(this, &QuestManager::OnCollectNewSong);
    GameEventManager::PlayerSliceNodeEvent.AddListener(this, &QuestManager::OnSliceNode);
    GameEventManager::PlayerMissnodeEvent.AddListener(this, &QuestManager::OnMissNode);
    GameEventManager::WinPvpEvent.AddListener(this, &QuestManager::OnWinPvp);
    GameEventManager::WinChampionsLeagueEvent.AddListener(this, &QuestManager::OnWinChampionsLeague);
}

void QuestManager::OnDisable() {
    GameEventManager::NewComboEvent.RemoveListener(this, &QuestManager::OnNewCombo);
    GameEventManager::NewPointEvent.RemoveListener(this, &QuestManager::OnNewPoint);
    GameEventManager::SongEndedEvent.RemoveListener(this, &QuestManager::OnSongEnded);
    GameEventManager::CollectNewSongEvent.RemoveListener(this, &QuestManager::OnCollectNewSong);
    GameEventManager::PlayerSliceNodeEvent.RemoveListener(this, &QuestManager::OnSliceNode);
    GameEventManager::PlayerMissnodeEvent.RemoveListener(this, &QuestManager::OnMissNode);
    GameEventManager::WinPvpEvent.RemoveListener(this, &QuestManager::OnWinPvp);
    GameEventManager::WinChampionsLeagueEvent.RemoveListener(this, &QuestManager::OnWinChampionsLeague);
}

void QuestManager::OnNewCombo(const int32_t& comboStreak) {
    // Every combo report may come here, since RaiseTo lets only a new best through.
    RaiseTo(PrefsKey::COMBO_MAX, comboStreak, Saving::WithNextSave);
}

void QuestManager::OnNewPoint(const int32_t& point) {
    // A new best is saved as soon as it is reported; lower or equal points cost only a read.
    RaiseTo(PrefsKey::POINT_MAX, point);
}

void QuestManager::OnSongEnded() {
    const GameManager* session = GameManager::GetInstance();
    // Endless play never counts as a finished song. With no session at all the song does count.
    if (session && session->IsEndless)
        return;
    // This save writes the whole store, so it also commits the combo, slice and miss counts still
    // waiting in memory.
    CountOne(PrefsKey::FINISH_SONG_COUNT);
}

void QuestManager::OnCollectNewSong(const int32_t&) {
    // The song's id is not looked at, so the counter is the number of events, not of different
    // songs.
    CountOne(PrefsKey::COLLECT_SONG_COUNT);
}

void QuestManager::OnSliceNode(const int32_t&) {
    // One per event, whatever the node's index; the write waits for a later save.
    CountOne(PrefsKey::SLIDE_SUCCESS_COUNT, Saving::WithNextSave);
}

void QuestManager::OnMissNode() {
    CountOne(PrefsKey::MISS_COUNT, Saving::WithNextSave);
}

void QuestManager::OnWinPvp() {
    // Saved at once, unlike the slice and miss counts, so a win does not depend on a later save.
    CountOne(PrefsKey::PVP_WIN_COUNT);
}

void QuestManager::OnWinChampionsLeague() {
    CountOne(PrefsKey::WIN_CHAMPIONS_LEAGUE);
}
