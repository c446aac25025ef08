/*
 * Runs one entry of the song catalogue: its labels, its play, download, listen and unlock buttons,
 * and its reactions to the event hub. An unlock leads into a download and a finished download into
 * a play, while Listen downloads only to preview. The steps are joined by hub events, which reach
 * entries of other songs too, so handlers given an id compare it with their own. The goDownloading
 * object doubles as the entry's downloading state. Callbacks that may outlast the entry test its
 * handle before touching it.
 */
#include "library/songlist/ItemSongUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "core/ScreenNames.h"
#include "core/ads/AdsManager.h"
#include "engine/Log.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "core/screens/ScreenTexts.h"
#include "engine/ui/Text.h"
#include "library/songlist/SongCover.h"
#include "library/home/HomeCaptions.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/songlist/ScreenActions.h"
#include "library/songlist/SongListRules.h"
#include "library/songlist/SongPlayStart.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

namespace {

// Accepts null, so an entry laid out without some of its controls needs no checks at the callers.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// Reads the object's own flag and not its parents', so a download still counts as running while a
// tab hides the entry.
bool IsShown(const engine::GameObject* object) {
    return object != nullptr && object->IsActiveSelf();
}

// Without a session or player data the song counts as having no stars.
int32_t StoredStars(int32_t idSong) {
    const GameManager* session = GameManager::GetInstance();
    if (session == nullptr || !session->playerInfo)
        return 0;
    return session->playerInfo->GetSongAchievementOrNew(idSong).GetNumStar();
}

int32_t StoredPoints(int32_t idSong) {
    const GameManager* session = GameManager::GetInstance();
    if (session == nullptr || !session->playerInfo)
        return 0;
    return session->playerInfo->GetSongAchievementOrNew(idSong).GetBestPoint();
}


// The name of a catalogue song's difficulty in the current language.
std::string GetLevelCaption(SongLevel level) {
    switch (level) {
        case SongLevel::Normal:
            return GetScreenText(ScreenText::LevelNormal);
        case SongLevel::Hard:
            return GetScreenText(ScreenText::LevelHard);
        case SongLevel::All:
            return GetHomeCaption(HomeCaption::TabAll);
        case SongLevel::Legend:
            return GetScreenText(ScreenText::LevelLegend);
        // Easy, and any level not named above, takes this caption.
        default:
            return GetScreenText(ScreenText::LevelEasy);
    }
}

}  // namespace

void ItemSongUI::Awake() {
    // From creation until destroyed (the hub skips a destroyed entry's handlers).
    GameEventManager::UpdateSongAchievement.AddListener(this, &ItemSongUI::OnUpdateAchievement);
    GameEventManager::CollectNewSongEvent.AddListener(this, &ItemSongUI::OnCollectNewSong);
    GameEventManager::UpdateResourceEvent.AddListener(this, &ItemSongUI::OnUpdateResource);
    GameEventManager::ChangeLanguageEvent.AddListener(this, &ItemSongUI::RefreshNames);
}

void ItemSongUI::OnEnable() {
    // Button refresh from the first show on, so an entry hidden by a genre tab still follows the end
    // of its download.
    if (!followsDownloadFinish_) {
        followsDownloadFinish_ = true;
        GameEventManager::DownloadFinishEvent.AddListener(this, &ItemSongUI::OnDownloadFinish);
    }
    // Added on each enable and removed on each disable, so a hidden entry does not follow
    // previews.
    GameEventManager::ListenSongEvent.AddListener(this, &ItemSongUI::OnListenSong);
}

void ItemSongUI::OnDisable() {
    GameEventManager::ListenSongEvent.RemoveListener(this, &ItemSongUI::OnListenSong);
    // A download that ends while the entry is hidden must not start a preview.
    DropPreviewDownload();
    // Hiding the list (a scene load hides the whole interface) stops the disk.
    rotateDisk = false;
}

void ItemSongUI::Update() {
    // A full turn takes 360 frames, about six seconds at 60 frames a second.
    if (rotateDisk && imgDisk != nullptr) {
        engine::Transform& disk = imgDisk->GetTransform();
        engine::Vector3 euler = disk.GetLocalEulerAngles();
        euler.z -= 1.0f;  // one degree a frame, clockwise as seen
        disk.SetLocalEulerAngles(euler);
    }
}

// Keeps the pointer without copying the song, so the catalogue's record must outlive the entry or
// its next Init.
void ItemSongUI::Init(const SongItemInfo* song) {
    info = song;
    // The download may report after the entry is destroyed, so the handle is tested before any
    // member is read.
    actionDownload = [handle = GetHandle(), this](int64_t bytes, int64_t total) {
        if (handle.IsAlive() && txtProgressDownload != nullptr)
            txtProgressDownload->text = songlist::ProgressText(bytes, total);
    };
    InitUI();
}

