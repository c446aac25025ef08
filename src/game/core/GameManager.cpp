/*
 * Carries a play from request to settlement. StartPlay checks and takes the costs, stores the
 * request and raises PlaySongEvent, whose handler OnPlaySong picks the song, sets the speed,
 * builds the calculators and clears the counters. While the song runs, hub events feed the
 * counters, the streak and the point and star calculators. SongEndedEvent then settles the result
 * by mode, unless the play is only watched. The catalogue, the profile and the calculators can be
 * absent, so methods test for them before use.
 */
#include "core/GameManager.h"

#include "chart/NoteController.h"
#include "core/GameEventManager.h"
#include "core/PlayerExperienceData.h"
#include "core/PrefsKey.h"
#include "core/screens/ManagerUI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/BackKey.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/GameDataScriptable.h"
#include "play/Health.h"
#include "rewards/daily/DailyCycle.h"
#include "rewards/quests/QuestRules.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"
#include "versus/ChampionLeagueData.h"

#include <algorithm>

namespace {

// The streak above which breaking it plays the combo-break sound.
constexpr int32_t kMissComboSoundStreak = 20;
// Lives a started tutorial grants.
constexpr int32_t kTutorialLives = 10;
// Analytics sessions: at least 10 seconds long, ended by 30 minutes without activity.
constexpr double kMinimumSessionSeconds = 10.0;
constexpr double kSessionTimeoutSeconds = 30.0 * 60.0;

}  // namespace

void GameManager::Awake() {
    // When the claim fails, none of the session state below is built.
    if (!ClaimInstance(/*persistent=*/true)) return;
    // A reference set in the scene wins; otherwise the component is looked up on the session's own
    // object.
    if (!PlayerLive) PlayerLive = GetGameObject().GetComponent<Health>();
    if (!ChampionLeagueInfo) ChampionLeagueInfo = GetGameObject().GetComponent<ChampionLeagueData>();
    RebuildPlayerInfo();
    pointHandle = std::make_unique<PointCalculate>(false);
    starHandle = std::make_unique<StarCalculate>(0);
}

void GameManager::Start() {
    engine::TouchInput::Get().SetMultiTouchEnabled(true);  // plays are cut with two fingers
    gameType = ModePlay::Normal;
    IsEndless = false;
    // Made here and not in Awake, which is why OnPlaySong tests it before use.
    giftStorage = std::make_unique<GiftStorage>();
    engine::Services::SocialNetwork().Initialise();
    engine::Services::Analytics().ConfigureSessions({.collectionEnabled = true,
                                                     .minimumSessionSeconds = kMinimumSessionSeconds,
                                                     .sessionTimeoutSeconds = kSessionTimeoutSeconds});
    LogAnalyticsEvent("EventLogin");
    // Reports the stored point total once at the start of the session, without waiting for a point
    // update.
    OnUpdatePoint();
}

void GameManager::OnEnable() {
    using E = GameEventManager;
    E::PlaySongEvent.AddListener(this, &GameManager::OnPlaySongEvent);
    E::PlayerSlicePerfectEvent.AddListener(this, &GameManager::OnPlayerSlicePerfect);
    E::PlayerSliceGreatEvent.AddListener(this, &GameManager::OnPlayerSliceGreat);
    E::PlayerMissnodeEvent.AddListener(this, &GameManager::OnPlayerMissNode);
    E::SlideBombEvent.AddListener(this, &GameManager::OnSliceBomb);
    E::NodeCreateEvent.AddListener(this, &GameManager::OnNodeCreate);
    E::SongEndedEvent.AddListener(this, &GameManager::OnSongEnd);
    E::EndlessGameOverEvent.AddListener(this, &GameManager::OnEndlessGameOver);
    E::UnlockNextSongEvent.AddListener(this, &GameManager::OnUnlockNextSong);
    E::UpdateSongPointEvent.AddListener(this, &GameManager::OnUpdatePoint);
    E::TutorialStart.AddListener(this, &GameManager::OnTutStart);
    E::ComboRewardEvent.AddListener(this, &GameManager::OnComboReward);
    E::OnCustomLevelSelect.AddListener(this, &GameManager::OnSelectCustomLevel);
    E::NextSongEvent.AddListener(this, &GameManager::OnNextSong);
    E::UpdateSongStarEvent.AddListener(this, &GameManager::OnUpdateStar);
    E::CollectDailyRewardEvent.AddListener(this, &GameManager::OnCollectDailyReward);
}

