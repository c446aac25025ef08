#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

// One raw contact as a platform reports it: the platform's own id (stable while it touches, any
// value; SDL touch ids, for instance) and where it is now, in screen pixels, origin bottom-left, y up.
struct RawTouch {
    // The id a mouse (its left button held) reports; it is mapped to finger 0 when that is free.
    static constexpr int64_t kMouseId = -1;

    int64_t id = 0;
    Vector2 position;
};

// Where the touch input gets its contacts: once a frame it asks for every contact touching now.
// A contact that was there last frame and is missing now has been lifted. The SDL window, the
// headless runner, tests and the autoplay command each provide one.
class FingerSource {
public:
    virtual ~FingerSource() = default;
    virtual void Poll(std::vector<RawTouch>& touching) = 0;
};

}  // namespace engine