// Fills the whole entry from `info` and the player's stored results. It runs again when the song
// is collected, so it must stay repeatable.
void ItemSongUI::InitUI() {
    if (info == nullptr)
        return;
    SetStars(StoredStars(info->id));
    // This also resets the state that IsDownloading reads.
    SetShown(goDownloading, false);
    RefreshControls();
    if (txtGoldUnlock != nullptr)
        txtGoldUnlock->text = GameExtend::ToMoney(info->GetPriceUnlock());
    if (txtTitle != nullptr && info->title.size() >= 4)
        txtTitle->text = songlist::TitleForDisplay(info->title);
    if (txtPoint != nullptr)
        txtPoint->text = GameExtend::ToMoney(StoredPoints(info->id));
    RefreshNames();
    if (imgCover != nullptr) {
        imgCover->sprite = GetCoverSpriteName(GetCoverRecipe(*info));
        // White leaves the cover's own colours untinted.
        imgCover->color = engine::Color::White();
    }
    SetShown(imgNew, info->isNewSong);
    GetGameObject().SetActive(true);
}

// Holds just the captions that depend on the language, so a language change can refresh them
// without resetting the rest of the entry.
void ItemSongUI::RefreshNames() {
    if (info == nullptr)
        return;
    if (txtDifficult != nullptr)
        txtDifficult->text = GetLevelCaption(info->songInfo.ModeDifficult);
    if (txtGenre != nullptr)
        txtGenre->text = GetGenreCaption(info->genal);
}

// Derives the visible buttons afresh from the unlock state, the unlock type, the downloaded file
// and the built-in clip. Call it after any of these changes; nothing here watches them.
void ItemSongUI::RefreshControls() {
    if (info == nullptr)
        return;
    const bool unlocked = info->GetUnlock();
    const songlist::ItemControls controls = songlist::ComputeItemControls(
        unlocked, info->GetTypeUnlock(), info->IsDownloaded(), IsAudioInAssets());
    SetShown(btnUnlockGold, controls.unlockGold);
    SetShown(btnUnlockVideo, controls.unlockVideo);
    SetShown(btnPlay, controls.play);
    SetShown(btnDownload, controls.download);
    if (txtGoldUnlock != nullptr)
        txtGoldUnlock->GetGameObject().SetActive(controls.goldPrice);
    // Every control an entry offers ends in a play (a bought or unlocked song downloads, a download
    // plays), so its cost shows beside them.
    SetShown(goLifeCost, controls.play || controls.download || controls.unlockGold || controls.unlockVideo);
}

void ItemSongUI::SetStars(int32_t count) {
    for (size_t i = 0; i < stars.size(); ++i)
        SetShown(stars[i], songlist::IsStarLit(count, static_cast<int32_t>(i)));
}

bool ItemSongUI::IsAudioInAssets() const {
    return info != nullptr && info->songInfo.audioClip != nullptr;
}

// An entry without a goDownloading object never reports a running download.
bool ItemSongUI::IsDownloading() const {
    return IsShown(goDownloading);
}

// ---- Play

void ItemSongUI::OnClickPlay() {
    // Checked here as well as by the button's visibility, because OnDownloadSuccess calls this
    // method directly.
    if (info == nullptr || !songlist::CanPlay(info->GetUnlock(), info->IsDownloaded(), IsAudioInAssets()))
        return;
    GameManager* session = GameManager::GetInstance();
    // A missing session is treated like a missing life: the player gets the alert and nothing
    // starts.
    if (session == nullptr || !session->CheckLive(1)) {
        songlist::AlertNeedLife();
        return;
    }
    // Without this, a preview download ending during the delay would start its preview over the
    // coming play.
    DropPreviewDownload();
    GameEventManager::OnClickPlay.Invoke();
    StartCoroutine(PlayAfterDelay());
}

engine::Routine ItemSongUI::PlayAfterDelay() {
    co_await engine::WaitForSeconds(kPlayDelaySeconds);
    PlaySong();
}

// The callback may come after the entry is gone, hence the handle. While the entry lives it
// recomputes the buttons from the file's current state.
void ItemSongUI::PlaySong() {
    songlist::StartSongPlay(*this, *info, PlayRequest::Catalogue(info->id, nullptr),
                            [handle = GetHandle(), this] {
                                if (handle.IsAlive())
                                    RefreshControls();  // a file set aside shows its download again
                            });
}

// ---- Download