void GameManager::OnDisable() {
    using E = GameEventManager;
    E::TutorialStart.RemoveListener(this, &GameManager::OnTutStart);
    E::UpdateSongStarEvent.RemoveListener(this, &GameManager::OnUpdateStar);
    E::UpdateSongPointEvent.RemoveListener(this, &GameManager::OnUpdatePoint);
    E::PlayerMissnodeEvent.RemoveListener(this, &GameManager::OnPlayerMissNode);
    E::CollectDailyRewardEvent.RemoveListener(this, &GameManager::OnCollectDailyReward);
    E::SongEndedEvent.RemoveListener(this, &GameManager::OnSongEnd);
    E::SlideBombEvent.RemoveListener(this, &GameManager::OnSliceBomb);
}

void GameManager::Update() {
    // The back key is checked every frame and each press is passed on once.
    const long presses = engine::ui::BackKey::Get().GetPressCount();
    // Catches up with the key's running count: if it went from 4 to 6 since the last frame, the
    // event is raised twice.
    for (; backPresses_ < presses; ++backPresses_) GameEventManager::OnClickBackButtonEvent.Invoke();
}

// Without a catalogue the id list stays empty and the profile is still created, so playerInfo is
// set once this returns.
void GameManager::RebuildPlayerInfo() {
    std::vector<int32_t> ids;
    if (const GameDataScriptable* data = GetData())
        for (const SongItemInfo& song : data->ListSong) ids.push_back(song.id);
    playerInfo = std::make_unique<PlayerInfo>(ids);
}

// Null while no DataManager exists; the callers treat that as an empty catalogue.
const GameDataScriptable* GameManager::GetData() const {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetGameData() : nullptr;
}

// Queries.

int32_t GameManager::GetAskPermissionCount() const {
    return engine::PlayerPrefs::GetInt(PrefsKey::ASK_PERMISSION_COUNT, 0);
}

void GameManager::SetAskPermissionCount(int32_t count) {
    engine::PlayerPrefs::SetInt(PrefsKey::ASK_PERMISSION_COUNT, count);
    engine::PlayerPrefs::Save();
}

// The default of 1 means a player with nothing stored is offered the tutorial.
bool GameManager::GetAvailableTutorial() const { return engine::PlayerPrefs::GetInt(PrefsKey::ENABLE_TUTORIAL, 1) == 1; }

void GameManager::SetAvailableTutorial(bool available) {
    if (available) return;  // the tutorial is offered again only by a reset
    engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    engine::PlayerPrefs::Save();
}

bool GameManager::IsAvailableReward() const { return daily::IsAvailableBonus(); }

int32_t GameManager::QuestFinishCount() const {
    const GameDataScriptable* data = GetData();
    return data ? quests::CountCollectable(data->quests) : 0;
}

int32_t GameManager::AllStarCount() const {
    const GameDataScriptable* data = GetData();
    if (!data) return 0;
    // Three stars for each song not flagged isRemoveSong: 40 songs with 4 flagged give 108.
    return 3 * static_cast<int32_t>(std::count_if(data->ListSong.begin(), data->ListSong.end(),
                                                  [](const SongItemInfo& s) { return !s.isRemoveSong; }));
}

bool GameManager::CheckRenameAvailable() const { return engine::PlayerPrefs::GetInt(PrefsKey::CHANGE_NAME, 0) == 0; }

// With no lives pool the answer is no, even for a count of 0.
bool GameManager::CheckLive(int32_t count) const { return PlayerLive && PlayerLive->GetLive() >= count; }

// A running streak reaches maxCombo only when it breaks, so the larger of the two is shown: a
// stored 12 with 17 running gives 17.
std::string GameManager::GetmaxCombo() const { return std::to_string(std::max(maxCombo, comboStreak)); }

std::string GameManager::GetPlayerPoint() const { return GameExtend::ToMoney(pointHandle ? pointHandle->GetPoint() : 0); }

std::string GameManager::GetPlayerRate() const { return GameExtend::ToMoney(pointHandle ? pointHandle->GetRate() : 0); }

int32_t GameManager::GetCurrGold() const { return playerInfo ? playerInfo->GetGold() : 0; }

PlayerPvPInfo GameManager::GetPvpInfo() const {
    return PlayerPvPInfo(engine::PlayerPrefs::GetString(PrefsKey::PLAYER_NAME, "NoName"), std::string(),
                         pointHandle ? pointHandle->GetPoint() : 0, std::max(maxCombo, comboStreak), countPerfect,
                         countGreat, countMiss);
}

// Actions.

void GameManager::AddGold(int32_t gold) {
    // A negative amount takes gold. The balance is not checked here, so a caller that spends must
    // check it first, as StartPlay does for a bet.
    if (playerInfo) playerInfo->SetGold(playerInfo->GetGold() + gold);
}

