#pragma once
#include "engine/input/FingerSource.h"

#include <vector>

namespace engine {

// Two finger sources seen as one: the contacts of `first`, then those of `second`, whose ids are
// moved out of the first's range so the two never share one. Either may be null (nothing touches).
// A watched play puts the scripted player's fingers first (so they hold the first finger numbers,
// the ones nodes watch) and the device's after them (for the pause button).
class MixedFingers final : public FingerSource {
public:
    void SetSources(FingerSource* first, FingerSource* second) {
        first_ = first;
        second_ = second;
    }
    FingerSource* GetFirst() const { return first_; }
    FingerSource* GetSecond() const { return second_; }

    void Poll(std::vector<RawTouch>& touching) override {
        touching.clear();
        if (first_)
            first_->Poll(touching);
        if (!second_)
            return;
        scratch_.clear();
        second_->Poll(scratch_);
        for (RawTouch touch : scratch_) {
            touch.id ^= kSecondIdBit;
            touching.push_back(touch);
        }
    }

    static constexpr int64_t kSecondIdBit = int64_t{1} << 62;

private:
    FingerSource* first_ = nullptr;
    FingerSource* second_ = nullptr;
    std::vector<RawTouch> scratch_;
};

}  // namespace engine
