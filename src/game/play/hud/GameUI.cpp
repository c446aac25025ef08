/*
 * Drives the play screen: events refresh labels and stars from the session, and clock ticks
 * rewrite the progress line. A song ends through SongEndedEvent or through a delayed check started
 * at 100 percent. Both lead to OnEndSong, where isFinishSong lets only the first one through. From
 * there timed routines run the reward, the result panel and the unlock banner, while a watched
 * play just goes home. Resume, replay and home each set the time scale back to 1, because pausing
 * may have set it to 0.
 */
#include "play/hud/GameUI.h"

#include "chart/NoteController.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ScreenNames.h"
#include "core/ads/AdsManager.h"
#include "core/screens/UnlockNewUI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "play/Health.h"
#include "play/end/EndRules.h"
#include "play/end/MatchResultPanel.h"
#include "play/gift/ItemReward.h"
#include "play/hud/AlertIconInGame.h"
#include "play/hud/AlertInGame.h"
#include "play/hud/HudRules.h"
#include "play/hud/PlayCaptions.h"
#include "play/hud/PlayReads.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

#include <algorithm>

using E = GameEventManager;

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

// A catalogue song by id, only when the catalogue really has that id.
const SongItemInfo* FindSong(int32_t songId) {
    DataManager* data = DataManager::GetInstance();
    const SongItemInfo* song = data ? data->GetSongInfoByID(songId) : nullptr;
    return song && song->id == songId ? song : nullptr;
}

// The session's own song comes first. The catalogue's playing song is used only when the session
// has none.
const SongItemInfo* GetPlayingSong() {
    GameManager* session = hud::GetSession();
    if (session && session->songInfo)
        return session->songInfo;
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetPlayingSong() : nullptr;
}

AudioAnalyser* GetAnalyser() {
    NoteController* conductor = NoteController::GetInstance();
    return conductor ? conductor->analyser : nullptr;
}

void ShowPanel(engine::GameObject* panel) {
    if (!panel)
        return;
    // The panel is activated before its result component, if it has one, is filled in.
    panel->SetActive(true);
    if (auto* result = panel->GetComponent<MatchResultPanel>())
        result->Init();
}

}  // namespace

// Display.

void GameUI::OnEnable() {
    Subscribe(true);
    // The extra stars are hidden in every mode but Normal. Nothing here shows them again.
    if (hud::GetPlayMode() != ModePlay::Normal)
        for (engine::GameObject* star : otherStars) SetShown(star, false);
    // Only a catalogue song played for its own stars can unlock the next one: not a match, an
    // endless run, the player's own music or a watched play.
    GameManager* session = hud::GetSession();
    const bool playForStars = hud::GetPlayMode() == ModePlay::Normal &&
                              !(session && (session->IsEndless || session->IsWatching()));
    DataManager* data = DataManager::GetInstance();
    SetShown(goStarUnlock, playForStars && data && data->CheckSongNextUnlock() != nullptr);
    // The item and its gold label start hidden. StartReward shows the item later, and the first
    // counted slash shows the label.
    if (ItemBigSliceReward)
        ItemBigSliceReward->GetGameObject().SetActive(false);
    if (txtRewardGold)
        txtRewardGold->GetGameObject().SetActive(false);
}

