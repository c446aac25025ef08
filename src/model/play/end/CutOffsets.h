#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// How early or late a play's judged cuts came, in milliseconds of heard sound (negative: early),
// measured from the heard position in samples, so offsets finer than an analysis frame show. The
// median is what a player's timing is summed up by: one wild cut does not move it.
class CutOffsets {
public:
    // A play with fewer cuts than this is too little to set the output's audio offset from.
    static constexpr int32_t kMinCutsToApply = 20;

    void Add(double offsetMs) { offsets_.push_back(offsetMs); }
    void Clear() { offsets_.clear(); }

    int32_t GetCount() const { return static_cast<int32_t>(offsets_.size()); }
    bool CanApply() const { return GetCount() >= kMinCutsToApply; }
    // The median (the mean of the middle two for an even count); none without cuts.
    std::optional<double> GetMedianMs() const;

private:
    std::vector<double> offsets_;
};

// The median of `values` (copied, reordered); none when empty.
std::optional<double> MedianOf(std::vector<double> values);
