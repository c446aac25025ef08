/*
 * Compares the event hub's own listing with a hand-written table of names, types and addresses,
 * then checks two delivery rules: a sole listener replaces the one before it, and a handler may
 * raise a further event. Wrong types and a wrong row count stop the build, while wrong order, text
 * or address fail at run time. The events are static, so the delivery tests remove their listeners
 * before the local objects behind them go out of scope.
 */
#include "core/GameEventManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The address is held as an untyped pointer, so rows for events of different types fit in one
// array. It serves for identity alone and is never dereferenced here.
struct ExpectedEvent {
    std::string_view name;
    std::string_view type;
    const void* event;
};

// Fails to compile if the hub has no event of that name or it has another type.
template <typename Expected, typename Actual>
constexpr ExpectedEvent Row(std::string_view name, std::string_view type, const Actual* event) {
    // Actual is deduced from the event's address and Expected is named by the row, so a changed
    // event type is caught here instead of passing with stale text.
    static_assert(std::is_same_v<Expected, Actual>, "event has the wrong type");
    return {name, type, event};
}
// Builds the text and the address from the same tokens, so the two cannot drift apart.
// ROW(OnGotPointGift, EventInt) yields "OnGotPointGift", "EventInt" and the address of
// GameEventManager::OnGotPointGift.
#define ROW(name, type) Row<type>(#name, #type, &GameEventManager::name)

// The hub's events in their declared order.
const std::array kExpected = {
    ROW(UpdateResourceEvent, EventPlain),
    ROW(OnSongLoadedFrequency, EventFloat),
    ROW(OnGotGiftProcess, EventInt),
    ROW(OnGotPointGift, EventInt),
    ROW(OnSliceNodeGift, EventInt),
    ROW(OnCreateNodeGift, EventInt),
    ROW(OnCustomLevelSelect, EventInt),
    ROW(OnNormalLoadFileFinish, EventPlain),
    ROW(OnLoadTestMusicFinish, EventPlain),
    ROW(DownloadFinishEvent, EventBool),
    ROW(OnDownloadSuccess, EventInt),
    ROW(OnDownloadFail, EventInt),
    ROW(ChangeLanguageEvent, EventPlain),
    ROW(StartChampionLeague, EventPlain),
    ROW(UpdateChampionsInfo, EventPlain),
    ROW(ChampionPlayerQuitInGame, EventPlain),
    ROW(ChampionPlayerLose, EventPlain),
    ROW(ChampionFinishEvent, EventPlain),
    ROW(ChampionLeagueWinEvent, EventInt),
    ROW(OffEffectEvent, EventPlain),
    ROW(OnClickBackButtonEvent, EventPlain),
    ROW(OnChangeLocalSongList, EventPlain),
    ROW(OnClickPlay, EventPlain),
    ROW(OnBeatEvent, EventPlain),
    ROW(TutorialStart, EventPlain),
    ROW(ChangeSlashSound, EventPlain),
    ROW(ThemeUpdateEvent, EventPlain),
    ROW(DestroyHandTutorialEvent, EventPlain),
    ROW(SlideBombEvent, EventPlain),
    ROW(SongEndedEvent, EventPlain),
    ROW(SongEndedFase2Event, EventPlain),
    ROW(BackToHomeEvent, EventPlain),
    ROW(OnRewardVideoSuccessEvent, EventPlain),
    ROW(OnRewardVideoSkippedEvent, EventPlain),
    ROW(UnlockNextSongEvent, EventPlain),
    ROW(UpdateSongPointEvent, EventPlain),
    ROW(PlayerMissnodeEvent, EventPlain),
    ROW(EndlessGameOverEvent, EventPlain),
    ROW(ImportSuccess, EventPlain),
    ROW(ActionEquimentItemEvent, EventPlain),
    ROW(WinPvpEvent, EventPlain),
    ROW(WinChampionsLeagueEvent, EventPlain),
    ROW(AlertEndGameReward, EventPlain),
    ROW(OnOpenShopEvent, EventInt),
    ROW(NodePerfectMomentEvent, EventInt),
    ROW(CollectNewSongEvent, EventInt),
    ROW(NextSongEvent, EventInt),
    ROW(PlusPointEvent, EventInt),
    ROW(PlayerSlicePerfectEvent, EventInt),
    ROW(PlayerSliceGreatEvent, EventInt),
    ROW(PlayerSliceNodeEvent, EventInt),
    ROW(UpdateSongStarEvent, EventInt),
    ROW(NewComboEvent, EventInt),
    ROW(NewPointEvent, EventInt),
    ROW(NodeDestroyEvent, EventInt),
    ROW(ListenSongEvent, EventInt),
    ROW(PlaySongEvent, EventInt),
    ROW(ClickItemDailyRewardEvent, EventInt),
    ROW(CollectDailyRewardEvent, EventInt),
    ROW(RatePointChangeEvent, EventIntInt),
    ROW(NodeCreateEvent, EventIntInt),
    ROW(UpdateZGoalEffectEvent, EventFloat),
    ROW(ActiveSlideEvent, EventFloatInt),
    ROW(FileSelectedEvent, EventString),
    ROW(PlayMyMusicEvent, EventString),
    ROW(PlayMyMusicEvent2, EventString),
    ROW(UpdatePointLocalSongEvent, EventString),
    ROW(CutNodeEvent, EventString),
    ROW(FingerCutNodeEvent, EventInt),
    ROW(RemoveFingerCutNodeEvent, EventInt),
    ROW(ComboRewardEvent, EventInt),
    ROW(ChampionMatchEndEvent, EventBool),
    ROW(MatchEndEvent, EventBool),
    ROW(BGMusicPVP, EventBool),
    ROW(UpdateSongAchievement, Event3Int),
    ROW(ActiveCounterTimerEvent, EventBool),
    ROW(CounterTimeEvent, EventString),
    ROW(CounterLifeEvent, EventString),
};
#undef ROW

