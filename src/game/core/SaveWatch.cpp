#include "core/SaveWatch.h"

#include <chrono>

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
    if (!steadySeconds) steadySeconds = MachineSeconds;
}

void SaveWatch::Tell(const std::string& message) {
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
        toldNotSaved_ = false;
        return;
    }
    const double now = steadySeconds();
    if (!toldNotSaved_) {
        toldNotSaved_ = true;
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
