#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/WallClock.h"
#include "play/LiveRefill.h"

// The player's lives: a stored count of plays the player may start, at most maxLive, refilled by one
// every minutesDelta minutes of wall-clock time while below the maximum. The component lives on the
// game session's object for the whole run; its countdown lives in the stored settings (LIFE, and
// LIFE_START_TIME_COUNTER as decimal seconds since 1970 UTC), so lives earned while the game was
// closed are granted at the next start, across any turn of a month or year.
//
// The refill check runs only while the active scene is "Home", at most once per timeUpdate seconds of
// game time. The lives panels follow through CounterLifeEvent, ActiveCounterTimerEvent and
// CounterTimeEvent. The arithmetic is in LiveRefill.h. Main thread only.
class Health : public engine::Component {
public:
    static constexpr std::string_view SLASH = "/";

    // Scene settings; set them before the component starts.
    void SetMaxLive(int32_t value) { maxLive = value; }
    void SetMinutesDelta(int64_t value) { minutesDelta = value; }
    void SetTimeUpdate(float seconds) { timeUpdate = seconds; }
    int32_t GetMaxLive() const { return maxLive; }
    int64_t GetMinutesDelta() const { return minutesDelta; }

    // Where the time of day comes from (not owned; nullptr: the device's clock).
    void SetWallClock(const engine::WallClock* clock) { wallClock_ = clock; }

    // The stored lives (maxLive when absent). Writing stores and saves at once.
    int32_t GetLive() const;
    void SetLive(int32_t value);
    bool IsCounter() const { return isCounter; }

    // Adds lives, never above maxLive (no lower bound: callers check first), then updates the display.
    void AddLive(int32_t moreLive);
    // Spends the life a play costs, without a display update.
    void OnPlayGame();
    // CounterLifeEvent("lives/maximum"), then ActiveCounterTimerEvent(isCounter).
    void SendEventUpdateUI();

    void StartCalculateLive();
    void CalculateLive();
    // Stores `timeMoment` (seconds since 1970 UTC; 0: now) as the countdown start and saves.
    void SetStartTimeCounter(int64_t timeMoment);
    // The month clock value of earlier versions' stored start (LiveRefill.h).
    static int64_t GetTimeBySetting(int32_t day, int32_t hour, int32_t min, int32_t seconds);

    // The lives text, e.g. "3/5".
    std::string GetLivesText() const;
    // The lives and the countdown start as they stand, with the time now (for displays that show the
    // time to the next life between checks).
    LiveClock ReadLiveClock() const;

protected:
    void Start() override;
    void Update() override;

private:
    const engine::WallClock& GetWallClock() const;
    int64_t GetClockNow() const;  // seconds since 1970 UTC
    // The stored start; now when absent or unreadable.
    int64_t GetStartTimeCounter(int64_t now) const;
    // A start stored by an earlier version as a month clock value is rewritten once as UTC.
    void ConvertMonthClockStart();
    void ApplyRefill(const LiveRefill& step);
    void RefillCheck();

    int32_t maxLive = 5;
    int64_t minutesDelta = 10;
    bool isCounter = false;
    bool activeUpdate = false;
    float timeUpdate = 1.0f;      // seconds of game time between refill checks
    float lastTimeUpdate = 0.0f;  // game time of the last check
    const engine::WallClock* wallClock_ = nullptr;
};
