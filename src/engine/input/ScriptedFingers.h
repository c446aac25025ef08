#pragma once
#include "engine/input/FingerSource.h"

#include <vector>

namespace engine {

// A finger source driven by code: tests and the autoplay command put contacts down, move them and
// lift them between frames; each frame the touch input sees the contacts as they stand.
class ScriptedFingers final : public FingerSource {
public:
    // Puts contact `id` down at `position`, or moves it there if it is down.
    void Press(int64_t id, Vector2 position);
    void MoveTo(int64_t id, Vector2 position) { Press(id, position); }
    void Release(int64_t id);
    void ReleaseAll() { touching_.clear(); }
    bool IsTouching(int64_t id) const;

    void Poll(std::vector<RawTouch>& touching) override;

private:
    std::vector<RawTouch> touching_;  // in going-down order
};

}  // namespace engine
