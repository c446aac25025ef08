#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace platform {

// A decoded clip, or the one-line reason there is none (the file's name, then what is wrong).
struct ClipLoadResult {
    engine::AudioClipPtr clip;
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

// How a file is decoded. Whatever the options, no clip takes more than maxDecodedBytes of samples:
// a file whose header says it would is refused before anything is allocated, and one whose audio
// runs past it (a header that lied) is refused when it does.
struct ClipLoadOptions {
    // 256 MB: a stereo song of 11 minutes at 48 kHz, or 12 at 44.1 kHz.
    static constexpr int64_t kMaxDecodedBytes = 256'000'000;
    // Songs are played at most at this rate and in stereo (what the game's audio device runs at).
    static constexpr int kPlayChannels = 2;
    static constexpr int kPlaySampleRate = 48000;

    int maxChannels = 0;    // more are mixed down while decoding; 0 keeps the file's
    int maxSampleRate = 0;  // a higher rate is lowered to this while decoding; 0 keeps the file's
    int64_t maxDecodedBytes = kMaxDecodedBytes;

    // For play: more than two channels become stereo and a rate above 48 kHz becomes 48 kHz, so a
    // song's memory follows its length, not its channels and rate. A stereo or mono song at 48 kHz
    // or less decodes exactly as it is.
    static ClipLoadOptions ForPlay() { return {.maxChannels = kPlayChannels, .maxSampleRate = kPlaySampleRate}; }
};

// Decodes a whole song file into memory (MP3, Ogg Vorbis, Opus, FLAC, WAV). The clip's name is the
// file name without its extension. Never throws; empty, truncated, unknown, absurd, over-long and
// over-large files come back as an error. Safe to call from any thread.
ClipLoadResult LoadClip(const std::filesystem::path& file, const ClipLoadOptions& options = {});

// The same from bytes in memory; `name` stands for the file name.
ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name,
                                  const ClipLoadOptions& options = {});

// What a quick look at a file found: it opens as audio, its first seconds decode, and the length its
// header gives fits the limits (20 minutes, and the decoded size a play load of `options` would reach).
struct ClipCheckResult {
    int sampleRate = 0;
    int channels = 0;
    double declaredSeconds = 0.0;  // 0 when the header gives no length
    std::string error;             // empty: the file looks playable

    explicit operator bool() const { return error.empty(); }
};

// Seconds of audio the check decodes: enough to tell audio from a file that only starts like it.
inline constexpr double kCheckSeconds = 5.0;

// Checks a picked file without decoding all of it: memory and time stay small whatever its length.
ClipCheckResult CheckClip(const std::filesystem::path& file, const ClipLoadOptions& options = ClipLoadOptions::ForPlay());

// The decoded size, in bytes, of `frames` frames of `channels` channels; the largest int64_t when
// that is past it (a hostile header may claim any length).
inline int64_t DecodedBytes(int64_t frames, int channels) {
    const int64_t perFrame = static_cast<int64_t>(channels) * static_cast<int64_t>(sizeof(float));
    if (frames <= 0 || perFrame <= 0)
        return 0;
    if (frames > std::numeric_limits<int64_t>::max() / perFrame)
        return std::numeric_limits<int64_t>::max();
    return frames * perFrame;
}

}  // namespace platform