void GameUI::Start() {
    GameManager* session = hud::GetSession();
    if (session && session->gameType == ModePlay::LocalFile) {
        AudioAnalyser* analyser = GetAnalyser();
        engine::AudioClipPtr audio = analyser ? analyser->GetAudioClip() : nullptr;
        // For the player's own music the loaded clip's name is preferred, with the session's title
        // used when there is no clip.
        currSongTitle = audio ? audio->name : session->TitleCurrMyMusicSong;
    } else if (const SongItemInfo* song = GetPlayingSong()) {
        currSongTitle = song->title;
    }

    // A clock set on the component wins, and the playfield's clock is only looked up when there is
    // none.
    AnalysisClock* source = clock;
    if (!source)
        if (IngameManager* playfield = IngameManager::GetInstance())
            source = playfield->GetAnalysisClock();
    if (source && source->GetLifetime().IsAlive()) {
        timingClock_ = source;
        // The lifetime is kept apart from the pointer, so OnDisable can ask whether the clock
        // still exists without touching the clock itself.
        timingLife_ = source->GetLifetime();
        source->GetTimingUpdate().AddListener(this, &GameUI::EventProvider_TimingUpdate);
    }

    engine::AnalyticsService& analytics = engine::Services::Analytics();
    if (analytics.IsReady())
        analytics.LogEvent("screen_view", "In Game", currSongTitle);
}

void GameUI::OnDisable() {
    Subscribe(false);
    if (timingClock_ && timingLife_.IsAlive())
        timingClock_->GetTimingUpdate().RemoveListener(this, &GameUI::EventProvider_TimingUpdate);
    timingClock_ = nullptr;
}

void GameUI::Subscribe(bool on) {
    // One list serves both directions, so a handler added on enable is also removed on disable. A
    // new event needs just one line below.
    auto bind = [this, on](auto& event, auto handler) {
        if (on)
            event.AddListener(this, handler);
        else
            event.RemoveListener(this, handler);
    };
    bind(E::RatePointChangeEvent, &GameUI::OnRatePointChange);
    bind(E::PlayerSlicePerfectEvent, &GameUI::OnSlicePerfect);
    bind(E::PlayerSliceGreatEvent, &GameUI::OnSliceGreat);
    bind(E::PlayerMissnodeEvent, &GameUI::OnPlayerMissNode);
    bind(E::SlideBombEvent, &GameUI::OnSliceBomb);
    bind(E::ComboRewardEvent, &GameUI::OnComboReward);
    bind(E::OnGotPointGift, &GameUI::OnGotPoint);
    bind(E::OnGotGiftProcess, &GameUI::OnGotGiftProcess);
    bind(E::CollectNewSongEvent, &GameUI::OnUnlockNewSong);
    bind(E::NextSongEvent, &GameUI::OnNextSong);
    bind(E::PlaySongEvent, &GameUI::OnPlaySong);
    bind(E::EndlessGameOverEvent, &GameUI::OnEndlessGameOver);
    bind(E::OnClickBackButtonEvent, &GameUI::OnClickBack);
    bind(E::SongEndedEvent, &GameUI::OnEndSong);
}

void GameUI::OnRatePointChange(const int32_t& rate, const int32_t& /*next*/) {
    SetText(txtRate, RATE + std::to_string(rate));
}

// Combo, stars and score are read again from the session instead of being counted here, so the
// labels cannot drift from its values.
void GameUI::OnSlicePerfect(const int32_t& /*index*/) {
    RefreshCombo();
    RefreshStars();
    RefreshScore();
}

void GameUI::OnSliceGreat(const int32_t& /*index*/) {
    RefreshCombo();
    RefreshStars();
    RefreshScore();
}

void GameUI::OnPlayerMissNode() {
    RefreshCombo();
    SetShown(goAlertMiss, true);
    if (!txtCountMiss)
        return;
    GameManager* session = hud::GetSession();
    txtCountMiss->text = std::to_string(session ? session->GetMissCount() : 0);
    // The label's parent is activated too, since a label under a hidden parent would not be seen.
    if (engine::Transform* parent = txtCountMiss->GetTransform().GetParent())
        parent->GetGameObject().SetActive(true);
}

void GameUI::OnSliceBomb() {
    // Zero is written directly instead of read from the session, so the label does not depend on
    // whether the session has handled the bomb yet.
    SetText(txtComboCount, "0");
}

void GameUI::OnComboReward(const int32_t& count) {
    numberGoldReward = count;
    if (!txtRewardGold)
        return;
    txtRewardGold->GetGameObject().SetActive(true);
    txtRewardGold->text = "+ " + std::to_string(count);
}

