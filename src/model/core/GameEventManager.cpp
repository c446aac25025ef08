/*
 * Builds a constant table of game events, each row pairing an event's name and type name with the
 * address of the event object. The row macro turns one identifier into both the string and the
 * GameEventManager member, Row finds the type name from the member's declared type, and
 * GetAllEvents hands out a view of the finished table. Rows refer to the events themselves, not to
 * copies.
 */
#include "core/GameEventManager.h"

#include <array>

namespace {

// The empty default marks a type the table does not know, which Row rejects at compile time. A new
// event type needs its own specialization, placed before the first row that uses it.
template <typename E>
constexpr std::string_view kTypeName = "";
// These specializations match exact types, so the event types must stay distinct: two aliases of
// one type would define the same specialization twice.
template <>
constexpr std::string_view kTypeName<EventPlain> = "EventPlain";
template <>
constexpr std::string_view kTypeName<EventInt> = "EventInt";
template <>
constexpr std::string_view kTypeName<EventFloat> = "EventFloat";
template <>
constexpr std::string_view kTypeName<EventString> = "EventString";
template <>
constexpr std::string_view kTypeName<EventBool> = "EventBool";
template <>
constexpr std::string_view kTypeName<EventIntInt> = "EventIntInt";
template <>
constexpr std::string_view kTypeName<EventFloatInt> = "EventFloatInt";
template <>
constexpr std::string_view kTypeName<Event3Int> = "Event3Int";

// E is deduced from the event passed, so changing a member from EventInt to EventBool changes the
// type name in its row with no edit to the table.
template <typename E>
constexpr GameEventInfo Row(std::string_view name, const E& event) {
    // Without this check, a row of an unlisted type would compile and carry an empty type name.
    static_assert(!kTypeName<E>.empty(), "not one of the hub's event types");
    // The stored address stays valid because the events are static members.
    return {name, kTypeName<E>, &event};
}

// The name is spelled once, so a row cannot pair one event's name with another event.
#define TARVELLE_EVENT_ROW(name) Row(#name, GameEventManager::name)

// The array takes its length from the rows, so a new event needs just one more line. Nothing
// checks that the list is complete: an event left out compiles and is absent from GetAllEvents. As
// an example, the OnBeatEvent row expands to Row("OnBeatEvent", GameEventManager::OnBeatEvent).
const std::array kAllEvents = {
    TARVELLE_EVENT_ROW(UpdateResourceEvent),
    TARVELLE_EVENT_ROW(OnSongLoadedFrequency),
    TARVELLE_EVENT_ROW(OnGotGiftProcess),
    TARVELLE_EVENT_ROW(OnGotPointGift),
    TARVELLE_EVENT_ROW(OnSliceNodeGift),
    TARVELLE_EVENT_ROW(OnCreateNodeGift),
    TARVELLE_EVENT_ROW(OnCustomLevelSelect),
    TARVELLE_EVENT_ROW(OnNormalLoadFileFinish),
    TARVELLE_EVENT_ROW(OnLoadTestMusicFinish),
    TARVELLE_EVENT_ROW(DownloadFinishEvent),
    TARVELLE_EVENT_ROW(OnDownloadSuccess),
    TARVELLE_EVENT_ROW(OnDownloadFail),
    TARVELLE_EVENT_ROW(ChangeLanguageEvent),
    TARVELLE_EVENT_ROW(StartChampionLeague),
    TARVELLE_EVENT_ROW(UpdateChampionsInfo),
    TARVELLE_EVENT_ROW(ChampionPlayerQuitInGame),
    TARVELLE_EVENT_ROW(ChampionPlayerLose),
    TARVELLE_EVENT_ROW(ChampionFinishEvent),
    TARVELLE_EVENT_ROW(ChampionLeagueWinEvent),
    TARVELLE_EVENT_ROW(OffEffectEvent),
    TARVELLE_EVENT_ROW(OnClickBackButtonEvent),
    TARVELLE_EVENT_ROW(OnChangeLocalSongList),
    TARVELLE_EVENT_ROW(OnClickPlay),
    TARVELLE_EVENT_ROW(OnBeatEvent),
    TARVELLE_EVENT_ROW(TutorialStart),
    TARVELLE_EVENT_ROW(ChangeSlashSound),
    TARVELLE_EVENT_ROW(ThemeUpdateEvent),
    TARVELLE_EVENT_ROW(DestroyHandTutorialEvent),
    TARVELLE_EVENT_ROW(SlideBombEvent),
    TARVELLE_EVENT_ROW(SongEndedEvent),
    TARVELLE_EVENT_ROW(SongEndedFase2Event),
    TARVELLE_EVENT_ROW(BackToHomeEvent),
    TARVELLE_EVENT_ROW(OnRewardVideoSuccessEvent),
    TARVELLE_EVENT_ROW(OnRewardVideoSkippedEvent),
    TARVELLE_EVENT_ROW(UnlockNextSongEvent),
    TARVELLE_EVENT_ROW(UpdateSongPointEvent),
    TARVELLE_EVENT_ROW(PlayerMissnodeEvent),
    TARVELLE_EVENT_ROW(EndlessGameOverEvent),
    TARVELLE_EVENT_ROW(ImportSuccess),
    TARVELLE_EVENT_ROW(ActionEquimentItemEvent),
    TARVELLE_EVENT_ROW(WinPvpEvent),
    TARVELLE_EVENT_ROW(WinChampionsLeagueEvent),
    TARVELLE_EVENT_ROW(AlertEndGameReward),
    TARVELLE_EVENT_ROW(OnOpenShopEvent),
    TARVELLE_EVENT_ROW(NodePerfectMomentEvent),
    TARVELLE_EVENT_ROW(CollectNewSongEvent),
    TARVELLE_EVENT_ROW(NextSongEvent),
    TARVELLE_EVENT_ROW(PlusPointEvent),
    TARVELLE_EVENT_ROW(PlayerSlicePerfectEvent),
    TARVELLE_EVENT_ROW(PlayerSliceGreatEvent),
    TARVELLE_EVENT_ROW(PlayerSliceNodeEvent),
    TARVELLE_EVENT_ROW(UpdateSongStarEvent),
    TARVELLE_EVENT_ROW(NewComboEvent),
    TARVELLE_EVENT_ROW(NewPointEvent),
    TARVELLE_EVENT_ROW(NodeDestroyEvent),
    TARVELLE_EVENT_ROW(ListenSongEvent),
    TARVELLE_EVENT_ROW(PlaySongEvent),
    TARVELLE_EVENT_ROW(ClickItemDailyRewardEvent),
    TARVELLE_EVENT_ROW(CollectDailyRewardEvent),
    TARVELLE_EVENT_ROW(RatePointChangeEvent),
    TARVELLE_EVENT_ROW(NodeCreateEvent),
    TARVELLE_EVENT_ROW(UpdateZGoalEffectEvent),
    TARVELLE_EVENT_ROW(ActiveSlideEvent),
    TARVELLE_EVENT_ROW(FileSelectedEvent),
    TARVELLE_EVENT_ROW(PlayMyMusicEvent),
    TARVELLE_EVENT_ROW(PlayMyMusicEvent2),
    TARVELLE_EVENT_ROW(UpdatePointLocalSongEvent),
    TARVELLE_EVENT_ROW(CutNodeEvent),
    TARVELLE_EVENT_ROW(FingerCutNodeEvent),
    TARVELLE_EVENT_ROW(RemoveFingerCutNodeEvent),
    TARVELLE_EVENT_ROW(ComboRewardEvent),
    TARVELLE_EVENT_ROW(ChampionMatchEndEvent),
    TARVELLE_EVENT_ROW(MatchEndEvent),
    TARVELLE_EVENT_ROW(BGMusicPVP),
    TARVELLE_EVENT_ROW(UpdateSongAchievement),
    TARVELLE_EVENT_ROW(ActiveCounterTimerEvent),
    TARVELLE_EVENT_ROW(CounterTimeEvent),
    TARVELLE_EVENT_ROW(CounterLifeEvent),
};

#undef TARVELLE_EVENT_ROW

}  // namespace

// The span views a table with static storage, in the order of the rows above, so callers may keep
// it without copying.
std::span<const GameEventInfo> GameEventManager::GetAllEvents() {
    return kAllEvents;
}
