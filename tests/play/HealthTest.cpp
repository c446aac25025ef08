#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "play/Health.h"
#include "play/LiveRefill.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::CalendarSeconds;

// Times are seconds since 1970 UTC: noon on 15 January 2027, and the turns of a month and a year.
const int64_t T1200 = CalendarSeconds(2027, 1, 15, 12, 0, 0);
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
const int64_t kMonthEndStart = CalendarSeconds(2027, 1, 31, 23, 55, 0);
const int64_t kMonthStartNow = CalendarSeconds(2027, 2, 1, 0, 5, 0);
const int64_t kYearEndStart = CalendarSeconds(2026, 12, 31, 23, 55, 0);
const int64_t kYearStartNow = CalendarSeconds(2027, 1, 1, 0, 5, 0);

TEST(LiveRefillTest, MonthClockValueCountsSecondsWithinTheMonth) {
    EXPECT_EQ(GetTimeBySetting(1, 0, 0, 0), 86400);
    EXPECT_EQ(GetTimeBySetting(15, 12, 0, 0), 15 * 86400 + 12 * 3600);
    EXPECT_EQ(GetTimeBySetting(31, 23, 59, 59), 2764799);
}

// What earlier versions stored: a month clock value, read as the latest moment not after now with
// that day of the month and time of day, in local time.
TEST(LiveRefillTest, AMonthClockValueIsTheLatestMomentWithThatDayAndTime) {
    struct Case {
        const char* name;
        int64_t now;         // UTC
        int64_t localAhead;  // local time's lead over UTC
        int64_t clockValue;
        int64_t expected;  // UTC
    };
    const Case cases[] = {
        {"earlier this month", T1200, 0, GetTimeBySetting(15, 11, 35, 0), T1200 - 25 * kMinute},
        {"the same second", T1200, 0, GetTimeBySetting(15, 12, 0, 0), T1200},
        {"later in the day: last month", T1200, 0, GetTimeBySetting(15, 12, 0, 1),
         CalendarSeconds(2026, 12, 15, 12, 0, 1)},
        {"across the turn of the month", kMonthStartNow, 0, GetTimeBySetting(31, 23, 55, 0), kMonthEndStart},
        {"across the turn of the year", kYearStartNow, 0, GetTimeBySetting(31, 23, 55, 0), kYearEndStart},
        {"the 31st seen from 1 March: January", CalendarSeconds(2027, 3, 1, 9, 0, 0), 0,
         GetTimeBySetting(31, 8, 0, 0), CalendarSeconds(2027, 1, 31, 8, 0, 0)},
        {"the 29th seen from 1 March 2028: a leap year", CalendarSeconds(2028, 3, 1, 9, 0, 0), 0,
         GetTimeBySetting(29, 8, 0, 0), CalendarSeconds(2028, 2, 29, 8, 0, 0)},
        // Local time two hours ahead: 13:00 local on the 15th is 11:00 UTC.
        {"local time ahead of UTC", T1200, 2 * kHour, GetTimeBySetting(15, 13, 0, 0), T1200 - kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ManualWallClock wall;
        wall.SetUtc(c.now);
        wall.SetLocalOffset(c.localAhead);
        EXPECT_EQ(FromMonthClockValue(c.clockValue, c.now, wall), c.expected);
        const std::optional<StoredLifeStart> parsed =
            ParseLifeStart(std::to_string(c.clockValue), c.now, wall);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->utc, c.expected);
        EXPECT_TRUE(parsed->fromMonthClock);
    }
}

TEST(LiveRefillTest, StoredStartIsUtcSecondsOrAnEarlierVersionsMonthClockValue) {
    engine::ManualWallClock wall;
    wall.SetUtc(T1200);
    const std::optional<StoredLifeStart> utc = ParseLifeStart(std::to_string(T1200 - kHour), T1200, wall);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, T1200 - kHour);
    EXPECT_FALSE(utc->fromMonthClock);
    // A start after now is kept as it is: the clock was set back since.
    EXPECT_EQ(ParseLifeStart(std::to_string(T1200 + kHour), T1200, wall)->utc, T1200 + kHour);
    for (const char* bad : {"", "abc", "86400x", " 86400", "-86400", "12", "86399", "99999999999999999999"})
        EXPECT_EQ(ParseLifeStart(bad, T1200, wall), std::nullopt) << bad;
}

TEST(LiveRefillTest, AddLivesCapsAtTheMaximumOnly) {
    EXPECT_EQ(AddLivesCapped(4, 3, 5), 5);
    EXPECT_EQ(AddLivesCapped(2, 2, 5), 4);
    EXPECT_EQ(AddLivesCapped(0, -1, 5), -1);
    EXPECT_EQ(AddLivesCapped(-2147483647, -5, 5), -2147483647 - 1);  // saturates, never wraps
}

