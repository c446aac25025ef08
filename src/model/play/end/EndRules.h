#pragma once
#include "core/GameTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The timings and amounts of a song's end, revive and result, apart from the objects that show them.
// Times are seconds of game time after the song-ended signal.
namespace endgame {

enum class ResultScreen { EndPanel, Pvp, Champion };

struct EndSongPlan {
    // The reward alert goes out on the next frame; the reward item comes up after `rewardStart`.
    double rewardStart = 1.0;
    double rewardSeconds = 0.0;  // how long the reward item stays
    double resultAt = 0.0;       // the result screen shows
    ResultScreen screen = ResultScreen::EndPanel;
    std::optional<double> fase2At;         // the second end phase (end panel only): one second before
    std::optional<double> unlockBannerAt;  // the new-song banner (end panel only): 3.5 s after it
};

// The end of a play in `mode` whose reward item stays `rewardSeconds` (stars + 1, or 0 with none).
EndSongPlan PlanEndSong(ModePlay mode, double rewardSeconds);

// How long the reward item stays for a star rating: stars + 1, none without a star.
constexpr double GetRewardSeconds(int32_t stars) {
    return stars > 0 ? stars + 1.0 : 0.0;
}

// Result panel: star `i` (1-based) turns in after this many seconds; the "NoStar" sound of a
// failed song after kNoStarDelay.
constexpr double GetStarDelay(int32_t i) {
    return (i - 1) * 0.8 + 1.0;
}
inline constexpr double kNoStarDelay = 2.0;
inline constexpr double kStarTurnSeconds = 0.7;

// The analytics event of a result: "SONG_FINISH_3_STAR" .. "SONG_FINISH_1_STAR", "SONG_FINISH_FAIL".
std::string GetFinishEventName(int32_t stars);

// The bonus box: the slices on the reward item are paid at once; a watched video multiplies the
// shown bonus by `rateBonus` and pays the difference. Amounts are capped to the 32-bit range.
struct BonusVideoPayout {
    int32_t shown;  // the bonus now shown
    int32_t extra;  // gold added on top of what was paid at once
};
BonusVideoPayout GetBonusVideoPayout(int32_t currBonus, int32_t rateBonus);

// The revive panel's decision countdown as shown each second: time, time − 1, .. 1, then 0.
std::vector<int32_t> GetDecisionCounts(int32_t time);
// The revive countdown as shown at the start of each of its `time` seconds: timeToRevive, then
// timeToRevive − (k − 1) after k seconds. With 3 and 5: 3, 3, 2, 1, 0; the song resumes after `time`.
std::vector<int32_t> GetReviveCounts(int32_t timeToRevive, int32_t time);

}  // namespace endgame
