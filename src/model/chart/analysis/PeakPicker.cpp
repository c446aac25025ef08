/*
 * Finds peaks in a stream of detection values. Push stores each value in a ring and judges a frame
 * once its look-ahead has arrived; Finish judges the rest. Judge applies its tests in turn and
 * sends survivors to the sink.
 */
#include "chart/analysis/PeakPicker.h"

#include <algorithm>

namespace analysis {

PeakPicker::PeakPicker(const PeakPickerSettings& settings)
    : settings_(settings), lookAhead_(std::max({settings.postMax, settings.postAvg, 1})) {
    // At least one frame is kept on either side for the parabola. The default settings need 15 + 5
    // + 1 = 21 values.
    const int history = std::max({settings.preMax, settings.preAvg, 1});
    ring_.assign(static_cast<size_t>(history + lookAhead_ + 1), 0.0f);
}

float PeakPicker::At(int64_t frame) const {
    if (frame < 0 || frame >= pushed_)
        return 0.0f;
    return ring_[static_cast<size_t>(frame % static_cast<int64_t>(ring_.size()))];
}

void PeakPicker::Push(float value, const PeakSink& sink) {
    ring_[static_cast<size_t>(pushed_ % static_cast<int64_t>(ring_.size()))] = value;
    ++pushed_;
    while (judged_ + lookAhead_ < pushed_) Judge(judged_++, sink);
}

void PeakPicker::Finish(const PeakSink& sink) {
    while (judged_ < pushed_) Judge(judged_++, sink);
}

void PeakPicker::Judge(int64_t frame, const PeakSink& sink) {
    const float value = At(frame);
    if (value <= 0.0f)
        return;
    for (int64_t k = frame - settings_.preMax; k <= frame + settings_.postMax; ++k) {
        // Only a strictly larger value rules the frame out; of equal neighbours within the combine
        // gap, the first is kept.
        if (At(k) > value)
            return;
    }
    double sum = 0.0;
    for (int64_t k = frame - settings_.preAvg; k <= frame + settings_.postAvg; ++k) sum += At(k);
    // The mean includes the peak itself: 3.2 after 15 zeros gives 0.2.
    const float mean = static_cast<float>(sum / (settings_.preAvg + settings_.postAvg + 1));
    if (value < mean + settings_.threshold)
        return;
    if (frame - lastPeak_ <= settings_.combine)
        return;
    lastPeak_ = frame;

    // A parabola through the peak and its neighbours places the onset between detection frames.
    const double before = At(frame - 1);
    const double after = At(frame + 1);
    const double curvature = before - 2.0 * value + after;
    // Values 1, 3, 2 give curvature -3 and offset 0.17, towards the larger neighbour.
    double offset = curvature < 0.0 ? 0.5 * (before - after) / curvature : 0.0;
    offset = std::clamp(offset, -0.5, 0.5);
    sink(Peak{frame, offset, value, value - mean});
}

}  // namespace analysis
