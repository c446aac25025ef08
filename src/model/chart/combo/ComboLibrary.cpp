/*
 * Stores wave patterns by length, picks one at random and plays it back wave by wave.
 * SetMyComboStack must succeed before GetWaveLane has anything to give; each call then moves the
 * cursor on until HaveNextWaveLane turns false.
 */
#include "chart/combo/ComboLibrary.h"

#include <string>

#include "engine/Log.h"

ComboLibrary::ComboLibrary(RandomSource& random) : random_(random), AllComboLine(size_t(maxStackCombo)) {}

void ComboLibrary::AddNewCombo(SongLevel _level, bool _isFast, const std::vector<Wave>& _newCombo,
                               int32_t _indexGift) {
    const auto n = static_cast<int32_t>(_newCombo.size());
    if (n - 1 >= maxStackCombo) {
        engine::Log::Error("Does not have combo by " + std::to_string(n - 1) + " stack.");
        return;
    }
    // An empty pattern passes the check above, as n - 1 is -1, and would become a huge index
    // below.
    if (n == 0) {
        engine::Log::Error("A combo pattern needs at least one wave.");
        return;
    }
    auto& pack = AllComboLine[size_t(n - 1)].comboPack.combos;
    if (_level == SongLevel::All) {
        // Selection compares levels exactly, so a pattern for All is filed as one copy per level
        // listed here.
        for (SongLevel each : {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard}) {
            pack.push_back(Combo{_isFast, _indexGift, each, _newCombo});
        }
    } else {
        pack.push_back(Combo{_isFast, _indexGift, _level, _newCombo});
    }
}

bool ComboLibrary::SetMyComboStack(SongLevel level, int32_t _comboStack, StatusCombo statusCombo,
                                   bool isGift) {
    // Cleared first, so a failed call leaves no pattern to play rather than the previous one.
    myCombo.reset();
    // The length is redrawn before the range check, so the check and the messages below refer to
    // the drawn length.
    if (statusCombo == StatusCombo::Slow) {
        _comboStack = random_.Range(1, _comboStack - 1);
    }
    if (_comboStack < 1 || _comboStack > maxStackCombo) {
        engine::Log::Error("No combo pattern can have length " + std::to_string(_comboStack) + ".");
        return false;
    }
    std::vector<const Combo*> candidates;
    for (const Combo& combo : GetPack(_comboStack).combos) {
        // isGift permits gift patterns but does not demand one: patterns without a gift wave stay
        // eligible either way.
        if (combo.level == level && (!combo.HasGiftWave() || isGift)) {
            candidates.push_back(&combo);
        }
    }
    if (candidates.empty()) {
        engine::Log::Error("No combo pattern of length " + std::to_string(_comboStack) + " at level " +
                           std::string(GetName(level)) + ".");
        return false;
    }
    const int32_t pick = random_.Range(0, static_cast<int32_t>(candidates.size()) - 1);
    // The pattern is copied, so filing more patterns later cannot disturb the one being played.
    myCombo = BOCombo{*candidates[size_t(pick)], 0};
    return true;
}

bool ComboLibrary::HaveNextWaveLane() const {
    return myCombo.has_value() && myCombo->idWave < myCombo->combo.GetLength();
}

std::vector<MiniNode> ComboLibrary::GetWaveLane(bool& isMulti) {
    isMulti = false;
    if (!HaveNextWaveLane()) {
        return {};
    }
    // Compared before the cursor advances: with indexGift 2, the third wave sets isMulti.
    isMulti = myCombo->combo.indexGift == myCombo->idWave;
    std::vector<MiniNode> nodes = ToMiniNodes(myCombo->combo.comboMatrix[size_t(myCombo->idWave)]);
    myCombo->idWave += 1;
    return nodes;
}

const ComboPack& ComboLibrary::GetPack(int32_t length) const {
    // A static empty pack lets an out-of-range length return a valid reference.
    static const ComboPack kEmpty;
    if (length < 1 || length > maxStackCombo) {
        return kEmpty;
    }
    return AllComboLine[size_t(length - 1)].comboPack;
}

// Nodes come out in ascending lane order: "......9.3" gives lane 6 with 9 and lane 8 with 3.
std::vector<MiniNode> ToMiniNodes(const Wave& wave) {
    std::vector<MiniNode> nodes;
    for (int32_t lane = 0; lane < kLaneCount; ++lane) {
        if (wave[size_t(lane)] != 0) {
            nodes.push_back(MiniNode{lane, wave[size_t(lane)]});
        }
    }
    return nodes;
}
