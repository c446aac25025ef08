/*
 * Synthesises the calibration clicks in memory: a silent stereo buffer as long as
 * calibration::GetTrackSeconds gets one short decaying tone at each beat time.
 */
#include "core/screens/ClickTrack.h"

#include "core/Calibration.h"

#include <cmath>
#include <memory>

engine::AudioClipPtr MakeClickTrack(int sampleRate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "calibration clicks";
    clip->sampleRate = sampleRate;
    clip->channels = 2;
    const size_t frames = static_cast<size_t>(calibration::GetTrackSeconds() * sampleRate);
    clip->samples.assign(frames * 2, 0.0f);
    // A 2 kHz tone over 25 ms with a fast decay: sharp onset, easy to tap to on any speaker.
    const size_t clickFrames = static_cast<size_t>(0.025 * sampleRate);
    constexpr double kPi = 3.14159265358979323846;
    for (double beat : calibration::GetBeatSeconds()) {
        // Rounded to the nearest sample: at 44100 Hz a beat at 0.5 s starts on frame 22050.
        const size_t start = static_cast<size_t>(std::llround(beat * sampleRate));
        // The second bound cuts off a click that would run past the end of the buffer.
        for (size_t i = 0; i < clickFrames && start + i < frames; ++i) {
            const double t = double(i) / sampleRate;
            const float value = static_cast<float>(0.7 * std::sin(2.0 * kPi * 2000.0 * t) * std::exp(-t / 0.006));
            clip->samples[(start + i) * 2] = clip->samples[(start + i) * 2 + 1] = value;
        }
    }
    return clip;
}
