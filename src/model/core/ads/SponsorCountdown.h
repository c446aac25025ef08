#pragma once

// The timing of one sponsor video: it runs for a fixed number of real seconds and is complete only
// when the player has stayed to the end; closing it earlier skips it.
class SponsorCountdown {
public:
    enum class Outcome { Completed, Skipped };

    void Start(float seconds);
    // Real (unscaled) seconds, so the card runs while the game is paused.
    void Tick(float seconds);

    bool IsRunning() const { return running_; }
    bool IsFinished() const { return running_ && left_ <= 0.0f; }
    float GetSecondsLeft() const { return left_ > 0.0f ? left_ : 0.0f; }
    // Whole seconds as the card shows them: 5 at the start, 1 in the last second, 0 when done.
    int GetShownSeconds() const;
    // 0 at the start, 1 at the end.
    float GetProgress() const;

    // Ends the countdown and tells how it ended.
    Outcome Close();

private:
    float length_ = 0.0f;
    float left_ = 0.0f;
    bool running_ = false;
};
