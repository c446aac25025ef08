/*
 * Works out the end of a song as plain values: step times, result screen, event name, bonus payout
 * and countdown numbers. The functions share no state, so each result depends on its arguments
 * alone.
 */
#include "play/end/EndRules.h"

#include <algorithm>
#include <limits>

namespace endgame {

EndSongPlan PlanEndSong(ModePlay mode, double rewardSeconds) {
    EndSongPlan plan;
    plan.rewardSeconds = std::max(0.0, rewardSeconds);
    // With 3 stars the item stays 4 seconds, so the result comes at 6; on the end panel the second
    // phase then falls at 5 and the banner at 9.5.
    plan.resultAt = plan.rewardSeconds + 2.0;
    if (mode == ModePlay::PvP) {
        plan.screen = ResultScreen::Pvp;
    } else if (mode == ModePlay::Champion) {
        plan.screen = ResultScreen::Champion;
    } else {
        plan.screen = ResultScreen::EndPanel;
        plan.fase2At = plan.resultAt - 1.0;
        plan.unlockBannerAt = plan.resultAt + 3.5;
    }
    return plan;
}

std::string GetFinishEventName(int32_t stars) {
    switch (stars) {
        case 3:
            return "SONG_FINISH_3_STAR";
        case 2:
            return "SONG_FINISH_2_STAR";
        case 1:
            return "SONG_FINISH_1_STAR";
        default:
            return "SONG_FINISH_FAIL";
    }
}

namespace {
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

BonusVideoPayout GetBonusVideoPayout(int32_t currBonus, int32_t rateBonus) {
    // Widened to 64 bits so the difference is taken before capping: a bonus of 50 at rate 3 shows
    // 150 and pays 100 more.
    const int64_t shown = int64_t{currBonus} * rateBonus;
    return {Clamp32(shown), Clamp32(shown - currBonus)};
}

std::vector<int32_t> GetDecisionCounts(int32_t time) {
    std::vector<int32_t> counts;
    for (int32_t i = 0; i < time; ++i) counts.push_back(time - i);
    counts.push_back(0);
    return counts;
}

std::vector<int32_t> GetReviveCounts(int32_t timeToRevive, int32_t time) {
    std::vector<int32_t> counts;
    if (time <= 0)
        return counts;
    counts.push_back(timeToRevive);
    // The k - 1 makes the first number show twice. Values stay at 0 or above only while time is at
    // most timeToRevive + 2.
    for (int32_t k = 1; k < time; ++k) counts.push_back(timeToRevive - (k - 1));
    return counts;
}

}  // namespace endgame
