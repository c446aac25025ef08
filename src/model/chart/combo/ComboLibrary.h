#pragma once
#include <optional>
#include <vector>

#include "chart/RandomSource.h"
#include "chart/combo/Combo.h"

// The library of combo patterns and the pattern now being played, shared by every chart of a run.
// Pack n − 1 of AllComboLine holds the patterns of n waves. Main thread only.
class ComboLibrary {
public:
    static constexpr int32_t kMaxStackCombo = 10;

    // `random` chooses lengths and patterns; it must outlive the library.
    explicit ComboLibrary(RandomSource& random);

    // Files a pattern of n waves in pack n. Level All files three copies, at Easy, Normal and Hard.
    // A pattern with no wave or more than maxStackCombo waves is refused with a logged error.
    void AddNewCombo(SongLevel _level, bool _isFast, const std::vector<Wave>& _newCombo, int32_t _indexGift);

    // Chooses the pattern to play next, replacing any unfinished one. A Slow run asks for a shorter
    // pattern: a random length from 1 to _comboStack − 1 (1 when _comboStack is 1). Patterns with a gift
    // wave are candidates only when isGift is true. Returns false, with a logged error and no pattern
    // being played, when the length is out of range or no pattern matches.
    bool SetMyComboStack(SongLevel level, int32_t _comboStack, StatusCombo statusCombo, bool isGift);

    // True while a pattern is being played and has a wave left.
    bool HaveNextWaveLane() const;

    // The next wave of the current pattern, its nodes in ascending lane order, and advances the cursor.
    // isMulti: this is the pattern's gift wave. With no wave left: no nodes, isMulti false.
    std::vector<MiniNode> GetWaveLane(bool& isMulti);

    int32_t GetMaxStackCombo() const { return maxStackCombo; }

    // Packs by length: GetPack(n) holds the patterns of n waves (1 to maxStackCombo).
    const ComboPack& GetPack(int32_t length) const;
    const std::optional<BOCombo>& GetMyCombo() const { return myCombo; }

private:
    RandomSource& random_;
    int32_t maxStackCombo = kMaxStackCombo;
    std::vector<BOComboPack> AllComboLine;
    std::optional<BOCombo> myCombo;
};

// The nodes of one wave in ascending lane order, empty lanes skipped.
std::vector<MiniNode> ToMiniNodes(const Wave& wave);
