#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace analysis {

// Windows of the adaptive peak picker, in detection frames (spectra) around the frame judged.
struct PeakPickerSettings {
    int preMax = 1;          // a peak is the largest value from preMax frames before...
    int postMax = 5;         // ...to postMax frames after it
    int preAvg = 15;         // and exceeds the mean from preAvg frames before...
    int postAvg = 0;         // ...to postAvg frames after it
    float threshold = 1.1f;  // ...by at least this much
    int combine = 3;         // a peak this few frames or fewer after the last one is the same onset
};

// One peak of the detection function.
struct Peak {
    int64_t frame = 0;    // detection frame
    double offset = 0.0;  // parabolic refinement, in frames, within [-0.5, 0.5]
    float value = 0.0f;   // detection value at the peak
    float excess = 0.0f;  // value minus the local mean: how far the peak stands out
};

// Streaming adaptive peak picking: a frame is an onset when it is the local maximum and stands above
// the local moving mean by the threshold. Decisions lag the input by postMax frames (and postAvg);
// memory is one window of values.
class PeakPicker {
public:
    using PeakSink = std::function<void(const Peak&)>;

    explicit PeakPicker(const PeakPickerSettings& settings);

    void Push(float value, const PeakSink& sink);
    // Ends the input: frames still waiting for their look-ahead are judged with silence after them.
    void Finish(const PeakSink& sink);

private:
    float At(int64_t frame) const;  // 0 outside what has been pushed
    void Judge(int64_t frame, const PeakSink& sink);

    PeakPickerSettings settings_;
    int lookAhead_;
    std::vector<float> ring_;
    int64_t pushed_ = 0;
    int64_t judged_ = 0;
    int64_t lastPeak_ = -1'000'000;
};

}  // namespace analysis