// Adding or removing a row means changing this number too, which guards against a row lost by
// accident.
static_assert(kExpected.size() == 78);

// Walks both lists by position, so an event moved within the hub fails even when its name and type
// are right.
TEST(GameEventManager, ListsAllEventsInDeclaredOrderWithTheirTypes) {
    const std::span<const GameEventInfo> listed = GameEventManager::GetAllEvents();
    // Has to stop the test on a mismatch, because the loop indexes the hub's list by the table's
    // size.
    ASSERT_EQ(listed.size(), kExpected.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        SCOPED_TRACE(std::string(kExpected[i].name));
        EXPECT_EQ(listed[i].name, kExpected[i].name);
        EXPECT_EQ(listed[i].type, kExpected[i].type);
        // Comparing addresses catches an entry that carries the right name and type but points at
        // another event, for instance two EventInt entries swapped.
        EXPECT_EQ(listed[i].event, kExpected[i].event);
    }
}

// Stands in for two screens that each ask for a rewarded video.
struct Requester : engine::Object {
    // Counted separately in each requester, so the test can tell who was paid and how often.
    int rewards = 0;
    void OnReward() { ++rewards; }
    void AskForVideo() {
        // SetSoleListener drops whoever registered earlier, whereas AddListener would leave both
        // requesters waiting and one video would pay twice.
        GameEventManager::OnRewardVideoSuccessEvent.SetSoleListener(this, &Requester::OnReward);
    }
};

// Both ask before the single Invoke, so the second registration has displaced the first: 0 rewards
// for the first, 1 for the second.
TEST(GameEventManager, RewardedVideoReplyGoesOnlyToTheLastRequester) {
    Requester first, second;
    first.AskForVideo();
    second.AskForVideo();
    GameEventManager::OnRewardVideoSuccessEvent.Invoke();
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);
    // Both requesters are locals, and the static event must not keep one as its listener after the
    // test.
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
}

// A hub handler may raise another hub event from inside its own invoke.
struct Relay : engine::Object {
    // Shared by both handlers, so the order of its entries shows the order of the calls.
    std::vector<std::string> heard;
    void OnFileSelected(const std::string& path) {
        // Recorded before the second event is raised, otherwise "play" would come first in the
        // list.
        heard.push_back("selected " + path);
        GameEventManager::PlayMyMusicEvent.Invoke(path);
    }
    // Takes the string by value while the other handler takes a const reference; a string event
    // accepts either form.
    void OnPlayMyMusic(std::string path) { heard.push_back("play " + path); }
};

TEST(GameEventManager, HandlerMayRaiseAnotherEventWhichRunsNested) {
    Relay relay;
    GameEventManager::FileSelectedEvent.AddListener(&relay, &Relay::OnFileSelected);
    GameEventManager::PlayMyMusicEvent.AddListener(&relay, &Relay::OnPlayMyMusic);
    // One call from outside produces both entries: the inner event has already been delivered when
    // this Invoke returns.
    GameEventManager::FileSelectedEvent.Invoke("/music/a.mp3");
    EXPECT_EQ(relay.heard, (std::vector<std::string>{"selected /music/a.mp3", "play /music/a.mp3"}));
    GameEventManager::FileSelectedEvent.RemoveAllListeners();
    GameEventManager::PlayMyMusicEvent.RemoveAllListeners();
}

}  // namespace
