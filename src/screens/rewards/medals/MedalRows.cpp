/*
 * Supplies the medal panel's fixed data: the order of the ranks, their row text and their colours.
 */
#include "rewards/medals/MedalRows.h"

#include "art/Palette.h"
#include "rewards/medals/MedalCaptions.h"

#include <array>

namespace {

// This order is the order of the rows. The array has static storage, so the span handed out below
// stays valid.
constexpr std::array kMedalRanks = {PlayerRank::Noob, PlayerRank::Advance, PlayerRank::Veteran,
                                    PlayerRank::Master, PlayerRank::Legend};

}  // namespace

std::span<const PlayerRank> GetMedalRanks() {
    return kMedalRanks;
}

std::string GetMedalRowText(PlayerRank rank) {
    // The enum's numeric value is itself the star threshold, so renumbering PlayerRank changes
    // this text.
    return GetRankName(rank) + " " + std::to_string(static_cast<int32_t>(rank));
}

engine::Color GetMedalColor(PlayerRank rank) {
    switch (rank) {
        case PlayerRank::Noob:
            return {0.42f, 0.80f, 0.66f};  // jade
        case PlayerRank::Advance:
            return {0.86f, 0.55f, 0.30f};  // bronze
        case PlayerRank::Veteran:
            return {0.80f, 0.85f, 0.93f};  // silver
        case PlayerRank::Master:
            return art::palette::kGold;
        case PlayerRank::Legend:
            return art::palette::kHot;
    }
    // Reached only by a value outside the five cases.
    return art::palette::kText;
}