// One row for both refill functions: the input, then the expected result. An empty secondsToNext
// means no time to the next life is returned.
struct RefillCase {
    const char* name;
    int32_t live;
    int64_t start;
    int64_t now;
    int32_t livesDue;
    int32_t liveAfter;
    std::optional<int64_t> storedStart;  // nullopt: the start is left as it was
    std::optional<int64_t> secondsToNext;
};

// The start is compared only when storeStart is set; otherwise the row must expect nullopt, so a
// needless write fails too.
void ExpectRefill(const LiveRefill& r, const RefillCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.livesDue, c.livesDue);
    EXPECT_EQ(r.live, c.liveAfter);
    EXPECT_EQ(r.storeStart ? std::optional<int64_t>(r.start) : std::nullopt, c.storedStart);
    EXPECT_EQ(r.secondsToNext, c.secondsToNext);
}

TEST(LiveRefillTest, CatchUpAtStart) {
    const std::vector<RefillCase> cases = {
        // Two periods due; the five minutes already run are kept.
        {"2 lives, 25 min ago", 2, T1200, T1200 + 25 * kMinute, 2, 4, T1200 + 20 * kMinute, {}},
        {"4 lives, 25 min ago: full, restart",
         4,
         T1200,
         T1200 + 25 * kMinute,
         2,
         5,
         T1200 + 25 * kMinute,
         {}},
        {"0 lives, 2 h ago", 0, T1200, T1200 + 120 * kMinute, 12, 5, T1200 + 120 * kMinute, {}},
        {"full, nothing due: restart", 5, T1200, T1200 + 3 * kMinute, 0, 5, T1200 + 3 * kMinute, {}},
        {"part of a period", 3, T1200, T1200 + 9 * kMinute + 59, 0, 3, {}, {}},
        {"no time passed", 3, T1200, T1200, 0, 3, T1200, {}},
        {"clock set back", 3, T1200, T1200 - 60 * kMinute, 0, 3, T1200 - 60 * kMinute, {}},
        {"turn of the year", 3, kYearEndStart, kYearStartNow, 1, 4, kYearEndStart + 10 * kMinute, {}},
    };
    for (const RefillCase& c : cases) ExpectRefill(CatchUpLives({c.live, 5, c.start, c.now, 10}), c);
}

TEST(LiveRefillTest, CountdownStep) {
    const std::vector<RefillCase> cases = {
        {"4 min in", 3, T1200, T1200 + 4 * kMinute, 0, 3, {}, 6 * kMinute},
        {"one period", 3, T1200, T1200 + 10 * kMinute, 1, 4, T1200 + 10 * kMinute, 10 * kMinute},
        {"two and a half periods", 2, T1200, T1200 + 25 * kMinute, 2, 4, T1200 + 20 * kMinute, 5 * kMinute},
        // Full: the start stays, the next check ends the countdown.
        {"fills up", 4, T1200, T1200 + 25 * kMinute, 2, 5, {}, 5 * kMinute},
        {"clock set back", 3, T1200, T1200 - 1, 0, 3, T1200 - 1, {}},
        {"turn of the month", 3, kMonthEndStart, kMonthStartNow, 1, 4, kMonthEndStart + 10 * kMinute,
         10 * kMinute},
    };
    for (const RefillCase& c : cases) ExpectRefill(CountDownLives({c.live, 5, c.start, c.now, 10}), c);
}

