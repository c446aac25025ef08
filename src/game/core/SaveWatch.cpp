/*
 * Watches the stored settings from Update, once a frame. A pending notice is told first; then
 * unsaved changes lead to one warning and timed retries, while a store with nothing unsaved may be
 * backed up. The end of a play only raises a request, which BackUpIfDue serves on a later check.
 * Retries and backups are both timed by steadySeconds.
 */
#include "core/SaveWatch.h"

#include <chrono>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/screens/ScreenTexts.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

double MachineSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string SaveWatch::NotSavedMessage(const std::string& problem) {
    return "Your progress could not be saved (" + problem +
           "). It is kept while the game runs and saved as soon as there is space: free some disk space "
           "and keep the game open.";
}

void SaveWatch::Awake() {
    if (!ClaimInstance(true)) return;
    // A clock installed before Awake is kept.
    if (!steadySeconds) steadySeconds = MachineSeconds;
    // Heard after the session and the other components that store a play's results, which subscribed
    // first; the backup itself waits for the next frame anyway.
    GameEventManager::SongEndedEvent.AddListener(this, &SaveWatch::OnSongEnded);
    subscribed_ = true;
}

void SaveWatch::OnDestroy() {
    // A duplicate that failed to claim the instance never subscribed, so it has nothing to remove.
    if (subscribed_) GameEventManager::SongEndedEvent.RemoveListener(this, &SaveWatch::OnSongEnded);
}

void SaveWatch::OnSongEnded() {
    GameManager* session = GameManager::GetInstance();
    if (session && session->IsWatching()) return;  // a watched play stores nothing
    backupWanted_ = true;
}

void SaveWatch::BackUpIfDue(engine::PrefsStore& store) {
    const double now = steadySeconds();
    // The request stays raised while the interval runs. After a backup at 100 s, a play ending at
    // 130 s is backed up at the first check from 160 s on, and further plays before then share
    // that backup.
    if (!backupWanted_ || (lastBackup_ && now < *lastBackup_ + kBackupIntervalSeconds)) return;
    // Cleared and timed before the attempt, so a failed backup is not repeated every frame but
    // waits for another play.
    backupWanted_ = false;
    lastBackup_ = now;
    std::string error;
    if (store.TakeBackup(error))
        engine::Log::Info("Stored settings: backed up after a play");
    else
        engine::Log::Warning("Stored settings: no backup after the play: " + error);
}

void SaveWatch::Tell(const std::string& message) {
    // Logged first, so the message leaves a trace even with no session or dialog to show it.
    engine::Log::Warning("Told the player: " + message);
    GameManager* session = GameManager::GetInstance();
    if (session && session->showAlert) session->showAlert(GetScreenText(ScreenText::AlertTitle), message, "white", nullptr);
}

void SaveWatch::Update() {
    engine::PrefsStore* store = engine::PlayerPrefs::GetStore();
    if (!store) return;
    if (const std::string notice = store->GetPendingNotice(); !notice.empty()) {
        store->ClearPendingNotice();
        Tell(notice);
    }
    if (!store->HasUnsavedChanges()) {
        // Reached also when a save made elsewhere succeeded; the next failure is then told afresh.
        toldNotSaved_ = false;
        BackUpIfDue(*store);
        return;
    }
    const double now = steadySeconds();
    if (!toldNotSaved_) {
        toldNotSaved_ = true;
        // Trouble first seen at 10 s is told at once and retried at 15 s; if that fails, the next
        // try comes at 20 s, with no second warning.
        nextRetry_ = now + kRetrySeconds;
        Tell(NotSavedMessage(store->GetSaveProblem()));
        return;
    }
    if (now < nextRetry_) return;
    nextRetry_ = now + kRetrySeconds;
    if (store->Save()) {
        toldNotSaved_ = false;
        Tell(kSavedAgainMessage);
    }
}