void GameUI::OnGotPoint(const int32_t& /*index*/) {
    SetShown(goPointGiftUp, true);
}

void GameUI::OnGotGiftProcess(const int32_t& itemId) {
    DataManager* data = DataManager::GetInstance();
    const EquipItemInfo* item = data ? data->GetItemById(itemId) : nullptr;
    if (!item || !alert2InGame)
        return;
    // The answer comes later, so the action captures the item id by value and looks the catalogue
    // up again instead of keeping the item pointer. Cancel equips nothing.
    const std::string text = StringDictionary::STRING_510() + item->title + StringDictionary::STRING_511();
    alert2InGame->ShowIconAlert(
        item->icon, text,
        [itemId](bool ok) {
            if (DataManager* catalogue = DataManager::GetInstance(); ok && catalogue)
                catalogue->EquipItemById(itemId);
        },
        true);
}

void GameUI::OnUnlockNewSong(const int32_t& songId) {
    const SongItemInfo* song = FindSong(songId);
    if (!song)
        return;
    // This only prepares the banner's title. ShowUnlockAfter shows the banner once the end
    // sequence reaches it.
    if (unlockUI)
        unlockUI->Init(hud::GetDisplayTitle(song->title));
}

void GameUI::OnNextSong(const int32_t& songId) {
    // The progress line picks up the new title at the next clock tick. An unknown id keeps the old
    // title.
    if (const SongItemInfo* song = FindSong(songId))
        currSongTitle = song->title;
}

void GameUI::OnPlaySong(const int32_t& /*songId*/) {
    Clear();
}

void GameUI::OnEndlessGameOver() {
    SetShown(goEndPanel, true);
}

void GameUI::OnClickBack() {
    OnClickPause();
}

void GameUI::RefreshCombo() {
    GameManager* session = hud::GetSession();
    SetText(txtComboCount, std::to_string(session ? session->GetCurrComboCount() : 0));
}

void GameUI::RefreshScore() {
    GameManager* session = hud::GetSession();
    SetText(txtPoint, session ? session->GetPlayerPoint() : "0");
}

void GameUI::RefreshStars() {
    if (!hud::IsStarDisplayMode(hud::GetPlayMode()))
        return;
    const int32_t rating = hud::GetPlayStarRating();
    for (size_t i = 0; i < Stars.size(); ++i) {
        // Each star is switched off before the test, so a star that is no longer lit goes dark.
        // Index 0 stands for star 1.
        SetShown(Stars[i], false);
        if (hud::IsStarLit(static_cast<int32_t>(i) + 1, rating))
            SetShown(Stars[i], true);
    }
}

// Resets the labels and closes the banner and message box, both for a new song and after the
// result appears. The stars are all left shown until RefreshStars next sets them from the rating.
void GameUI::Clear() {
    if (unlockUI)
        unlockUI->GetGameObject().SetActive(false);
    SetText(txtPoint, "0");
    SetText(txtRate, "0");
    SetText(txtComboCount, "0");
    if (alertInGame)
        alertInGame->GetGameObject().SetActive(false);
    for (engine::GameObject* star : Stars) SetShown(star, true);
}

int32_t GameUI::GetTotalFrames() const {
    AudioAnalyser* analyser = GetAnalyser();
    return analyser ? analyser->GetTotalFrames() : 0;
}