// The component on a session object in the home scene, with a wall clock the test sets.
class HealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
        auto& scenes = engine.GetSceneManager();
        scenes.RegisterScene("Home", [](engine::Scene&) {});
        scenes.RegisterScene("InGame", [](engine::Scene&) {});
        scenes.LoadSceneNow("Home");
        GameEventManager::CounterLifeEvent.AddListener(&listener,
                                                       [this](const std::string& s) { lives.push_back(s); });
        GameEventManager::ActiveCounterTimerEvent.AddListener(&listener,
                                                              [this](bool on) { counting.push_back(on); });
        GameEventManager::CounterTimeEvent.AddListener(&listener,
                                                       [this](const std::string& s) { times.push_back(s); });
    }
    // The events and the preferences are reached statically and outlast the fixture; a listener
    // left behind would call through a dead this, and the store pointer would dangle once the
    // member is destroyed.
    void TearDown() override {
        GameEventManager::CounterLifeEvent.RemoveListenersOf(&listener);
        GameEventManager::ActiveCounterTimerEvent.RemoveListenersOf(&listener);
        GameEventManager::CounterTimeEvent.RemoveListenersOf(&listener);
        engine::PlayerPrefs::SetStore(previous);
    }

    // Creates the component and lets it start.
    Health* StartHealth() {
        engine::GameObject* session = engine::GameObject::Create("GameManager");
        engine::DontDestroyOnLoad(session);
        Health* health = session->AddComponent<Health>();
        health->SetWallClock(&wall);
        Step(1);
        return health;
    }
    void Store(int32_t live, std::optional<int64_t> start) {
        store->SetInt(PrefsKey::LIFE, live);
        if (start)
            store->SetString(PrefsKey::LIFE_START_TIME_COUNTER, std::to_string(*start));
    }
    void SetWall(int64_t utc) { wall.SetUtc(utc); }
    // Frames of a quarter second, an exact binary fraction, so game time lands on whole seconds.
    void Step(int frames) { engine.StepFrames(clock, frames, 0.25); }
    int64_t StoredStart() const { return std::stoll(store->GetString(PrefsKey::LIFE_START_TIME_COUNTER)); }
    void ClearHeard() {
        lives.clear();
        counting.clear();
        times.clear();
    }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::ManualWallClock wall;
    engine::Object listener;
    std::vector<std::string> lives;
    std::vector<bool> counting;
    std::vector<std::string> times;
};

