/*
 * Checks the rules behind buying or earning lives and the countdown to the next one, using plain
 * values with no scene or running clock. The offer tests fix which answer wins when several
 * conditions hold. The countdown tests pass the current time in as data, so each case gives the
 * same result on any day.
 */
#include "engine/time/WallClock.h"
#include "play/lives/LifeCountdown.h"
#include "play/lives/LivesOffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const int64_t T1200 = engine::CalendarSeconds(2027, 1, 15, 12, 0, 0);  // seconds since 1970 UTC
constexpr int64_t kMinute = 60;

TEST(LivesOfferTest, CashAndVideoDecisions) {
    EXPECT_EQ(DecideCashOffer(true, 100000, 500), CashOffer::LivesFull);  // full wins over anything
    EXPECT_EQ(DecideCashOffer(false, 499, 500), CashOffer::NotEnoughCash);
    EXPECT_EQ(DecideCashOffer(false, 500, 500), CashOffer::Bought);  // exactly the price is enough
    // A negative balance cannot pay even a price of zero, since -20 is below 0.
    EXPECT_EQ(DecideCashOffer(false, -20, 0), CashOffer::NotEnoughCash);

    EXPECT_EQ(DecideVideoOffer(true, true), VideoOffer::LivesFull);
    EXPECT_EQ(DecideVideoOffer(false, true), VideoOffer::ShowVideo);
    EXPECT_EQ(DecideVideoOffer(false, false), VideoOffer::NoVideo);
}

TEST(LivesOfferTest, MessagesJoinTheCountToTheLifeText) {
    EXPECT_EQ(GetCashBoughtMessage(), "Buy Success + 5 Life !");
    EXPECT_EQ(GetVideoRewardMessage(), " + 2 Life !");
}

TEST(LifeCountdownTest, SecondsToTheNextLife) {
    struct Case {
        const char* name;
        int32_t live;
        int64_t start;
        int64_t now;
        bool counting;
        std::optional<int64_t> seconds;
        const char* text;
    };
    // A life takes 10 minutes, or 600 s, and the pool holds 5. After 4 min 28 s, 268 s have passed
    // and 332 remain, shown as 05 : 32. After 25 minutes two periods are complete, so 2 lives
    // count as 4 and 5 minutes of the third remain. With 4 lives, 11 minutes complete one period,
    // which makes 5, so there is nothing left to count.
    const Case cases[] = {
        {"just started", 3, T1200, T1200, true, 600, "10 : 00"},
        {"4 min 28 s run", 3, T1200, T1200 + 4 * kMinute + 28, true, 332, "05 : 32"},
        // Between checks a period may already be over: the display counts within the next one.
        {"25 min run, 2 lives", 2, T1200, T1200 + 25 * kMinute, true, 5 * kMinute, "05 : 00"},
        {"due lives fill the pool", 4, T1200, T1200 + 11 * kMinute, true, std::nullopt, ""},
        {"full", 5, T1200, T1200 + 3 * kMinute, true, std::nullopt, ""},
        {"above the maximum", 7, T1200, T1200, true, std::nullopt, ""},
        {"not counting yet: a stale start", 4, T1200 - 90 * kMinute, T1200, false, 600, "10 : 00"},
        {"clock set back", 1, T1200, T1200 - 5 * kMinute, true, 600, "10 : 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constants are the maximum of 5 lives and the period of 10 minutes.
        const LiveClock clock{c.live, 5, c.start, c.now, 10};
        const std::optional<int64_t> seconds = GetSecondsToNextLife(clock, c.counting);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(GetCountdownText(seconds), c.text);
    }
}

// The list has one entry per life of the maximum, filled from the left. Counts below zero or above
// the maximum are clamped, and the length itself stops at kMaxHearts, even for a maximum of 1000.
TEST(LifeCountdownTest, HeartsFollowTheLivesWithinTheMaximum) {
    using H = std::vector<bool>;
    EXPECT_EQ(GetHeartStates(3, 5), (H{true, true, true, false, false}));
    EXPECT_EQ(GetHeartStates(0, 5), H(5, false));
    EXPECT_EQ(GetHeartStates(-1, 5), H(5, false));  // a play started at 0 lives leaves −1
    EXPECT_EQ(GetHeartStates(9, 5), H(5, true));
    EXPECT_EQ(GetHeartStates(2, 0), H{});
    EXPECT_EQ(GetHeartStates(50, 1000).size(), static_cast<size_t>(kMaxHearts));
}

}  // namespace