void GameManager::AddGoldVideoReward() { AddGold(GoldVideoReward); }

void GameManager::AddLive(int32_t number) {
    if (PlayerLive) PlayerLive->AddLive(number);
}

void GameManager::LoadAsyncScene(const std::string& name) {
    sceneName = name;
    // The loading popup waits a moment and then loads `sceneName`; without an interface (tools,
    // tests of the session alone) the scene loads at once.
    ManagerUI* ui = ManagerUI::GetInstance();
    if (ui && ui->HasPanel(ManagerUI::kLoadingPanel)) {
        ui->PushPopupPanel(ManagerUI::kLoadingPanel);
        return;
    }
    engine::Engine::Current().GetSceneManager().LoadSceneAsync(sceneName);
}

PlayStart GameManager::StartPlay(PlayRequest request) {
    if (request.watch)
        request = WatchOf(std::move(request));  // a watch spends nothing, whatever it was asked
    if (!request.clip) {
        engine::Log::Error("A play of song " + std::to_string(request.songId) + " was asked for without its audio");
        return PlayStart::NoAudio;
    }
    // Both costs are checked before either is taken; taking the lives first and then failing on
    // the gold would charge for a play that never starts.
    if (!CheckLive(request.lives)) return PlayStart::NeedLife;
    if (request.bet > 0 && GetCurrGold() < request.bet) return PlayStart::NeedGold;
    if (request.lives != 0) AddLive(-request.lives);
    if (request.bet > 0) AddGold(-request.bet);

    // These fields must be set before PlaySongEvent is raised, because OnPlaySong derives the
    // speed and the miss budget from the mode, the endless flag, the level and the stored request.
    gameType = request.mode;
    IsEndless = request.endless;
    Bet = request.bet;
    customLevel = request.level;
    const bool own = request.mode == ModePlay::LocalFile;
    // Cleared for any other mode, so the path and title of an earlier imported song do not linger.
    PathCurrMyMusicSong = own ? request.localUrl : std::string();
    TitleCurrMyMusicSong = own ? request.localTitle : std::string();
    // The request is moved from here, so everything below reads playRequest_.
    playRequest_ = std::move(request);

    GameEventManager::UpdateSongStarEvent.Invoke(0);
    GameEventManager::PlaySongEvent.Invoke(playRequest_.songId);
    // Both branches record sceneName; the direct one skips the loading popup even when the
    // interface has one.
    if (playRequest_.throughLoadingPopup) {
        LoadAsyncScene(playRequest_.scene);
    } else {
        sceneName = playRequest_.scene;
        engine::Engine::Current().GetSceneManager().LoadSceneAsync(sceneName);
    }
    return PlayStart::Started;
}

bool GameManager::AskAccessPermission(const std::string& permission) {
    engine::StoragePermissionService& permissions = engine::Services::StoragePermissions();
    if (permissions.IsGranted(permission)) return true;
    SetAskPermissionCount(GetAskPermissionCount() + 1);
    // The count was raised just above, so the current refusal is included: a stored 2 becomes 3
    // and this call already uses the other pair of texts.
    const bool often = GetAskPermissionCount() >= 3;
    const std::string title = often ? StringDictionary::STRING_514() : StringDictionary::STRING_515();
    const std::string message = often ? StringDictionary::STRING_513() : StringDictionary::STRING_512();
    // Captures the permission by value, because the dialog may run this after the method has
    // returned.
    auto request = [permission] { engine::Services::StoragePermissions().Request(permission); };
    if (showAlert)
        showAlert(title, message, "lime", request);
    else
        request();
    return false;
}

void GameManager::LogAnalyticsEvent(const std::string& eventName) {
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    // An event logged before the service is ready is dropped, not queued for later.
    if (!analytics.IsReady()) {
        engine::Log::Error("Analytics not ready (" + analytics.GetStatus() + "); dropped " + eventName);
        return;
    }
    analytics.LogEvent(eventName, eventName, eventName);
}

void GameManager::UpdateLeaderBoard(int32_t totalScore) {
    engine::LeaderboardService& board = engine::Services::Leaderboard();
    // Skipped quietly when the board is not ready. OnUpdatePoint passes the whole total each time,
    // not a difference, so a later report makes up for a skipped one.
    if (board.IsReady()) board.ReportScore("High Score", totalScore);
}

// Setting up a play.

