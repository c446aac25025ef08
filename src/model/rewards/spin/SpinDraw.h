#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "chart/RandomSource.h"
#include "library/catalogue/RewardEntries.h"

// The lucky spin's draw, apart from the panel: a real r on the scale 0..99 and the gift whose window
// holds it.
namespace spin {

// The draw scale's ends; both can be drawn.
inline constexpr float kDrawMin = 0.0f;
inline constexpr float kDrawMax = 99.0f;

// A real in [0, 99] in steps of 0.01 (so both ends are drawn), from `random`.
float DrawRate(RandomSource& random);

// The first gift (list order) whose window startRate <= r <= endRate holds `r`; nullopt when none
// does (the caller falls back to the first gift and logs it).
std::optional<size_t> FindGiftByRate(std::span<const GiftSpinInfo> gifts, float r);

// RandomIndexBox: the index of the gift `r` selects, or 0 with the error "Can't random item get first
// Item." logged when no window holds it.
size_t SelectGift(std::span<const GiftSpinInfo> gifts, float r);

}  // namespace spin