void GameUI::EventProvider_TimingUpdate(const int32_t& frame, const float& /*interpolation*/) {
    // Without an analyser the total is 0 frames, and GetProgressPercent has to cope with that.
    const int32_t percent = hud::GetProgressPercent(frame, GetTotalFrames());
    GameManager* session = hud::GetSession();
    const bool own = session && session->gameType == ModePlay::LocalFile;
    // Catalogue titles show as the song list shows them (without the file extension).
    const std::string title = own ? session->TitleCurrMyMusicSong : hud::GetDisplayTitle(currSongTitle);
    const std::string line = hud::FormatProgressLine(title, percent);
    // A long title is shortened to the room it has; the progress after it always shows whole.
    if (txtTimer)
        txtTimer->keepEnd = line.size() - std::min(title.size(), line.size());
    SetText(txtTimer, line);
    // Each tick at 100 percent or more starts another check. The first one to find the song
    // unfinished ends it, and the others then return on isFinishSong.
    if (percent >= 100)
        StartCoroutine(CheckFinishAfter(kFinishCheckSeconds));
}

// A fallback for a song that reached its end without SongEndedEvent being handled. It logs the
// case and ends the song itself.
engine::Routine GameUI::CheckFinishAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (isFinishSong)
        co_return;
    GameManager::LogAnalyticsEvent("BUG_FINISH_SONG");
    OnEndSong();
}

// End of song.

void GameUI::OnEndSong() {
    // The end runs once: the end signal after the progress check (or the reverse) changes nothing.
    if (isFinishSong)
        return;
    if (IsWatchedPlay()) {
        // Set before the wait, so that a second end signal does not start another departure.
        isFinishSong = true;
        StartCoroutine(LeaveWatchedPlay());
        return;
    }
    GameManager::LogAnalyticsEvent("END_:" + currSongTitle);
    double rewardSeconds = endgame::GetRewardSeconds(hud::GetPlayStarRating());
    // The item's own time replaces the time from the rules. The call also stores timeSlice in the
    // item, which StartReward reads a second later, so it must come before the reward starts.
    if (ItemBigSliceReward)
        rewardSeconds = ItemBigSliceReward->GetTimeSlice();
    isFinishSong = true;
    StartRewardEndSong(1.0f);
    StartCoroutine(RunEndSequence(rewardSeconds));
}

// Starts two independent routines: the alert goes out on the next frame, and the item appears
// after timeStartReward seconds of waiting.
void GameUI::StartRewardEndSong(float timeStartReward) {
    StartCoroutine(RaiseRewardAlert());
    StartCoroutine(StartRewardAfter(timeStartReward));
}

engine::Routine GameUI::RaiseRewardAlert() {
    co_await engine::NextFrame();
    E::AlertEndGameReward.Invoke();
}

engine::Routine GameUI::StartRewardAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (ItemBigSliceReward)
        ItemBigSliceReward->StartReward();
}

engine::Routine GameUI::RunEndSequence(double rewardSeconds) {
    // The plan's times all count from the start of this routine, so time already waited is
    // subtracted. With fase2At at 2 and resultAt at 5, the waits would be 2 and then 3 seconds.
    const endgame::EndSongPlan plan = endgame::PlanEndSong(hud::GetPlayMode(), rewardSeconds);
    double waited = 0.0;
    if (plan.fase2At) {
        co_await engine::WaitForSeconds(*plan.fase2At);
        waited = *plan.fase2At;
        E::SongEndedFase2Event.Invoke();
    }
    co_await engine::WaitForSeconds(plan.resultAt - waited);
    switch (plan.screen) {
        case endgame::ResultScreen::Pvp:
            ShowPanel(goEndPvp);
            break;
        case endgame::ResultScreen::Champion:
            ShowPanel(goEndChampion);
            break;
        case endgame::ResultScreen::EndPanel:
            SetShown(goEndPanel, true);
            // The plan must carry unlockBannerAt whenever it chooses EndPanel, because it is read
            // here without a check. The wait is the gap between the result and the banner.
            StartCoroutine(ShowUnlockAfter(*plan.unlockBannerAt - plan.resultAt));
            break;
    }
    // Runs after the panel is shown and also hides unlockUI, which ShowUnlockAfter brings up when
    // its wait is over.
    Clear();
}

engine::Routine GameUI::ShowUnlockAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (unlockUI)
        unlockUI->Show();
}

// Pause and navigation.

