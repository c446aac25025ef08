#pragma once
// What the play benchmarks (bench_play_frames, bench_engine_step) share: frame time figures, a run in
// a child process, and the crowded chart they both play.
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Frame times in milliseconds, printed as median, 99th percentile, maximum and the frames over a
// 60 Hz frame.
struct FrameSeries {
    std::vector<double> ms;

    void Print(const char* name) const {
        if (ms.empty()) {
            std::printf("  %-12s no frames\n", name);
            return;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))]; };
        const long over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 1000.0 / 60.0; });
        std::printf("  %-12s median %6.3f ms  p99 %6.3f ms  max %7.3f ms  over 16.7 ms: %ld of %zu\n", name,
                    at(0.5), at(0.99), sorted.back(), over, ms.size());
    }
};

// Runs `body` in a child process, as each play of the game is a process of its own, and says whether
// it succeeded.
template <typename Body>
bool InChild(Body body) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The crowded play: a node every `every` analysis frames for 150 s, over the audio a catalogue run
// downloaded into `dataFolder`. Nothing (no audio there yet) when the request cannot be made.
inline std::optional<app::AutoplayRequest> DenseRequest(const std::filesystem::path& dataFolder, int every) {
    std::filesystem::path audio;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(dataFolder / "GameMusic", error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file())
            audio = entry->path();
    if (audio.empty())
        return std::nullopt;
    const std::filesystem::path chart = dataFolder / "dense-chart.txt";
    {
        std::ofstream out(chart);
        out << "dense,midi-bench";
        for (int frame = 90; frame < 30 * 150; frame += every) out << "," << frame;
        out << "\n";
    }
    app::AutoplayRequest dense;
    dense.kind = app::AutoplayRequest::Kind::ChartAndAudio;
    dense.chart = chart;
    dense.audio = audio;
    return dense;
}

}  // namespace bench
