#pragma once
#include <cstdint>

#include "engine/scene/Singleton.h"

// Keeps the lifetime counters that quests measure progress by: it hears the play and match events
// and writes each counter to the stored settings (saved at once) as it changes. One instance for the
// whole run, kept across scenes. Main thread only.
class QuestManager : public engine::Singleton<QuestManager> {
public:
    static QuestManager* GetInstance() { return instance; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNewCombo(const int32_t& comboStreak);
    void OnNewPoint(const int32_t& point);
    void OnSongEnded();
    void OnCollectNewSong(const int32_t& idSong);
    void OnSliceNode(const int32_t& index);
    void OnMissNode();
    void OnWinPvp();
    void OnWinChampionsLeague();
};