void GameManager::OnPlaySong(int32_t idSong) {
    DataManager* data = DataManager::GetInstance();
    // Stays null for an imported song and for an id the catalogue lacks. Otherwise it points into
    // the catalogue's list, which must keep that entry in place for as long as the play uses it.
    songInfo = nullptr;
    if (data && idSong != kLocalSongId)
        for (const SongItemInfo& song : data->GetGameData().ListSong)
            if (song.id == idSong) songInfo = &song;
    // Comes after the lookup, because a normal play takes its speed from the song.
    SetScaleGameSpeed();
    pointHandle = std::make_unique<PointCalculate>(false);
    // An imported song gets its star calculator in OnSongEnd, when the number of its waves is
    // known.
    if (idSong != kLocalSongId) {
        // Counting the chart's nodes parses a copy, so the catalogue's record stays as authored.
        Song chart = songInfo ? songInfo->songInfo : Song{};
        starHandle = std::make_unique<StarCalculate>(chart.GetNodeCount());
    }
    // Each play has its own miss budget; a play that is not endless has none.
    endlessInfo.reset();
    // An endless play without a catalogue song gets no budget either, so OnPlayerMissNode tests
    // endlessInfo as well as the flag.
    if (IsEndless && songInfo) {
        endlessInfo.emplace(static_cast<int32_t>(songInfo->songInfo.ModeDifficult));
        endlessInfo->totalMiss = playRequest_.missBudget;
    }


    numberGoldRewardSlice = totalNode = maxCombo = countMiss = countPerfect = countGreat = 0;
    lastSliceIndex = comboStreak = countSliceWave = 0;
    // StartPlay has already taken the bet: a wallet of 1000 with a bet of 200 is recorded as 800.
    goldAtPlayStart = GetCurrGold();
    if (giftStorage) giftStorage->PlayNewSong();
}

// The endless flag outranks the mode, so an endless normal play runs at 1.1 whatever the song's
// own scale is. For an imported song Easy takes the default branch, 0.9. The last branch covers
// modes such as PvP and Champion.
void GameManager::SetScaleGameSpeed() {
    if (IsEndless) {
        ScaleGameSpeed = 1.1f;
    } else if (gameType == ModePlay::LocalFile) {
        switch (customLevel) {
            case CustomLevel::Normal: ScaleGameSpeed = 1.1f; break;
            case CustomLevel::Hard: ScaleGameSpeed = 1.3f; break;
            case CustomLevel::Legend: ScaleGameSpeed = 1.5f; break;
            default: ScaleGameSpeed = 0.9f; break;
        }
    } else if (gameType == ModePlay::Normal) {
        ScaleGameSpeed = songInfo ? songInfo->scaleSpeed : 1.0f;
    } else {
        ScaleGameSpeed = 0.8f;
    }
}

// Counting.

void GameManager::OnPlayerSlicePerfect(const int32_t& index) {
    // Nodes of one wave share an index, and Perfect and Great share this guard, so the first
    // judgement decides the wave: Perfect and then Great on index 7 raises only countPerfect.
    if (index == idLastPerfect) return;
    idLastPerfect = index;
    countPerfect += 1;
    OnPlayerSlideNode(index, true);
}

void GameManager::OnPlayerSliceGreat(const int32_t& index) {
    if (index == idLastPerfect) return;
    idLastPerfect = index;
    countGreat += 1;
    OnPlayerSlideNode(index, false);
}

void GameManager::OnPlayerSlideNode(int32_t index, bool isPerfect) {
    if (index == lastSliceIndex) return;
    lastSliceIndex = index;
    // Raised before the point calculator is told, so the first slice after a break reports a combo
    // of 1, not 0.
    comboStreak += 1;
    countSliceWave += 1;
    // Only a normal play counts stars as it goes; an imported song's are worked out from
    // countSliceWave at the end.
    if (gameType == ModePlay::Normal && starHandle) starHandle->AddCount(1);
    if (pointHandle) pointHandle->NewCombo(comboStreak, isPerfect);
}

// The event brings no index, so misses are not merged by wave as slices are: two missed nodes of
// one wave add 2 to countMiss and call the endless budget's OnMiss twice.
void GameManager::OnPlayerMissNode() {
    countMiss += 1;
    BreakCombo();
    if (pointHandle) pointHandle->NewCombo(0, false);
    if (IsEndless && endlessInfo) endlessInfo->OnMiss();
}

// Ends the streak without counting a miss, so an endless play's budget is not touched.
void GameManager::OnSliceBomb() { BreakCombo(); }

void GameManager::BreakCombo() {
    // Listeners receive the length of the streak that just ended, so this must come before the
    // reset. It is also raised with 0 when no streak was running.
    GameEventManager::NewComboEvent.Invoke(comboStreak);
    // The threshold itself stays silent: breaking a streak of 20 plays nothing, 21 plays the
    // sound.
    if (comboStreak > kMissComboSoundStreak) engine::SoundLibrary::Play("missCombo");
    maxCombo = std::max(maxCombo, comboStreak);
    comboStreak = 0;
}

