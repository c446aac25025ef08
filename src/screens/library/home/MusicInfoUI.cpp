/*
 * Runs the home screen's sound and the bar's figures from stored settings, the session and game
 * events. OnEnable subscribes, starts the home loop and fills the bar; Update then picks up loops
 * that have finished being made and refreshes the bar at an interval; OnDisable unsubscribes and
 * stops the sound. Loops and song previews share one audio source, so whichever starts must first
 * cancel what the other left behind: the loop being waited for in waitingLoop_ and the countdown
 * in CountDownTestSong. The button handlers mostly hand over to the popup functions in songlist.
 */
#include "library/home/MusicInfoUI.h"

#include <chrono>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "core/ProgressReset.h"
#include "core/ScreenNames.h"
#include "core/StorePage.h"
#include "core/ads/AdsManager.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "library/home/HomeCaptions.h"
#include "library/home/HomeRules.h"
#include "library/songlist/ScreenActions.h"
#include "play/fx/AudioFade.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

namespace {

// Gives 0 while there is no session or it has no player info, so the rank and star texts can be
// built at any time.
int32_t TotalStars() {
    const GameManager* session = GameManager::GetInstance();
    return session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0;
}

}  // namespace

MusicInfoUI::MusicInfoUI() : audioSource(std::make_unique<engine::AudioSource>(engine::Audio::GetMixer())) {}

// Defined here because the header only forward-declares AudioSource, and unique_ptr needs the
// complete type to delete it.
MusicInfoUI::~MusicInfoUI() = default;

void MusicInfoUI::Awake() {
    // Looping is done by hand: when a clip ends, the callback compares it by pointer with the two
    // loop clips and plays it again on a match. A loop clip played from anywhere but bgClip or
    // bgPvpClip would stop after one pass.
    audioSource->SetOnEnded([this] {
        // The home and battle music loop; a preview ends where it ends.
        const engine::AudioClipPtr clip = audioSource->GetClip();
        if (clip && (clip == bgClip || clip == bgPvpClip))
            audioSource->Play();
    });
}

void MusicInfoUI::OnEnable() {
    GameEventManager::BGMusicPVP.AddListener(this, &MusicInfoUI::ChangeMusicBG);
    GameEventManager::OnLoadTestMusicFinish.AddListener(this, &MusicInfoUI::OnLoadTestMusicFinish);
    // The rank title is a text of the player's language: a change shows at once.
    GameEventManager::ChangeLanguageEvent.AddListener(this, &MusicInfoUI::RefreshBar);
    // OnDisable leaves this subscription in place, so an avatar equipped while the bar is hidden
    // still reaches UpdateAvatar. The flag keeps later shows from adding the listener again.
    if (!followsEquipment_) {
        // From the first show until destroyed.
        followsEquipment_ = true;
        GameEventManager::ActionEquimentItemEvent.AddListener(this, &MusicInfoUI::UpdateAvatar);
    }
    UpdateAvatar();
    PlayLoop(Loop::Home);
    refreshed_ = false;
    RefreshBar();
}

void MusicInfoUI::OnDisable() {
    GameEventManager::BGMusicPVP.RemoveListener(this, &MusicInfoUI::ChangeMusicBG);
    GameEventManager::OnLoadTestMusicFinish.RemoveListener(this, &MusicInfoUI::OnLoadTestMusicFinish);
    GameEventManager::ChangeLanguageEvent.RemoveListener(this, &MusicInfoUI::RefreshBar);
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
    // Forgets a loop that is still being made; the next OnEnable asks for the home loop afresh.
    waitingLoop_ = Loop::None;
    audioSource->Stop();
}

void MusicInfoUI::Update() {
    // Runs on every update, ahead of the interval check, so a finished loop starts without waiting
    // for the next bar refresh.
    TakeMadeLoops();
    const double now = engine::Time::GetTime();
    // With timeUpdate at 1 and the last refresh at 5.0, an update at 5.9 returns here and one at
    // 6.0 refreshes.
    if (refreshed_ && now - lastUpdateTime < timeUpdate)
        return;
    RefreshBar();
}