void GameUI::OnClickPause() {
    if (IsWatchedPlay()) {
        OnClickHome();  // pausing a watched play stops it
        return;
    }
    hud::PlayClick();
    SetShown(goPausePanel, true);
    if (!hud::IsTimeStoppingMode(hud::GetPlayMode()))
        return;  // a match goes on: the opponent does not wait
    // The song and game time are stopped separately, and OnClickResume starts both again. Modes
    // that do not stop time have already returned with only the panel open.
    if (NoteController* conductor = NoteController::GetInstance())
        conductor->PauseSong();
    engine::Time::SetTimeScale(0.0f);
}

void GameUI::OnClickResume() {
    hud::PlayClick();
    engine::Time::SetTimeScale(1.0f);
    SetShown(goPausePanel, false);
    if (NoteController* conductor = NoteController::GetInstance())
        conductor->UnPauseSong();
}

void GameUI::OnClickReplay() {
    // The time scale is global, so a 0 left by the pause would carry over into the next play.
    engine::Time::SetTimeScale(1.0f);
    hud::PlayClick();
    GameManager* session = hud::GetSession();
    // A missing session or a refused CheckLive(1) ends in a message, before anything is cleared or
    // started.
    if (!session || !session->CheckLive(1)) {
        if (alertInGame)
            alertInGame->ShowText(StringDictionary::STRING_509(), nullptr, false);
        return;
    }
    Clear();
    // The loading cover appears only when the play really started, since otherwise it would hide a
    // screen that is not going away.
    if (session->StartPlay(ReplayOf(session->GetPlayRequest())) == PlayStart::Started)
        SetShown(goLoading, true);
}

bool GameUI::IsWatchedPlay() const {
    GameManager* session = hud::GetSession();
    return session && session->IsWatching();
}

// A watched song ends without reward or result: a moment to see the last cut, then home.
engine::Routine GameUI::LeaveWatchedPlay() {
    co_await engine::WaitForSeconds(kWatchEndSeconds);
    // Uses the same way out as the home button. As isFinishSong is already set, no league forfeit
    // can be raised.
    OnClickHome();
}

void GameUI::OnClickHome() {
    hud::PlayClick();
    engine::Time::SetTimeScale(1.0f);
    // Leaving a league match before its end gives it up; after the end it has been settled.
    if (!isFinishSong && hud::GetPlayMode() == ModePlay::Champion)
        E::ChampionPlayerQuitInGame.Invoke();
    // Raised before the scene load begins, so listeners such as the delayed slash sounds can stop
    // while this scene still stands.
    E::BackToHomeEvent.Invoke();
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowInterstital();
    engine::Engine::Current().GetSceneManager().LoadSceneAsync(kHomeScene);
    // The load is asynchronous, so the cover hides the play screen until the home scene takes
    // over.
    SetShown(goLoading, true);
}

void GameUI::OnClickShare() {
    StartCoroutine(CaptureAndShare());
}

engine::Routine GameUI::CaptureAndShare() {
    // Waiting for the end of the frame lets the picture be drawn in full before it is captured.
    co_await engine::EndOfFrame();
    // This text stands when there is no capture object. Otherwise SaveScreenshot receives the
    // string to report its own error.
    std::string error = "no screen to capture";
    std::optional<std::filesystem::path> saved;
    if (engine::ScreenCapture* capture = engine::ScreenCapture::Get())
        saved = capture->SaveScreenshot(StringDictionary::STRING_051, error);
    if (!saved)
        engine::Log::Warning("Share: the screenshot was not saved: " + error);
    if (!alertInGame)
        co_return;
    // The message box opens after the capture, so it is not in the picture. It shows the saved
    // path on success and the error text on failure.
    alertInGame->ShowText(saved ? GetPlayCaption(PlayCaption::ScreenshotSaved) + saved->string()
                                : GetPlayCaption(PlayCaption::ScreenshotFailed) + error,
                          nullptr, false);
}
