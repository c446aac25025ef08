/*
 * Keeps the player's stored lives and refills them as time passes. Start converts an old month
 * clock start, catches up on the time since the stored start and only then lets Update work. From
 * there Update goes through RefillCheck to CalculateLive. Both refill paths take a ReadLiveClock
 * snapshot, pass it to the LiveRefill functions and store the answer through ApplyRefill.
 */
#include "play/Health.h"

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "play/LiveRefill.h"
#include "text/GameExtend.h"

#include <limits>

using engine::PlayerPrefs;

int32_t Health::GetLive() const {
    return PlayerPrefs::GetInt(PrefsKey::LIFE, maxLive);
}

void Health::SetLive(int32_t value) {
    PlayerPrefs::SetInt(PrefsKey::LIFE, value);
    PlayerPrefs::Save();
}

void Health::AddLive(int32_t moreLive) {
    SetLive(AddLivesCapped(GetLive(), moreLive, maxLive));
    SendEventUpdateUI();
}

void Health::OnPlayGame() {
    const int32_t live = GetLive();
    // The guard only keeps the subtraction from overflowing at the lowest int32. A count of 0
    // still becomes -1, so the lives have to be checked before a play starts.
    if (live > std::numeric_limits<int32_t>::min())
        SetLive(live - 1);
}

std::string Health::GetLivesText() const {
    return std::to_string(GetLive()) + std::string(SLASH) + std::to_string(maxLive);
}

void Health::SendEventUpdateUI() {
    GameEventManager::CounterLifeEvent.Invoke(GetLivesText());
    GameEventManager::ActiveCounterTimerEvent.Invoke(isCounter);
}

int64_t Health::GetTimeBySetting(int32_t day, int32_t hour, int32_t min, int32_t seconds) {
    return ::GetTimeBySetting(day, hour, min, seconds);
}

const engine::WallClock& Health::GetWallClock() const {
    return wallClock_ ? *wallClock_ : engine::WallClock::System();
}

int64_t Health::GetClockNow() const {
    return GetWallClock().UtcNow();
}

void Health::SetStartTimeCounter(int64_t timeMoment) {
    if (timeMoment == 0)
        timeMoment = GetClockNow();
    PlayerPrefs::SetString(PrefsKey::LIFE_START_TIME_COUNTER, std::to_string(timeMoment));
    PlayerPrefs::Save();
}

int64_t Health::GetStartTimeCounter(int64_t now) const {
    if (!PlayerPrefs::HasKey(PrefsKey::LIFE_START_TIME_COUNTER))
        return now;
    const std::string text = PlayerPrefs::GetString(PrefsKey::LIFE_START_TIME_COUNTER);
    if (std::optional<StoredLifeStart> start = ParseLifeStart(text, now, GetWallClock()))
        return start->utc;
    // Only SetStartTimeCounter writes the key; anything else there is damage. Counting from now
    // restarts the countdown, the same as a clock that ran backwards.
    engine::Log::Warning("Health: unreadable life countdown start '" + text + "', restarting it");
    return now;
}

void Health::ConvertMonthClockStart() {
    const std::string text = PlayerPrefs::GetString(PrefsKey::LIFE_START_TIME_COUNTER);
    const std::optional<StoredLifeStart> start = ParseLifeStart(text, GetClockNow(), GetWallClock());
    // Only a start parsed from the month clock form is rewritten, so a UTC one costs no save here.
    if (start && start->fromMonthClock) {
        engine::Log::Info("Health: life countdown start converted to UTC " + std::to_string(start->utc));
        SetStartTimeCounter(start->utc);
    }
}

LiveClock Health::ReadLiveClock() const {
    // One reading of the clock serves as both the fallback start and the present time, so an
    // absent start gives exactly zero elapsed seconds.
    const int64_t now = GetClockNow();
    return {GetLive(), maxLive, GetStartTimeCounter(now), now, minutesDelta};
}

void Health::ApplyRefill(const LiveRefill& step) {
    if (step.livesDue > 0)
        AddLive(step.livesDue);
    if (step.storeStart)
        SetStartTimeCounter(step.start);
}

void Health::StartCalculateLive() {
    ApplyRefill(CatchUpLives(ReadLiveClock()));
    SendEventUpdateUI();
}

void Health::CalculateLive() {
    const LiveRefill step = CountDownLives(ReadLiveClock());
    ApplyRefill(step);
    if (step.secondsToNext) {
        GameEventManager::CounterTimeEvent.Invoke(GameExtend::ToMiniDateTime(*step.secondsToNext));
    }
    SendEventUpdateUI();
}

void Health::Start() {
    ConvertMonthClockStart();
    // Set even at full lives. If it were still false, the first RefillCheck below the maximum
    // would store a new start and lose the part of the wait already served.
    isCounter = true;
    StartCalculateLive();
    activeUpdate = true;
    SendEventUpdateUI();
}

void Health::Update() {
    if (!activeUpdate)
        return;
    if (engine::Engine::Current().GetSceneManager().GetActiveScene().GetName() != kHomeScene)
        return;
    const float now = static_cast<float>(engine::Time::GetTime());
    if (now - lastTimeUpdate < timeUpdate)
        return;
    RefillCheck();
}

void Health::RefillCheck() {
    lastTimeUpdate = static_cast<float>(engine::Time::GetTime());
    const int32_t live = GetLive();
    // Runs once on dropping below the maximum: 5 of 5 becomes 4, and the wait begins now. Spending
    // another life while isCounter is true leaves the start alone.
    if (live < maxLive && !isCounter) {
        isCounter = true;
        SetStartTimeCounter(0);
    } else if (live >= maxLive) {
        isCounter = false;
    }
    SendEventUpdateUI();
    // CalculateLive may add the last life. isCounter then stays true until the next check clears
    // it.
    if (isCounter)
        CalculateLive();
}
