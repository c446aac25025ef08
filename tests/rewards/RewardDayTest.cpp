// The once-a-day rule of the daily reward and the free spins: whole local dates, the old
// day-of-month values, and a clock set back.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/daily/DailyCycle.h"
#include "rewards/days/RewardDay.h"

namespace {

using rewards_test::Date;

TEST(RewardDayTest, ANewDayBeginsOnlyAfterTheStoredDate) {
    const int32_t jan5 = reward_day::ToStoredDay(Date(2027, 1, 5));
    EXPECT_EQ(jan5, 20270105);
    struct Case {
        const char* what;
        int32_t stored;
        reward_day::LocalDate now;
        bool newDay;
    };
    const Case cases[] = {
        {"never collected", 0, Date(2027, 1, 5), true},
        {"same day", jan5, Date(2027, 1, 5), false},
        {"next day", jan5, Date(2027, 1, 6), true},
        {"same day of the next month", jan5, Date(2027, 2, 5), true},
        {"same date a year later", jan5, Date(2028, 1, 5), true},
        {"turn of the year", reward_day::ToStoredDay(Date(2026, 12, 31)), Date(2027, 1, 1), true},
        {"clock set back a day", jan5, Date(2027, 1, 4), false},
        {"clock set back a month", jan5, Date(2026, 12, 5), false},
        {"old day-of-month value, same day", 5, Date(2027, 1, 5), false},
        {"old day-of-month value, other day", 5, Date(2027, 1, 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reward_day::IsNewDay(c.stored, c.now), c.newDay);
    }
}

class DailyAvailabilityTest : public rewards_test::RewardsFixture {};

// The fault this replaces: only the day of the month was stored and compared, so the 5th of the next
// month read as already taken.
TEST_F(DailyAvailabilityTest, TakenOnTheFifthIsAvailableOnTheFifthOfTheNextMonth) {
    rewards_test::SetLocal(wall, 2027, 1, 5, 9);
    ASSERT_TRUE(daily::IsAvailableBonus());
    daily::MarkTakenToday();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::LAST_DAY_LOGIN), 20270105);
    EXPECT_FALSE(daily::IsAvailableBonus());
    rewards_test::SetLocal(wall, 2027, 1, 5, 23);
    EXPECT_FALSE(daily::IsAvailableBonus());
    rewards_test::SetLocal(wall, 2027, 2, 5, 9);
    EXPECT_TRUE(daily::IsAvailableBonus());
}

// The day is the player's local one: one in the morning of the 6th is a new day, though UTC still
// reads the 5th.
TEST_F(DailyAvailabilityTest, TheDayTurnsAtLocalMidnight) {
    rewards_test::SetLocal(wall, 2027, 1, 5, 20);
    daily::MarkTakenToday();
    rewards_test::SetLocal(wall, 2027, 1, 6, 1);
    EXPECT_TRUE(daily::IsAvailableBonus());
}

TEST_F(DailyAvailabilityTest, AClockSetBackGivesNothingUntilTheDatePassesTheStoredOne) {
    rewards_test::SetLocal(wall, 2027, 3, 10);
    daily::MarkTakenToday();
    rewards_test::SetLocal(wall, 2027, 3, 9);
    EXPECT_FALSE(daily::IsAvailableBonus());
    rewards_test::SetLocal(wall, 2027, 3, 11);
    EXPECT_TRUE(daily::IsAvailableBonus());
}

}  // namespace
