#pragma once
#include "core/EndlessInfo.h"
#include "core/GameTypes.h"
#include "core/PlayRequest.h"
#include "core/PlayerInfo.h"
#include "engine/scene/Singleton.h"
#include "play/PointCalculate.h"
#include "play/StarCalculate.h"
#include "play/gift/GiftStorage.h"
#include "versus/PlayerPvPInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ChampionLeagueData;
class Health;
class SongItemInfo;
struct GameDataScriptable;

// The game session: one object for the whole run that knows what is being played and how it is
// going. It sets up each play, counts the play's events from the hub, settles the play when the song
// ends, and offers the small services many screens need (gold, lives, scene loading, analytics).
// Main thread only.
class GameManager : public engine::Singleton<GameManager> {
public:
    static GameManager* GetInstance() { return instance; }

    // The reserved song id of an imported song; no catalogue entry has it.
    static constexpr int32_t kLocalSongId = PlayRequest::kLocalSongId;

    // Scene values.
    int32_t GoldVideoReward = 5000;
    Health* PlayerLive = nullptr;            // the lives pool, a component of the session's object
    ChampionLeagueData* ChampionLeagueInfo = nullptr;  // the league, a component of the session's object

    // The play.
    ModePlay gameType = ModePlay::Normal;
    bool IsEndless = false;
    CustomLevel customLevel = CustomLevel::Easy;  // `CustomLevel` of the session
    float ScaleGameSpeed = 1.0f;
    std::string sceneName;
    std::string PathCurrMyMusicSong;
    std::string TitleCurrMyMusicSong;
    int32_t Bet = 0;
    const SongItemInfo* songInfo = nullptr;  // none for an imported song
    std::unique_ptr<PlayerInfo> playerInfo;
    std::unique_ptr<StarCalculate> starHandle;
    std::unique_ptr<PointCalculate> pointHandle;
    std::optional<EndlessInfo> endlessInfo;
    std::unique_ptr<GiftStorage> giftStorage;  // made when the session starts; lives for the run

    // Counters of the play.
    int32_t lastSliceIndex = 0;
    int32_t comboStreak = 0;
    int32_t maxCombo = 0;
    int32_t countMiss = 0;
    int32_t countPerfect = 0;
    int32_t countGreat = 0;
    int32_t numberGoldRewardSlice = 0;
    int32_t totalNode = 0;       // waves created: nodes of one wave share an index and count once
    int32_t countSliceWave = 0;  // waves sliced, counted the same way; an imported song's stars
    int32_t lastIdNode = 0;
    int32_t goldAtPlayStart = 0;  // the wallet when the play was set up: what the play earned is the rest

    int32_t idLastPerfect = 0;

    // Queries.
    int32_t GetAskPermissionCount() const;
    void SetAskPermissionCount(int32_t count);
    bool GetAvailableTutorial() const;
    void SetAvailableTutorial(bool available);
    // A new local calendar day has begun since the daily login reward was last taken.
    bool IsAvailableReward() const;
    // Quests finished whose reward is not taken yet.
    int32_t QuestFinishCount() const;
    int32_t AllStarCount() const;
    bool CheckRenameAvailable() const;
    bool CheckLive(int32_t count) const;
    int32_t GetCurrComboCount() const { return comboStreak; }
    std::string GetmaxCombo() const;
    std::string GetPlayerPoint() const;
    std::string GetPlayerRate() const;
    int32_t GetMissCount() const { return countMiss; }
    int32_t GetCurrGold() const;
    // The player's side of a match: the stored name, the play's points, the longest combo (the run
    // still going counts), and the Perfect, Great and miss counts.
    PlayerPvPInfo GetPvpInfo() const;

    // Actions.
    void AddGold(int32_t gold);
    void AddGoldVideoReward();
    void AddLive(int32_t number);
    void LoadAsyncScene(const std::string& name);
    static void LogAnalyticsEvent(const std::string& eventName);
    void UpdateLeaderBoard(int32_t totalScore);
    void RateGamePopup() {}

    // True if the system already grants `permission`; otherwise counts the refusal, explains it in
    // the message dialog (button colour "lime"), asks the system when the player closes it, and
    // returns false: the caller does nothing this time.
    bool AskAccessPermission(const std::string& permission);
    // How the message dialog is shown: title, message, button colour, and what to do when it is
    // closed. The dialog installs it; with none installed the system is asked at once.
    std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()>)> showAlert;

    // Where an imported song's new score goes at the end of its play (the importer installs it):
    // points, stars, the song's path.
    std::function<void(int32_t, int32_t, const std::string&)> localScoreSink;

    // The one way a play starts. Refuses (and takes nothing) when the player lacks the lives or the
    // gold the request costs or the request has no audio; otherwise takes them, sets the whole play
    // state from the request, raises UpdateSongStarEvent(0) and PlaySongEvent(songId) (which sets up
    // the play: song, speed, calculators, miss budget, counters) and loads the request's
    // scene through the loading popup.
    PlayStart StartPlay(PlayRequest request);
    // The current play is watched (PlayRequest::watch): its end settles nothing.
    bool IsWatching() const { return playRequest_.watch; }
    // The request the current (or last) play started from; a replay starts it again.
    const PlayRequest& GetPlayRequest() const { return playRequest_; }
    // The audio of the current play, which the play scene plays.
    const engine::AudioClipPtr& GetPlayClip() const { return playRequest_.clip; }

    // The difficulty the player chose for the imported song about to be played (the chooser sets
    // it before the song loads; the importer starts the play with it).
    void SetCustomLevel(CustomLevel level) { customLevel = level; }

    // A profile for every song of the catalogue as it is now (the start-up builds one; a tool that
    // adds a song to the catalogue builds it again).
    void RebuildPlayerInfo();

    // Setting up a play (also reached through PlaySongEvent).
    void OnPlaySong(int32_t idSong);
    void SetScaleGameSpeed();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    long backPresses_ = 0;  // presses of the back key already passed on
    PlayRequest playRequest_;

    const GameDataScriptable* GetData() const;
    void BreakCombo();
    void OnPlayerSlideNode(int32_t index, bool isPerfect);
    void RecordPlayHistory(int32_t nodeCount);

    // Hub handlers.
    void OnPlayerSlicePerfect(const int32_t& index);
    void OnPlayerSliceGreat(const int32_t& index);
    void OnPlayerMissNode();
    void OnSliceBomb();
    void OnNodeCreate(const int32_t& lane, const int32_t& index);
    void OnSongEnd();
    void OnEndlessGameOver();
    void OnUnlockNextSong();
    void OnUpdatePoint();
    void OnTutStart();
    void OnComboReward(const int32_t& countCombo);
    void OnSelectCustomLevel(const int32_t& level);
    void OnNextSong(const int32_t& id);
    void OnUpdateStar(const int32_t&) {}
    void OnCollectDailyReward(const int32_t&) {}
    void OnPlaySongEvent(const int32_t& idSong) { OnPlaySong(idSong); }
};
