// Feeds arbitrary bytes to the clip loader as if they were a song file, then analyses what decoded.
// Any crash, sanitizer report, leak or allocation beyond libFuzzer's limit is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "chart/analysis/OnsetAnalyzer.h"
#include "platform/audio/ClipLoader.h"

namespace {
// Decoded audio beyond this is not analysed: the analyser's cost is linear and already covered.
constexpr size_t kMaxAnalysedSeconds = 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const platform::ClipLoadResult result = platform::LoadClipFromMemory(bytes, "fuzz.bin");
    if (!result) {
        if (result.error.empty())
            __builtin_trap();  // a failure must say why
        return 0;
    }
    const engine::AudioClip& clip = *result.clip;
    if (clip.samples.empty() || clip.channels < 1 || clip.sampleRate < 1)
        __builtin_trap();
    for (float v : clip.samples) {
        if (!(v >= -1.0f && v <= 1.0f))
            __builtin_trap();  // also catches NaN
    }
    analysis::OnsetAnalyzer analyzer(clip.sampleRate, clip.channels);
    const size_t limit = kMaxAnalysedSeconds * size_t(clip.sampleRate) * size_t(clip.channels);
    analyzer.Push(std::span<const float>(clip.samples).first(std::min(limit, clip.samples.size())));
    const analysis::OnsetAnalysis analysis = analyzer.Finish();
    for (const analysis::Onset& onset : analysis.onsets) {
        if (onset.frame < 0 || onset.frame >= analysis.totalFrames || onset.rank < 0 || onset.rank > 10) {
            __builtin_trap();
        }
    }
    return 0;
}