void ItemSongUI::OnClickDownload() {
    if (info == nullptr || IsDownloading())
        return;
    GameManager* session = GameManager::GetInstance();
    // A refused or still pending permission ends this press. Without a session the question is
    // skipped.
    if (session != nullptr && !session->AskAccessPermission(kWritePermission))
        return;
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (!songlist::HasNetwork()) {
        songlist::Alert(StringDictionary::STRING_113());
        return;
    }
    // One download runs at a time across the list, so a busy manager is reported and the press is
    // not queued.
    if (downloads == nullptr || downloads->CheckDownloadingStatus()) {
        songlist::Alert(kOtherDownloadAlert);
        return;
    }
    // Subscribed at the first download and kept; the flag stops later presses from adding the
    // handlers again, which would handle one result twice.
    if (!followsDownloadResult_) {
        followsDownloadResult_ = true;
        GameEventManager::OnDownloadFail.AddListener(this, &ItemSongUI::OnDownloadFail);
        GameEventManager::OnDownloadSuccess.AddListener(this, &ItemSongUI::OnDownloadSuccess);
    }
    // Marks the download as one to play when it succeeds. OnClickListen clears the same flag, so
    // the later of the two presses decides.
    playWhenDownloaded_ = true;
    // Clears the figures left by an earlier download.
    if (txtProgressDownload != nullptr)
        txtProgressDownload->text = songlist::ProgressText(0, 0);
    downloads->DownloadSong(info->songInfo, info->id, actionDownload);
    SetShown(goDownloading, true);
}

void ItemSongUI::OnDownloadSuccess(const int32_t& id) {
    // A download started by Download starts its song at once; one started by Listen only previews.
    if (info == nullptr || id != info->id || !playWhenDownloaded_)
        return;
    // Cleared before playing, so a second success event for this song does not start it again.
    playWhenDownloaded_ = false;
    OnClickPlay();
}

// A failure withdraws the pending play, so only a new press on Download can ask for it again.
void ItemSongUI::OnDownloadFail(const int32_t& id) {
    if (info != nullptr && id == info->id)
        playWhenDownloaded_ = false;
}

// The event names no song, so every entry shown at least once recomputes its buttons and hides its
// progress, whichever download ended and whether or not it succeeded.
void ItemSongUI::OnDownloadFinish(const bool&) {
    RefreshControls();
    SetShown(goDownloading, false);
}

// ---- Listen

void ItemSongUI::OnClickListen() {
    if (info == nullptr)
        return;
    // A built-in or already downloaded song skips the network and goes straight to the preview.
    if (!IsAudioInAssets() && !info->IsDownloaded()) {
        if (!songlist::HasNetwork()) {
            songlist::Alert(StringDictionary::STRING_503());
            return;
        }
        SongDownloadManager* downloads = SongDownloadManager::GetInstance();
        if (downloads == nullptr)
            return;
        // Subscribed before the download is requested, so its end cannot be missed.
        SubscribePreviewDownload();
        playWhenDownloaded_ = false;
        SetShown(goDownloading, true);
        downloads->DownloadSong(info->songInfo, info->id, actionDownload);
        return;
    }
    PlayPreview();
}

// A built-in clip is handed to the download manager directly and its loading reported as finished
// at once. A downloaded file is announced only if the manager accepts it, so the disk does not
// spin for a file that fails to start.
void ItemSongUI::PlayPreview() {
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (IsAudioInAssets()) {
        GameEventManager::ListenSongEvent.Invoke(info->id);
        if (downloads != nullptr)
            downloads->SetCurrSong(info->songInfo.audioClip);
        GameEventManager::OnLoadTestMusicFinish.Invoke();
        return;
    }
    if (downloads != nullptr && downloads->PlayTestSongCR(info->songInfo.fileName)) {
        GameEventManager::ListenSongEvent.Invoke(info->id);
        // The preview has started; a listener left in place would play it again when the next
        // download ends.
        DropPreviewDownload();
    }
}

void ItemSongUI::SubscribePreviewDownload() {
    // Zero stands for no subscription, so repeated presses on Listen keep a single listener.
    if (previewDownload_ == 0)
        previewDownload_ =
            GameEventManager::DownloadFinishEvent.AddListener(this, [this](bool ok) { OnEndDownload(ok); });
}

void ItemSongUI::DropPreviewDownload() {
    GameEventManager::DownloadFinishEvent.RemoveListener(previewDownload_);
    previewDownload_ = 0;
}

// Runs for the end of any download while a preview is awaited. If the manager is still loading a
// song, the player is told so and no preview starts.
void ItemSongUI::OnEndDownload(const bool& isSuccess) {
    SetShown(goDownloading, false);
    const SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (downloads != nullptr && downloads->IsLoadingSong()) {
        songlist::Alert(StringDictionary::STRING_508());
        return;
    }
    if (isSuccess)
        PlayPreview();
    else
        songlist::Alert(StringDictionary::STRING_503());
}

