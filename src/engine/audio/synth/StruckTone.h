#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace engine::synth {

// A struck or plucked tone (bell, bar, string, coin): up to four sine partials, each dying away at
// its own rate after a short shared attack. Each partial is a rotating phasor with a per-sample
// decay factor, so a sample costs a few multiplies and no transcendental call. Call Next once per
// frame, in order, from the clip's first frame.
class StruckTone {
public:
    struct Partial {
        float ratio;  // frequency as a multiple of the tone's pitch
        float gain;
        float decay;  // seconds to fall to 37 %
    };
    static constexpr size_t kMaxPartials = 4;

    StruckTone() = default;
    // Sounds from `startSeconds` on; extra partials past four are ignored.
    StruckTone(float startSeconds, float hz, std::initializer_list<Partial> partials, float attackSeconds,
               float sampleRate)
        : startFrame_(static_cast<int64_t>(startSeconds * sampleRate + 0.5f)),
          attackFrames_(std::max<int64_t>(1, static_cast<int64_t>(attackSeconds * sampleRate))) {
        float longest = 0.0f;
        for (const Partial& p : partials) {
            if (count_ == kMaxPartials)
                break;
            const double step = 6.283185307179586 * double(hz) * double(p.ratio) / double(sampleRate);
            Ring& ring = rings_[count_++];
            ring.cos = static_cast<float>(std::cos(step));
            ring.sin = static_cast<float>(std::sin(step));
            ring.x = p.gain;  // phasor starts at angle 0: the sine output starts at 0
            ring.y = 0.0f;
            ring.factor = static_cast<float>(std::exp(-1.0 / (double(p.decay) * double(sampleRate))));
            longest = std::max(longest, p.decay);
        }
        // After 12 decay times the loudest partial is below -100 dB: stop computing it.
        endFrame_ = startFrame_ + attackFrames_ + static_cast<int64_t>(12.0f * longest * sampleRate);
    }

    float Next() {
        const int64_t local = frame_++ - startFrame_;
        if (local < 0 || frame_ > endFrame_)
            return 0.0f;
        float sum = 0.0f;
        for (size_t i = 0; i < count_; ++i) {
            Ring& r = rings_[i];
            sum += r.y;
            const float x = (r.x * r.cos - r.y * r.sin) * r.factor;
            r.y = (r.x * r.sin + r.y * r.cos) * r.factor;
            r.x = x;
        }
        if (local < attackFrames_) {
            const float ramp = static_cast<float>(local) / static_cast<float>(attackFrames_);
            return sum * ramp * ramp * (3.0f - 2.0f * ramp);  // smoothstep: no click at the onset
        }
        return sum;
    }

private:
    struct Ring {
        float x = 0.0f, y = 0.0f;
        float cos = 1.0f, sin = 0.0f;
        float factor = 1.0f;
    };
    std::array<Ring, kMaxPartials> rings_{};
    size_t count_ = 0;
    int64_t startFrame_ = 0;
    int64_t attackFrames_ = 1;
    int64_t endFrame_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine::synth
