#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/event/Event.h"

// The hub's event types: one generic multicast event, specialised by its arguments only.
using EventPlain = engine::Event<>;
using EventInt = engine::Event<int32_t>;
using EventFloat = engine::Event<float>;
using EventString = engine::Event<std::string>;
using EventBool = engine::Event<bool>;
using EventIntInt = engine::Event<int32_t, int32_t>;
using EventFloatInt = engine::Event<float, int32_t>;
using Event3Int = engine::Event<int32_t, int32_t, int32_t>;

// One row of the hub's listing: the event's name, its type's name, and the event itself.
struct GameEventInfo {
    std::string_view name;
    std::string_view type;
    const void* event;
};

// The event hub: every component tells the others what happened through these events, so that
// neither side holds a reference to the other. Main thread only.
//
// The events are constant-initialised, so they exist before any other static object is built and
// outlive every one of them; they are never replaced, only their handler lists change. Components
// subscribe when enabled and unsubscribe when disabled; the few that subscribe once and never
// unsubscribe rely on the handlers of destroyed objects being skipped.
//
// One-shot replies (OnRewardVideoSuccessEvent, OnRewardVideoSkippedEvent, OnNormalLoadFileFinish)
// go to whoever asked last: the requester calls SetSoleListener before starting the operation.
//
// Each comment names who raises the event and when, then (after "->") who hears it; "nobody" on
// either side means no component does.
class GameEventManager {
public:
    GameEventManager() = delete;

