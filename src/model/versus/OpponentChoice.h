#pragma once
#include "chart/RandomSource.h"
#include "core/SongExperienceData.h"

#include <cstdint>
#include <optional>
#include <span>

// Which opponent a match meets: a winning or a losing plan, and the record it is shaped from.
namespace versus {

struct OpponentChoice {
    bool isWin = false;
    SongExperienceData record;
};

// The weak opponent a player on a losing streak meets.
inline constexpr SongExperienceData kStreakLoseRecord{SongExperienceData::kAverageId, 2, 200, 60, 8, 60, 0, 0};
// The opponent of a player with no recorded play of the song or of its difficulty.
inline constexpr SongExperienceData kNoHistoryRecord{SongExperienceData::kAverageId, 2, 200, 50, 12, 50, 0, 0};
// The chance in percent that a plan from the player's record is a winning one.
inline constexpr int32_t kWinChancePercent = 45;

// Whether the recent results (1 won, 0 lost) put the player on a losing streak: the losses counted
// against a number drawn in [2, 4): always after three, with even chance after two, never after fewer.
bool IsStreakLose(std::span<const int32_t> resultsPvp, RandomSource& random);

// Chooses the opponent from the recent results, the player's best play of the song and, failing
// that, the average play of the song's difficulty.
OpponentChoice ChooseOpponent(std::span<const int32_t> resultsPvp, const std::optional<SongExperienceData>& songBest,
                              const std::optional<SongExperienceData>& levelAverage, RandomSource& random);

}  // namespace versus
