#pragma once
#include "engine/Object.h"
#include "engine/routine/RoutineOwner.h"

#include <cstdint>
#include <string>
#include <vector>

class AlertIconInGame;
class AlertInGame;
class AnalysisClock;
class ItemReward;
class UnlockNewUI;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The play screen's controller. During play it shows the song's title and progress, the score, the
// combo streak, the multiplier, the stars earned so far and the misses, all read from the game
// session (it changes nothing there, except that accepting a won item equips it). Around the play it
// runs the end-of-song sequence and the pause, resume, replay, home and share actions that the
// screen's buttons call.
//
// Hub handlers are subscribed while enabled; the timing handler (the play clock's report) from Start
// until disabled. Delays are routines of this component, in game time.
class GameUI final : public engine::RoutineOwner {
public:
    // Scene values, in the order the scene lists them.
    engine::GameObject* goPausePanel = nullptr;
    engine::GameObject* goEndPanel = nullptr;
    engine::GameObject* goEndPvp = nullptr;       // carries a MatchResultPanel
    engine::GameObject* goEndChampion = nullptr;  // carries a MatchResultPanel
    engine::ui::Text* txtTimer = nullptr;
    engine::ui::Text* txtPoint = nullptr;
    engine::ui::Text* txtComboCount = nullptr;
    engine::ui::Text* txtRate = nullptr;
    engine::ui::Text* txtNameSoundSlice = nullptr;  // not driven
    engine::ui::Text* txtCountMiss = nullptr;
    engine::ui::Text* txtRewardGold = nullptr;
    engine::GameObject* goAlertMiss = nullptr;
    engine::GameObject* goAlertBomb = nullptr;  // not driven
    engine::GameObject* goPerfect = nullptr;    // not driven
    engine::GameObject* goGreat = nullptr;      // not driven
    UnlockNewUI* unlockUI = nullptr;
    std::vector<engine::GameObject*> Stars;
    std::vector<engine::GameObject*> otherStars;
    AlertInGame* alertInGame = nullptr;
    AlertIconInGame* alert2InGame = nullptr;
    engine::GameObject* goStarUnlock = nullptr;
    engine::GameObject* goRevive = nullptr;
    engine::GameObject* goPointGiftUp = nullptr;
    engine::GameObject* goLoading = nullptr;
    ItemReward* ItemBigSliceReward = nullptr;
    // Scene value: what the reward time shows ("REWARD TIME!", the reward item), put away when a
    // result shows, so nothing of it shows through the result's card.
    std::vector<engine::GameObject*> goHiddenUnderResult;
    // The play's clock and the length of its song in analysis frames; none: the play scene's marker's
    // clock and the conductor's analyser.
    AnalysisClock* clock = nullptr;

    static constexpr char RATE[] = "x";
    static constexpr char PERCENT[] = " %";
    static constexpr char GACHNGANG[] = " - ";
    // A song heard to its end whose end signal has not come within this many seconds ends anyway.
    static constexpr double kFinishCheckSeconds = 2.0;
    // How long a watched play stays on its last frame before going home.
    static constexpr double kWatchEndSeconds = 1.5;

    std::string currSongTitle;
    bool isFinishSong = false;
    int32_t numberGoldReward = 0;

    // End of song, navigation and pause (the screen's buttons).
    void OnEndSong();
    void StartRewardEndSong(float timeStartReward);
    void OnClickPause();
    void OnClickResume();
    void OnClickReplay();
    void OnClickHome();
    void OnClickShare();
    void Clear();

    // Hub handlers (public so tests can call them as the hub would).
    void OnRatePointChange(const int32_t& rate, const int32_t& next);
    void OnSlicePerfect(const int32_t& index);
    void OnSliceGreat(const int32_t& index);
    void OnPlayerMissNode();
    void OnSliceBomb();
    void OnComboReward(const int32_t& count);
    void OnGotPoint(const int32_t& index);
    void OnGotGiftProcess(const int32_t& itemId);
    void OnUnlockNewSong(const int32_t& songId);
    void OnNextSong(const int32_t& songId);
    void OnPlaySong(const int32_t& songId);
    void OnEndlessGameOver();
    void OnClickBack();
    void EventProvider_TimingUpdate(const int32_t& frame, const float& interpolation);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);
    void RefreshCombo();
    void RefreshScore();
    void RefreshStars();
    int32_t GetTotalFrames() const;
    bool IsWatchedPlay() const;
    engine::Routine LeaveWatchedPlay();
    engine::Routine RaiseRewardAlert();
    engine::Routine StartRewardAfter(double seconds);
    engine::Routine RunEndSequence(double rewardSeconds);
    engine::Routine ShowUnlockAfter(double seconds);
    engine::Routine CheckFinishAfter(double seconds);
    engine::Routine CaptureAndShare();

    AnalysisClock* timingClock_ = nullptr;  // the clock whose report is installed
    engine::ObjectHandle timingLife_;
};