    // DownloadingUIPanel when it is shown -> ItemSongUI.
    static constinit inline EventPlain UpdateResourceEvent;
    // NoteController when analysis of the song is complete, with the song's frequency scale -> CameraInGame.
    static constinit inline EventFloat OnSongLoadedFrequency;
    // ProcessGiftUI when a gift item is won, with the item's id -> GameUI.
    static constinit inline EventInt OnGotGiftProcess;
    // GiftStorage when it adds a gift point, with the node index -> GameUI.
    static constinit inline EventInt OnGotPointGift;
    // Node when a gift node is sliced, with the node index -> GiftStorage.
    static constinit inline EventInt OnSliceNodeGift;
    // Node when it becomes a gift node, with the node index -> GiftStorage.
    static constinit inline EventInt OnCreateNodeGift;
    // nobody; carries a custom level -> GameManager.
    static constinit inline EventInt OnCustomLevelSelect;
    // SongDownloadManager when a catalogue song's audio is loaded, ItemSongUI when it is an installed
    // asset -> the last requester only: ItemSongUI, PvpUIPnl or MainBoardUI.
    static constinit inline EventPlain OnNormalLoadFileFinish;
    // SongDownloadManager when a preview's audio is loaded, ItemSongUI when it is an installed asset
    // -> MusicInfoUI.
    static constinit inline EventPlain OnLoadTestMusicFinish;
    // SongDownloadManager when a download ends, true if it succeeded -> SongDownloadManager,
    // DownloadingUIPanel, ItemSongUI.
    static constinit inline EventBool DownloadFinishEvent;
    // SongDownloadManager when a song's audio has downloaded, with the song id -> ItemSongUI.
    static constinit inline EventInt OnDownloadSuccess;
    // SongDownloadManager when a song's download failed, with the song id -> ItemSongUI.
    static constinit inline EventInt OnDownloadFail;
    // nobody -> SettingUIPanel.
    static constinit inline EventPlain ChangeLanguageEvent;
    // ChampionLeagueData when a league starts -> MainBoardUI.
    static constinit inline EventPlain StartChampionLeague;
    // MainBoardUI when it is shown -> ChampionUI.
    static constinit inline EventPlain UpdateChampionsInfo;
    // GameUI when the player quits a league match -> ChampionLeagueData, MainBoardUI.
    static constinit inline EventPlain ChampionPlayerQuitInGame;
    // ChampionLeagueData when the player has lost a match -> ChampionLeagueData, MainBoardUI.
    static constinit inline EventPlain ChampionPlayerLose;
    // ChampionLeagueUIPanel on quitting, ShowupWinnerCL on closing -> ChampionLeagueData, MainBoardUI.
    static constinit inline EventPlain ChampionFinishEvent;
    // ChampionUI when the player's entrant wins the league, with its slot id -> MainBoardUI.
    static constinit inline EventInt ChampionLeagueWinEvent;
    // PauseUI when the effects switch is turned -> MivoUiControl.
    static constinit inline EventPlain OffEffectEvent;
    // GameManager when the device's back key is pressed -> GameUI, TutPauseUI.
    static constinit inline EventPlain OnClickBackButtonEvent;
    // MusicImporter when the imported-song list changes -> MusicListUI.
    static constinit inline EventPlain OnChangeLocalSongList;
    // MusicImporter, ItemSongUI, PvpUIPnl, MainBoardUI when a play is started -> PlayFxControl.
    static constinit inline EventPlain OnClickPlay;
    // nobody -> nobody.
    static constinit inline EventPlain OnBeatEvent;
    // TutorialManager when the tutorial scene starts -> GameManager.
    static constinit inline EventPlain TutorialStart;
    // GameUI -> nobody.
    static constinit inline EventPlain ChangeSlashSound;
    // NoteController's PushThemeEvent, for triggers placed in the scene -> GoalBeat.
    static constinit inline EventPlain ThemeUpdateEvent;
    // nobody -> HandTutorial.
    static constinit inline EventPlain DestroyHandTutorialEvent;
    // Node when a bomb is sliced -> GameManager, GameUI, MivoUiControl.
    static constinit inline EventPlain SlideBombEvent;
    // NoteController when the song has finished playing -> GameManager (first), GameUI, EnemyManager,
    // QuestManager.
    static constinit inline EventPlain SongEndedEvent;
    // GameUI one second before the end panel of a song shows -> MivoUiControl.
    static constinit inline EventPlain SongEndedFase2Event;
    // GameUI on its home button -> SliceManager.
    static constinit inline EventPlain BackToHomeEvent;
    // AdsManager when a rewarded video completes -> the last requester only: ReviveUI, EndGameBonus,
    // ItemSongUI, MusicListUI, MusicInfoUI, LoginRewardUI, SpinUI or MoreLifeUIPanel.
    static constinit inline EventPlain OnRewardVideoSuccessEvent;
    // AdsManager when a rewarded video is skipped -> the last requester only: ReviveUI.
    static constinit inline EventPlain OnRewardVideoSkippedEvent;
    // PlayerInfo when the next song is unlocked -> GameManager.
    static constinit inline EventPlain UnlockNextSongEvent;
    // PlayerInfo when a song's best score is updated -> GameManager.
    static constinit inline EventPlain UpdateSongPointEvent;
    // Node when it leaves play unsliced -> GameManager, GoalBeat, GameUI, MivoUiControl, QuestManager.
    static constinit inline EventPlain PlayerMissnodeEvent;
    // EndlessInfo when its misses run out -> GameManager, GameUI.
    static constinit inline EventPlain EndlessGameOverEvent;
    // MusicImporter when a song has been imported -> GameManager.
    static constinit inline EventPlain ImportSuccess;
    // DataManager when an item is unlocked or equipped -> MusicInfoUI, ShopUIPanel, AvatarSelectPanel.
    static constinit inline EventPlain ActionEquimentItemEvent;
    // EndPvpUI when the player wins a PvP match -> QuestManager.
    static constinit inline EventPlain WinPvpEvent;
    // MainBoardUI when the player wins the league -> QuestManager.
    static constinit inline EventPlain WinChampionsLeagueEvent;
    // GameUI on the frame after the end-of-song reward begins -> MivoUiControl.
    static constinit inline EventPlain AlertEndGameReward;
    // MusicInfoUI, with the shop tab index to open -> ShopUIPanel.
    static constinit inline EventInt OnOpenShopEvent;
    // Node when its sliceable window opens, with the node index -> EnemyManager.
    static constinit inline EventInt NodePerfectMomentEvent;
    // GameManager, ItemSongUI when a song is collected, with the song id -> GameUI, ItemSongUI,
    // MusicListUI, QuestManager.
    static constinit inline EventInt CollectNewSongEvent;
    // nobody; carries a song id -> GameManager, NoteController, GameUI, DataManager.
    static constinit inline EventInt NextSongEvent;
    // PointCalculate when points are added, with the points just added -> nobody.
    static constinit inline EventInt PlusPointEvent;
    // Node when a slice is judged perfect, with the node index -> GameManager, GameUI, MivoUiControl,
    // EnemyManager.
    static constinit inline EventInt PlayerSlicePerfectEvent;
    // Node when a slice is judged great, with the node index -> GameManager, GameUI, MivoUiControl,
    // EnemyManager.
    static constinit inline EventInt PlayerSliceGreatEvent;
    // Node on every slice of a non-bomb node, with the node index -> GoalBeat, QuestManager.
    static constinit inline EventInt PlayerSliceNodeEvent;
    // PlayerInfo with the stars newly won; ItemSongUI with 0 when a song is started -> GameManager.
    static constinit inline EventInt UpdateSongStarEvent;
    // GameManager when a streak breaks and at song end, with the combo streak -> QuestManager.
    static constinit inline EventInt NewComboEvent;
    // GameManager at song end, with the points of the play -> QuestManager.
    static constinit inline EventInt NewPointEvent;
    // nobody; carries a node index -> LineInLane.
    static constinit inline EventInt NodeDestroyEvent;
    // ItemSongUI when a preview starts, with the song id -> ItemSongUI.
    static constinit inline EventInt ListenSongEvent;
    // ItemSongUI, MusicListUI, GameUI on replay, PvpUIPnl, MainBoardUI when a play of a song is chosen,
    // with the song id -> GameManager, SliceManager, GameUI, DataManager.
    static constinit inline EventInt PlaySongEvent;
    // ItemLoginRewardUI when a reward item is clicked, with its id -> ItemLoginRewardUI, LoginRewardUI.
    static constinit inline EventInt ClickItemDailyRewardEvent;
    // LoginRewardUI when a daily reward is collected, with the reward rate -> GameManager.
    static constinit inline EventInt CollectDailyRewardEvent;
    // PointCalculate when it sets the point rate, with the new rate and the combos until the next rate
    // -> GameUI, MivoUiControl.
    static constinit inline EventIntInt RatePointChangeEvent;
    // Node when it is initialised, with its lane id and node index -> GameManager, SliceManager.
    static constinit inline EventIntInt NodeCreateEvent;
    // CameraInGame when it places itself, with the depth of the goal effect -> GoalBeat.
    static constinit inline EventFloat UpdateZGoalEffectEvent;
    // Node when its timing ring starts, with the seconds until its perfect moment and the node index
    // -> MivoUiControl, PerfaceUIPanel.
    static constinit inline EventFloatInt ActiveSlideEvent;
    // MusicListUI when the player picks a file, with its path -> MusicImporter.
    static constinit inline EventString FileSelectedEvent;
    // LocalItemUI when an imported song is played, with its path -> GameManager, MusicImporter.
    static constinit inline EventString PlayMyMusicEvent;
    // LocalItemUI when an imported song is played, with its title -> GameManager.
    static constinit inline EventString PlayMyMusicEvent2;
    // GameManager at the end of an imported song, with its path -> LocalItemUI.
    static constinit inline EventString UpdatePointLocalSongEvent;
    // RaycastFinger when a finger's ray hits a node, with the node's object name -> Node while it is
    // sliceable, NodeTutorial.
    static constinit inline EventString CutNodeEvent;
    // RaycastFinger when a finger is over a node, with the finger index -> ItemReward.
    static constinit inline EventInt FingerCutNodeEvent;
    // RaycastFinger when a finger is over no node, with the finger index -> ItemReward.
    static constinit inline EventInt RemoveFingerCutNodeEvent;
    // ItemReward, with the count of slices on the reward item -> GameManager, GameUI, MivoUiControl.
    static constinit inline EventInt ComboRewardEvent;
    // EndPvpUI when a league match ends, true if the player won -> ChampionLeagueData, MainBoardUI.
    static constinit inline EventBool ChampionMatchEndEvent;
    // EndPvpUI when a match ends, true if the player won -> PlayerExperienceData.
    static constinit inline EventBool MatchEndEvent;
    // ChampionLeagueUIPanel, true when shown and false when hidden -> MusicInfoUI.
    static constinit inline EventBool BGMusicPVP;
    // PlayerInfo when a song's best points are stored, with song id, points and stars -> ItemSongUI.
    static constinit inline Event3Int UpdateSongAchievement;
    // Health, true while a life refill is being counted down -> LifeUIPanel.
    static constinit inline EventBool ActiveCounterTimerEvent;
    // Health, with the time left to the next life as text -> LifeUIPanel.
    static constinit inline EventString CounterTimeEvent;
    // Health, with the lives as "lives/maximum" -> LifeUIPanel.
    static constinit inline EventString CounterLifeEvent;

    // Every event above, in declared order (for tools and tests).
    static std::span<const GameEventInfo> GetAllEvents();
};