void MusicInfoUI::RefreshBar() {
    refreshed_ = true;
    // Restarts the interval, so a refresh caused by a language change also puts off the next timed
    // one.
    lastUpdateTime = engine::Time::GetTime();
    const GameManager* session = GameManager::GetInstance();
    if (txtGold != nullptr)
        txtGold->text = GameExtend::ToMoney(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0));
    if (txtTitle != nullptr)
        txtTitle->text = CheckRankName();
    if (txtTotalStar != nullptr)
        txtTotalStar->text = std::to_string(TotalStars());
    // Without a session both marks are hidden rather than left as they were.
    if (goAlertDailyLogin != nullptr)
        goAlertDailyLogin->SetActive(session != nullptr && session->IsAvailableReward());
    if (goAlertQuest != nullptr)
        goAlertQuest->SetActive(session != nullptr && session->QuestFinishCount() > 0);
}

std::string MusicInfoUI::CheckRankName() const {
    return home::CheckRankName(TotalStars());
}

int32_t MusicInfoUI::CheckNextRankNum() const {
    const GameManager* session = GameManager::GetInstance();
    // Without a session the count of all stars is passed as 0.
    return home::CheckNextRankNum(TotalStars(), session ? session->AllStarCount() : 0);
}

void MusicInfoUI::UpdateAvatar() {
    DataManager* data = DataManager::GetInstance();
    if (imgAvata == nullptr || data == nullptr)
        return;
    // With no equipped avatar the picture keeps its present sprite.
    if (const AvatarItemInfo* avatar = data->GetAvatar())
        imgAvata->sprite = avatar->icon;
}

// ---- Music

void MusicInfoUI::PlayClip(const engine::AudioClipPtr& clip) {
    // Whatever plays next replaces a pending loop and ends the preview's countdown; otherwise that
    // countdown would later fade out the new clip. Volume goes back to full because a preview's
    // fade may have left it low. A null clip is still set, which leaves the source with nothing to
    // play.
    waitingLoop_ = Loop::None;
    StopCoroutine(CountDownTestSong);
    audioSource->SetClip(clip);
    audioSource->SetVolume(1.0f);
    if (clip)
        audioSource->Play();
}

void MusicInfoUI::PlayLoop(Loop loop) {
    // Must be cleared before TakeMadeLoops below, which calls back into PlayLoop when the awaited
    // loop is ready.
    waitingLoop_ = Loop::None;
    // Asks for the battle loop only if there is no clip, no request under way and a maker is set,
    // so repeated battles share one request.
    if (loop == Loop::Battle && !bgPvpClip && !bgPvpClipMaking_.valid() && makeBgPvpClip)
        bgPvpClipMaking_ = makeBgPvpClip();
    TakeMadeLoops();
    const engine::AudioClipPtr& clip = loop == Loop::Battle ? bgPvpClip : bgClip;
    PlayClip(clip);
    const bool making = (loop == Loop::Battle ? bgPvpClipMaking_ : bgClipMaking).valid();
    // Set after PlayClip, since PlayClip clears waitingLoop_. If the loop is neither there nor
    // being made, nothing is waited for and the screen stays silent.
    if (!clip && making)
        waitingLoop_ = loop;
}