void ItemSongUI::OnListenSong(const int32_t& id) {
    // Another song's preview has started, so this disk stops; one preview therefore spins one
    // entry's disk.
    if (info == nullptr || id != info->id) {
        rotateDisk = false;
        return;
    }
    rotateDisk = true;
    // The old timer must go first. Listening again after 5 seconds would otherwise let it stop the
    // disk 5 seconds early.
    StopCoroutine(diskRoutine_);
    diskRoutine_ = StartCoroutine(StopDiskAfter(GameSetting::TimeListenSong));
}

engine::Routine ItemSongUI::StopDiskAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    rotateDisk = false;
}

// ---- Unlock

void ItemSongUI::OnClickUnlockGold() {
    if (info == nullptr)
        return;
    // A bought song downloads and starts at once (UnlockSuccess), so the question says what it costs.
    const std::string message = StringDictionary::STRING_101() + GameExtend::ToMoney(info->GetPriceUnlock()) +
                                StringDictionary::STRING_102() + "\n" + GetHomeCaption(HomeCaption::BuyThenPlay);
    // The entry may be destroyed while the question is open, so the answer tests the handle first.
    // The unlock is attempted only after the player confirms, and a refusal brings an alert in
    // place of the download.
    songlist::Confirm(message, [handle = GetHandle(), this] {
        if (!handle.IsAlive())
            return;
        if (info->SetNCheckUnlock(true))
            UnlockSuccess();
        else
            songlist::Alert(StringDictionary::STRING_107());
    });
}

// Unlocks without showing a video itself; UnlockByVideo passes it to the ads manager as the
// reward's action.
void ItemSongUI::OnClickUnlockVideo() {
    if (info == nullptr)
        return;
    info->SetUnlock(true);
    UnlockSuccess();
}

void ItemSongUI::UnlockByVideo() {
    AdsManager* ads = AdsManager::GetInstance();
    if (info == nullptr || ads == nullptr)
        return;
    if (!ads->CheckVideoReward()) {
        songlist::Alert(StringDictionary::STRING_082());  // says why, and the next one loads
        return;
    }
    ads->ShowVideoRewardTo(this, [this] { OnClickUnlockVideo(); });
}

void ItemSongUI::UnlockSuccess() {
    // The event comes first because it runs InitUI on this entry, which hides the progress
    // display; raised after the download had started, it would make the entry look idle.
    GameEventManager::CollectNewSongEvent.Invoke(info->id);
    // An entry hidden by itself or by a parent is unlocked but does not start downloading.
    if (GetGameObject().IsActiveInHierarchy())
        OnClickDownload();
}

// ---- Hub

void ItemSongUI::OnUpdateAchievement(const int32_t& id, const int32_t& point, const int32_t& star) {
    if (info == nullptr || id != info->id)
        return;
    if (txtPoint != nullptr)
        txtPoint->text = GameExtend::ToMoney(point);
    SetStars(star);
}

void ItemSongUI::OnCollectNewSong(const int32_t& id) {
    if (info != nullptr && id == info->id)
        InitUI();
}

// A change of resources gives up the awaited preview, though the download itself is not stopped
// here.
void ItemSongUI::OnUpdateResource() {
    DropPreviewDownload();
}

// ---- Appearance

void ItemSongUI::FadeIn(float timeDuration, float timeDelay) {
    // The alpha drops to zero at once, so the graphic stays invisible through the delay and then
    // fades to full. The inner lambdas copy the pointer because the tween runs on after this call
    // has returned.
    auto fade = [&](engine::ui::Graphic* graphic) {
        if (graphic == nullptr)
            return;
        engine::Color color = graphic->color;
        color.a = 0.0f;
        graphic->color = color;
        engine::tween::Fade(
            *graphic, [graphic] { return graphic->color; },
            [graphic](engine::Color c) { graphic->color = c; }, 1.0f, timeDuration)
            .SetDelay(timeDelay)
            .SetEase(engine::Ease::InQuad);
    };
    for (engine::ui::Image* image : fadeImages) fade(image);
    for (engine::ui::Text* text : fadeTexts) fade(text);
}

void ItemSongUI::ZoomIn(float timeDuration, float timeDelay) {
    engine::Transform& transform = GetTransform();
    // Set before the delay, so the entry waits at 30% of its width and then widens to full; its
    // height does not change.
    transform.SetLocalScale({0.3f, 1.0f, 1.0f});
    engine::tween::ScaleX(transform, 1.0f, timeDuration).SetDelay(timeDelay);
}