void GameManager::OnNodeCreate(const int32_t& /*lane*/, const int32_t& index) {
    // Compares with the last index only, so the nodes of a wave must be reported one after
    // another: 5, 5, 6 counts two waves, while 5, 6, 5 would count three.
    if (index == lastIdNode) return;
    lastIdNode = index;
    totalNode += 1;
}

// Settling a play.

void GameManager::OnSongEnd() {
    if (IsWatching())
        return;  // a watched play stores nothing
    const int32_t points = pointHandle ? pointHandle->GetPoint() : 0;
    switch (gameType) {
        case ModePlay::Normal: {
            const int32_t stars = starHandle ? starHandle->GetStarCount() : 0;
            // Logged while the stored finish count is still 0 or 1; two stars or more pick the
            // first name.
            if (engine::PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0) <= 1)
                LogAnalyticsEvent(stars > 1 ? "FIRST_FINISH_PERFECT" : "FIRST_FINISH_FAIL");
            // A catalogue chart records the node count of its chart, while Champion below records
            // the waves actually created.
            RecordPlayHistory(starHandle ? starHandle->GetNodeCount() : 0);
            if (playerInfo && songInfo) playerInfo->UpdateSongAchievement(songInfo->id, points, stars);
            // A streak that lasts to the end never went through BreakCombo, so it is announced
            // here.
            GameEventManager::NewComboEvent.Invoke(comboStreak);
            GameEventManager::NewPointEvent.Invoke(points);
            break;
        }
        case ModePlay::LocalFile:
            // Waves against waves, as a catalogue chart counts: a miss is a node, and one wave may
            // miss several.
            starHandle = std::make_unique<StarCalculate>(totalNode);
            // With 40 waves created and 30 sliced, the stars come from 30 of 40; the cap keeps the
            // sliced count from exceeding the total.
            starHandle->AddCount(std::min(countSliceWave, totalNode));
            // The score is handed over before the event is raised, so listeners react after the
            // sink has had it.
            if (localScoreSink) localScoreSink(points, 0, PathCurrMyMusicSong);
            GameEventManager::UpdatePointLocalSongEvent.Invoke(PathCurrMyMusicSong);
            break;
        case ModePlay::PvP:
            RecordPlayHistory(starHandle ? starHandle->GetNodeCount() : 0);
            break;
        case ModePlay::Champion:
            RecordPlayHistory(totalNode);
            break;
    }
}

void GameManager::RecordPlayHistory(int32_t nodeCount) {
    PlayerExperienceData* history = PlayerExperienceData::GetInstance();
    // History is kept per catalogue song, so a play without songInfo leaves no record.
    if (!history || !songInfo) return;
    history->AddOrReplaceSongExperience(songInfo->id, songInfo->songInfo.ModeDifficult, nodeCount,
                                        std::max(maxCombo, comboStreak), countMiss, countPerfect, countGreat);
}

// Other handlers.

void GameManager::OnEndlessGameOver() {
    // Pauses the song and settles nothing; without a controller the event has no effect here.
    if (NoteController* controller = NoteController::GetInstance()) controller->PauseSong();
}

void GameManager::OnUnlockNextSong() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    if (const SongItemInfo* next = data->CheckSongNextUnlock()) {
        // Unlocked before the event is raised, so a listener that looks the song up finds it open.
        next->SetUnlock(true);
        engine::Log::Info("CollectNewSongEvent Invoke");
        GameEventManager::CollectNewSongEvent.Invoke(next->id);
    }
}

void GameManager::OnUpdatePoint() {
    if (playerInfo) UpdateLeaderBoard(playerInfo->GetTotalPoint());
}

void GameManager::OnTutStart() {
    AddLive(kTutorialLives);
}

// Keeps the latest count instead of adding to it; OnPlaySong sets it back to 0.
void GameManager::OnComboReward(const int32_t& countCombo) { numberGoldRewardSlice = countCombo; }

void GameManager::OnSelectCustomLevel(const int32_t& level) {
    // Any value other than 1 or 2, including 0, gives Hard, so Legend cannot come from this event.
    customLevel = level == 1 ? CustomLevel::Easy : level == 2 ? CustomLevel::Normal : CustomLevel::Hard;
}

// Adds to the current speed, so two calls take 1.0 to 1.2; the next OnPlaySong works the speed out
// afresh and drops the increase.
void GameManager::OnNextSong(const int32_t& /*id*/) { ScaleGameSpeed += 0.1f; }
