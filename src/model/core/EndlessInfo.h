#pragma once
#include <cstdint>

// The miss budget of an endless play: the play ends when the third miss is counted.
struct EndlessInfo {
    explicit EndlessInfo(int32_t mode) : Mode(mode) {}

    int32_t totalMiss = 3;  // misses left
    int32_t numSong = 1;
    int32_t Mode = 0;       // the chart difficulty the run was made with

    // Counts one miss; raises EndlessGameOverEvent once the budget is spent.
    void OnMiss();
};
