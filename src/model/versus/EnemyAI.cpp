/*
 * Turns the player's record into a seeded opponent and then decides, node by node, which nodes
 * that opponent misses. The constructor draws the run length first and the run's start second,
 * because the start range depends on the length. IsMiss then counts its own calls and uses two
 * one-shot flags to place the opening and closing misses, leaving the other nodes outside the run
 * to MissByRate. Calls must come once per node in play order, since each one advances the plan.
 */
#include "versus/EnemyAI.h"

#include "engine/Log.h"
#include "versus/MatchRandom.h"
#include "versus/NameLibrary.h"

#include <algorithm>

using versus::RangeInt;
using versus::RangeReal;
using versus::RoundToEven;

EnemyAI::EnemyAI(bool isWin, const SongExperienceData& playerExp, RandomSource& random)
    : isWin(isWin), playerExp(playerExp), random_(&random) {
    // With a best combo of 100 a winning plan gets 110 to 119 and a losing one 71 to 85. A very
    // small combo can round both bounds to an empty range, which leaves the lower bound.
    const int32_t m = playerExp.countMaxCombo;
    if (isWin)
        breakCombo = m + RangeInt(random, RoundToEven(m * 0.1), RoundToEven(m * 0.2));
    else
        breakCombo = m - RangeInt(random, RoundToEven(m * 0.15), RoundToEven(m * 0.3));
    engine::Log::Info("Break Combo :" + std::to_string(breakCombo));
    engine::Log::Info(std::string("Are Enemy Win ?") + (isWin ? "True" : "False"));
    idStartCombo = GetStartComboIndex(breakCombo);
    Name = NameLibrary::BotName;
}

int32_t EnemyAI::GetStartComboIndex(int32_t combo) const {
    // For 200 nodes and a run of 110 the start lies in 4 to 88; a run too long for the song gives
    // 4.
    return RangeInt(*random_, 4, playerExp.totalNode - combo - 1);
}

int32_t EnemyAI::PerfectPercent() const {
    // A record without nodes has no Perfect rate.
    const float rate = playerExp.totalNode > 0
                           ? static_cast<float>(playerExp.countPerfect) / static_cast<float>(playerExp.totalNode)
                           : 0.0f;
    // A rate of 0.6 gives 60, which a winning plan scales to 66 to 78 and a losing one to 51 to
    // 60.
    const int32_t a = RoundToEven(rate * 100.0f);
    const float f = isWin ? RangeReal(*random_, 1.1f, 1.3f) : RangeReal(*random_, 0.85f, 1.0f);
    return std::min(RoundToEven(f * static_cast<float>(a)), kMaxPerfectPercent);
}

bool EnemyAI::IsMiss(int32_t currCombo) {
    ++currIDNode;
    if (currIDNode >= idStartCombo && !isMissStartCombo) {
        isMissStartCombo = true;
        return true;
    }
    // With a start of 10 and a breakCombo of 110, call 10 misses, calls 11 to 119 hit and call 120
    // is the closing miss.
    if (currIDNode < idStartCombo + breakCombo) {
        if (isMissStartCombo)
            return false;  // inside the long run
        return MissByRate(currCombo);
    }
    if (!isMissEndCombo) {
        isMissEndCombo = true;
        return true;
    }
    return MissByRate(currCombo);
}

bool EnemyAI::MissByRate(int32_t currCombo) {
    float p = 0.0f;
    if (isWin) {
        // A record whose best combo is 0 gives the highest rate a winning plan has.
        p = playerExp.countMaxCombo > 0
                ? std::min(static_cast<float>(playerExp.totalNode) / static_cast<float>(playerExp.countMaxCombo) *
                               0.5f,
                           1.0f)
                : 1.0f;
    } else {
        // Drawn afresh at each call, from -20 to -1, so with a breakCombo of 75 the cut falls
        // somewhere between combo 55 and 74.
        const int32_t d = RangeInt(*random_, -20, 0);
        if (currCombo >= breakCombo + d)
            return true;  // a losing opponent's combo is cut before it reaches its long run's length
        const float missRate = playerExp.totalNode > 0 ? static_cast<float>(playerExp.countMiss) /
                                                             static_cast<float>(playerExp.totalNode)
                                                       : 0.0f;
        // 12 misses in 200 nodes give 5.94 to about 7.7 percent; the floor of 1.5 keeps a flawless
        // record from producing a losing opponent that hardly misses.
        p = std::max(RangeReal(*random_, 1.0f, 1.3f) * (missRate * 99.0f), 1.5f);
    }
    return RangeReal(*random_, 0.0f, 99.0f) < p;
}
