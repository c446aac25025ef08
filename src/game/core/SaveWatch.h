#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Singleton.h"

// Tells the player what became of their saved progress, and saves again until it works: the
// stored settings' notice from start-up (a recovery, a disk that cannot be used), and a save that
// failed (a full disk), whose changes the store keeps in memory. It also backs the settings up after
// each settled play, at most once a minute, so restoring a backup after damage loses at most the
// last minute of play. Persistent; made with the home scene after the session, whose message dialog
// it speaks through.
class SaveWatch : public engine::Singleton<SaveWatch> {
public:
    static SaveWatch* GetInstance() { return instance; }

    // How often a failed save is tried again, on the steady clock: the disk's state is the
    // machine's, not the game's, so a headless run that hurries frames does not hurry this.
    static constexpr double kRetrySeconds = 5.0;
    // A play's end asks for a backup: the first at once, each later one once this long has passed
    // since the one before, on the steady clock.
    static constexpr double kBackupIntervalSeconds = 60.0;
    // Seconds on a steady clock; tests install their own.
    std::function<double()> steadySeconds;

    static std::string NotSavedMessage(const std::string& problem);
    static constexpr const char* kSavedAgainMessage = "Your progress is saved now.";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Tell(const std::string& message);
    void OnSongEnded();
    void BackUpIfDue(engine::PrefsStore& store);

    bool toldNotSaved_ = false;
    double nextRetry_ = 0.0;
    bool subscribed_ = false;
    bool backupWanted_ = false;
    std::optional<double> lastBackup_;  // on steadySeconds; unset until the first play's backup
};
