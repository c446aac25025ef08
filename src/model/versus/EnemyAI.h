#pragma once
#include "chart/RandomSource.h"
#include "core/SongExperienceData.h"

#include <cstdint>
#include <string>

// The simulated opponent's plan for one song, shaped from a record of the player's own play: a
// winning plan has a longer unbroken run than the record's best combo and a higher Perfect rate, a
// losing one a shorter run, a lower Perfect rate and about the record's miss rate. The plan opens
// with ordinary play, misses once to open its long run of `breakCombo` nodes, misses once to close
// it, then plays on ordinarily. Every draw comes from the source given at construction.
class EnemyAI {
public:
    // Makes the plan; the name is NameLibrary::BotName at this moment. `random` must outlive the plan.
    EnemyAI(bool isWin, const SongExperienceData& playerExp, RandomSource& random);

    std::string Name;
    std::string Icon;  // left empty: the views keep their own picture
    bool isWin = false;
    int32_t breakCombo = 0;
    SongExperienceData playerExp;
    int32_t idStartCombo = 0;
    int32_t currIDNode = 0;
    bool isMissStartCombo = false;
    bool isMissEndCombo = false;

    // The chance in percent that the next hit is a Perfect: the record's Perfect rate times a factor
    // drawn afresh at every read (higher for a winning plan), never above kMaxPerfectPercent.
    int32_t PerfectPercent() const;
    // Plays one node: whether the opponent misses it, given its current combo.
    bool IsMiss(int32_t currCombo);
    // Draws the node count at which the long run begins.
    int32_t GetStartComboIndex(int32_t breakCombo) const;

    static constexpr int32_t kMaxPerfectPercent = 93;

private:
    bool MissByRate(int32_t currCombo);

    RandomSource* random_;
};
