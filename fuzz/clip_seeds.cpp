// Writes the clip loader fuzzer's seed corpus into the folder given: a short two-channel clip in every
// format the loader reads, so mutation starts from real headers.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "platform/audio/ClipWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_clip_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too and accepts a folder that already exists; a failure
    // throws, and nothing here catches it.
    std::filesystem::create_directories(folder);
    const struct {
        platform::ClipFormat format;
        const char* name;
        int rate;
    } seeds[] = {{platform::ClipFormat::Wav16, "seed.wav", 8000},
                 {platform::ClipFormat::WavFloat, "seed-float.wav", 8000},
                 {platform::ClipFormat::Flac, "seed.flac", 8000},
                 {platform::ClipFormat::OggVorbis, "seed.ogg", 8000},
                 {platform::ClipFormat::Opus, "seed.opus", 8000},
                 {platform::ClipFormat::Mp3, "seed.mp3", 8000}};
    for (const auto& seed : seeds) {
        engine::AudioClip clip;
        clip.sampleRate = seed.rate;
        clip.channels = 2;
        // A quarter of a second: at 8000 Hz that is 2000 frames, so 4000 interleaved samples.
        for (int i = 0; i < seed.rate / 4; ++i) {
            // A 440 Hz sine that starts from an amplitude of 0.4 and falls by a factor of e every
            // 0.05 s, which is 400 frames at 8000 Hz. By the last frame the envelope is about 0.4
            // * e^-5 = 0.003.
            const float v = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * 440 * i / seed.rate) *
                                               std::exp(-i / (0.05 * seed.rate)));
            clip.samples.push_back(v);
            // The second channel is the first one inverted, so the two differ wherever the tone is
            // not zero.
            clip.samples.push_back(-v);
        }
        // An empty string means success. The first failure ends the run with 1, and seeds written
        // before it stay in the folder.
        const std::string error = platform::WriteClip(clip, folder / seed.name, seed.format);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
