#pragma once
#include <cstdint>
#include <vector>

#include "chart/RandomSource.h"
#include "chart/combo/ComboLibrary.h"
#include "engine/scene/Singleton.h"

// The combo-pattern library of the whole run: created with the home scene, it survives every scene
// load, so the pattern being played carries over from one play to the next. The logic is ComboLibrary.
class ComboManager : public engine::Singleton<ComboManager> {
public:
    ComboManager();

    static ComboManager* GetInstance() { return instance; }

    void AddNewCombo(SongLevel _level, bool _isFast, const std::vector<Wave>& _newCombo, int32_t _indexGift) {
        library_.AddNewCombo(_level, _isFast, _newCombo, _indexGift);
    }
    bool SetMyComboStack(SongLevel level, int32_t _comboStack, StatusCombo statusCombo, bool isGift) {
        return library_.SetMyComboStack(level, _comboStack, statusCombo, isGift);
    }
    bool HaveNextWaveLane() const { return library_.HaveNextWaveLane(); }
    std::vector<MiniNode> GetWaveLane(bool& isMulti) { return library_.GetWaveLane(isMulti); }
    int32_t GetMaxStackCombo() const { return library_.GetMaxStackCombo(); }

    ComboLibrary& GetLibrary() { return library_; }
    // The run's random numbers for pattern choices (the chart generator draws its lengths here too).
    RandomSource& GetRandom() { return random_; }
    // Restarts the random sequence: the same seed gives the same patterns (tests, tools).
    void SetSeed(uint64_t seed) { random_ = SeededRandom(seed); }

protected:
    void Awake() override;

private:
    SeededRandom random_;
    ComboLibrary library_{random_};
};
