#pragma once
#include <span>

#include "chart/analysis/Onset.h"

namespace analysis {

// An onset's rank is the highest k for which no stronger onset lies within kRankRadiusSeconds[k] of it
// (the locally strongest onset of a busy passage rules a wide span, a grace note a narrow one).
// Rank 4 asks for a sixteenth note's room at 120 BPM, rank 5 for about a beat's: play keeps onsets of
// rank 4 and up on its harder levels and of rank 5 and up on the easiest, so those two steps set how
// close nodes may come. Above, the spans grow to bars; rank 10 is the strongest within 8 s.
inline constexpr double kRankRadiusSeconds[] = {0.0, 0.03, 0.06, 0.09, 0.125, 0.45, 0.7, 1.0, 2.0, 4.0, 8.0};

// Sets every onset's strength and rank (see Onset.h) from its salience, how far its detection peak
// stood above the local mean. `onsets` is in time order; salience[i] belongs to onsets[i]. Of two
// equal saliences the earlier onset counts as the stronger, so every onset has a distinct place.
void AssignStrengthAndRank(std::span<Onset> onsets, std::span<const float> salience);

}  // namespace analysis