void MusicInfoUI::TakeMadeLoops() {
    const auto take = [](std::shared_future<engine::AudioClipPtr>& making, engine::AudioClipPtr& clip) {
        // A zero wait only polls, so the main thread is not held up while a loop is being made.
        if (!making.valid() || making.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        clip = making.get();
        // Emptying the future makes valid() false, so each result is taken once.
        making = {};
        return true;
    };
    // Both are taken in their own statements; joined in one condition, a ready home loop would
    // skip the battle loop.
    const bool home = take(bgClipMaking, bgClip);
    const bool battle = take(bgPvpClipMaking_, bgPvpClip);
    // Only the loop being waited for starts. A battle loop that becomes ready after the player is
    // back on the home loop is stored without interrupting it.
    if ((home && waitingLoop_ == Loop::Home) || (battle && waitingLoop_ == Loop::Battle))
        PlayLoop(waitingLoop_);
}

void MusicInfoUI::EnableBGMusic(bool enable) {
    // Turning the music on starts the home loop, even if the battle loop played before. Turning it
    // off also drops the pending loop, which would otherwise start once made.
    if (enable) {
        PlayLoop(Loop::Home);
    } else {
        waitingLoop_ = Loop::None;
        audioSource->Stop();
    }
}

void MusicInfoUI::ChangeMusicBG(const bool& isPvpProcessing) {
    PlayLoop(isPvpProcessing ? Loop::Battle : Loop::Home);
}

void MusicInfoUI::OnLoadTestMusicFinish() {
    const SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    // With no song loaded, the current music and any running countdown are left alone.
    engine::AudioClipPtr clip = downloads ? downloads->GetCurrSong() : nullptr;
    if (!clip)
        return;
    StopCoroutine(CountDownTestSong);
    // Keeps a loop that becomes ready during the preview from cutting it off.
    waitingLoop_ = Loop::None;
    audioSource->SetClip(clip);
    audioSource->SetPositionSeconds(kPreviewStartSeconds);
    StartCoroutine(AudioFade::FadeIn(audioSource.get(), fadeTime));
    // The whole preview, fades included, lasts TimeListenSong seconds.
    CountDownTestSong = StartCoroutine(PreviewCountdown(GameSetting::TimeListenSong - fadeTime));
}

// Starts together with the fade-in. With a TimeListenSong of 15 and a fadeTime of 2, it waits 13
// seconds and fades out over the last 2. It starts no loop afterwards.
engine::Routine MusicInfoUI::PreviewCountdown(float wait) {
    co_await engine::WaitForSeconds(wait);
    co_await AudioFade::FadeOut(audioSource.get(), fadeTime);
}

// ---- Buttons

void MusicInfoUI::OnClickDailyGift() {
    songlist::OpenPopup(panel::kLoginReward);
}

void MusicInfoUI::OnClickSpin() {
    songlist::OpenPopup(panel::kSpin);
}

void MusicInfoUI::OnClickQuest() {
    songlist::OpenPopup(panel::kQuest);
}

void MusicInfoUI::OnClickAvatar() {
    songlist::OpenPopup(panel::kAvatarSelect);
}

void MusicInfoUI::OnClickMoreLife() {
    songlist::OpenPopup(songlist::kMoreLifePopup);
}

void MusicInfoUI::OnClickSetting() {
    songlist::OpenPopup(panel::kSettings);
}

void MusicInfoUI::OnClickShop(int32_t index) {
    // Listeners receive the index before the shop popup is opened.
    GameEventManager::OnOpenShopEvent.Invoke(index);
    GameManager::LogAnalyticsEvent("OPEN_SHOP");
    songlist::OpenPopup(panel::kShop);
}

void MusicInfoUI::OnClickLeaderBoard() {
    // The board kept on this device: the player's best points per song and their total.
    songlist::OpenPopup(kLocalRecordsPopup);
}

void MusicInfoUI::OnClickRank() {
    songlist::OpenPopup(kMedalPopup);
}

void MusicInfoUI::OnClickRewardVideo() {
    AdsManager* ads = AdsManager::GetInstance();
    if (ads == nullptr)
        return;
    // With no video ready the press says so (and a load starts for the next press).
    if (!ads->CheckVideoReward()) {
        songlist::Alert(StringDictionary::STRING_082());
        return;
    }
    // The reward looks up the session when it is granted instead of holding a pointer from the
    // time of the press.
    ads->ShowVideoRewardTo(this, [] {
        if (GameManager* session = GameManager::GetInstance())
            session->AddGoldVideoReward();
    });
}

void MusicInfoUI::RateNow() {
    // Saved before the page is tried, so it stands even when no page opens. The home panel reads
    // the same key as its "rated" fact.
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_RATE_GAME, 1);
    engine::PlayerPrefs::Save();
    // The press always answers: the browser opening, or why there is no page to open.
    songlist::Alert(GetHomeCaption(store_page::Open() ? HomeCaption::StoreOpened : HomeCaption::NoStoreAddress));
}

void MusicInfoUI::ResetData() {
    songlist::Confirm(GetHomeCaption(HomeCaption::ResetQuestion), [] { DeleteAllData(); });
}

void MusicInfoUI::DeleteAllData() {
    ResetProgress();
}