// Closed from 12:00 to 12:25 with 2 lives: two are granted and the start moves to 12:20, so the
// next is due at 12:30 and the first check shows 05 : 00.
TEST_F(HealthTest, StartGrantsWhatWasEarnedWhileClosedAndCountsDownTheRest) {
    Store(2, T1200);
    SetWall(T1200 + 25 * kMinute);
    Health* health = StartHealth();
    EXPECT_EQ(health->GetLive(), 4);
    EXPECT_EQ(StoredStart(), T1200 + 20 * kMinute);
    EXPECT_EQ(lives.back(), "4/5");

    ClearHeard();
    Step(4);  // the first check, one second of game time in
    EXPECT_EQ(times, std::vector<std::string>{"05 : 00"});
    EXPECT_EQ(counting.back(), true);

    SetWall(T1200 + 30 * kMinute);  // the fifth life is due
    ClearHeard();
    Step(4);
    EXPECT_EQ(health->GetLive(), 5);
    EXPECT_EQ(lives.back(), "5/5");
    Step(4);  // full: the countdown stops and no time is shown
    EXPECT_EQ(counting.back(), false);
    EXPECT_FALSE(health->IsCounter());
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(HealthTest, FullPoolAtStartRestartsTheCountdownAndASpentLifeStartsANewOne) {
    Store(4, T1200);
    SetWall(T1200 + 25 * kMinute);
    Health* health = StartHealth();
    EXPECT_EQ(health->GetLive(), 5);
    EXPECT_EQ(StoredStart(), T1200 + 25 * kMinute);
    Step(4);
    EXPECT_FALSE(health->IsCounter());

    health->OnPlayGame();
    EXPECT_EQ(health->GetLive(), 4);
    // 15 minutes past the stored 12:25, so counting from there would grant a life at once.
    SetWall(T1200 + 40 * kMinute);
    Step(4);  // a countdown starts now, not from the old start
    EXPECT_TRUE(health->IsCounter());
    EXPECT_EQ(StoredStart(), T1200 + 40 * kMinute);
    EXPECT_EQ(health->GetLive(), 4);
    EXPECT_TRUE(times.empty());  // no time has run yet
    SetWall(T1200 + 41 * kMinute);
    Step(4);
    EXPECT_EQ(times, std::vector<std::string>{"09 : 00"});
}

TEST_F(HealthTest, ChecksOnlyAtHomeAndOncePerSecondOfGameTime) {
    Store(3, T1200);
    SetWall(T1200);
    Health* health = StartHealth();
    Step(3);  // up to one second
    SetWall(T1200 + kMinute);
    ClearHeard();
    Step(12);  // three more seconds: three checks
    EXPECT_EQ(times.size(), 3u);

    engine::Time::SetTimeScale(0.0f);  // paused: game time stands still
    Step(12);
    EXPECT_EQ(times.size(), 3u);
    engine::Time::SetTimeScale(1.0f);

    engine.GetSceneManager().LoadSceneNow("InGame");
    SetWall(T1200 + 10 * kMinute);
    ClearHeard();
    Step(12);
    EXPECT_TRUE(lives.empty());
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(health->GetLive(), 3);

    engine.GetSceneManager().LoadSceneNow("Home");  // the first check back home grants what is due
    Step(4);
    EXPECT_EQ(health->GetLive(), 4);
    EXPECT_EQ(times, std::vector<std::string>{"10 : 00"});
}

// A countdown runs on across the turn of a month or a year; a clock set back grants nothing and
// takes nothing, and the countdown starts again from the time it shows.
TEST_F(HealthTest, TheCountdownRunsAcrossMonthsAndYearsAndAClockSetBackOnlyRestartsIt) {
    struct Case {
        const char* name;
        int64_t start;
        int64_t later;
        int32_t livesLater;
        int64_t startLater;
    };
    const Case cases[] = {
        {"turn of the month", kMonthEndStart, kMonthStartNow, 4, kMonthStartNow},
        {"turn of the year", kYearEndStart, kYearStartNow, 4, kYearStartNow},
        {"device clock set back an hour", T1200, T1200 - kHour, 3, T1200 - kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        Store(3, std::nullopt);
        SetWall(c.start);
        Health* health = StartHealth();
        Step(4);  // the countdown runs from c.start
        ASSERT_EQ(StoredStart(), c.start);

        SetWall(c.later);
        Step(4);
        EXPECT_EQ(health->GetLive(), c.livesLater);
        EXPECT_EQ(StoredStart(), c.startLater);

        SetWall(c.later + 10 * kMinute);  // ten minutes on: one more life either way
        Step(4);
        EXPECT_EQ(health->GetLive(), c.livesLater + 1);
        engine::Destroy(&health->GetGameObject());
        Step(1);
    }
}

// Data of an earlier version: the start is a month clock value, read in local time and rewritten
// once as UTC, so a return on an earlier day of the month grants what the days away earned.
TEST_F(HealthTest, AStartStoredAsAMonthClockValueIsConvertedOnce) {
    struct Case {
        const char* name;
        int64_t nowLocal;  // the device's local time, as seconds since 1970
        int64_t clockValue;
        int32_t lives;
        int32_t livesAfter;
        int64_t storedAfterLocal;
    };
    const Case cases[] = {
        {"ten minutes across the turn of the month", kMonthStartNow, GetTimeBySetting(31, 23, 55, 0), 3, 4,
         kMonthEndStart + 10 * kMinute},
        {"back on the 2nd after the 28th: full", CalendarSeconds(2027, 2, 2, 9, 0, 0),
         GetTimeBySetting(28, 20, 0, 0), 0, 5, CalendarSeconds(2027, 2, 2, 9, 0, 0)},
        {"25 minutes earlier the same day", T1200, GetTimeBySetting(15, 11, 35, 0), 2, 4,
         T1200 - 5 * kMinute},
    };
    constexpr int64_t kAhead = kHour;  // the device's local time is an hour ahead of UTC
    wall.SetLocalOffset(kAhead);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        Store(c.lives, c.clockValue);
        SetWall(c.nowLocal - kAhead);
        Health* health = StartHealth();
        EXPECT_EQ(health->GetLive(), c.livesAfter);
        EXPECT_EQ(StoredStart(), c.storedAfterLocal - kAhead);
        engine::Destroy(&health->GetGameObject());
        Step(1);
    }
}

// With the maximum of 5, 4 + 3 shows 5, while 0 - 1 shows -1 because there is no floor. AddLive
// raises one lives text and one countdown state even when nothing changes.
TEST_F(HealthTest, AddLiveAndTheLivesText) {
    SetWall(T1200);
    Health* health = StartHealth();
    struct Case {
        int32_t live;
        int32_t more;
        const char* text;
    };
    for (const Case& c : {Case{4, 3, "5/5"}, Case{0, -1, "-1/5"}, Case{0, 0, "0/5"}, Case{2, 2, "4/5"}}) {
        health->SetLive(c.live);
        ClearHeard();
        health->AddLive(c.more);
        EXPECT_EQ(lives, std::vector<std::string>{c.text});
        ASSERT_EQ(counting.size(), 1u);  // the lives text, then whether a countdown runs
    }
    ClearHeard();
    // The last case left 4 lives. Spending one saves 3 but raises no lives text.
    health->OnPlayGame();
    EXPECT_EQ(health->GetLive(), 3);
    EXPECT_TRUE(lives.empty());
    EXPECT_EQ(store->GetInt(PrefsKey::LIFE), 3);
}

TEST_F(HealthTest, UnreadableStoredStartRestartsTheCountdown) {
    store->SetInt(PrefsKey::LIFE, 2);
    store->SetString(PrefsKey::LIFE_START_TIME_COUNTER, "not a time");
    SetWall(T1200);
    const int warnings = engine::Log::Count(engine::LogLevel::Warning);
    Health* health = StartHealth();
    EXPECT_GT(engine::Log::Count(engine::LogLevel::Warning), warnings);
    EXPECT_EQ(health->GetLive(), 2);
    EXPECT_EQ(StoredStart(), T1200);
}

}  // namespace
