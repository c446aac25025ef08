/*
 * Decodes a song into one in-memory clip, or probes a file without keeping its samples. Both load
 * functions open a ClipReader and hand it to ReadAll, which pulls chunks from the reader, pushes
 * them through a ClipConverter and appends the result to the clip. The size cap is tested on the
 * converted size, first from the header's length and then on the samples as they grow. CheckClip
 * applies the same header test but decodes only the opening seconds.
 */
#include "platform/audio/ClipLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "platform/audio/ClipConverter.h"
#include "platform/audio/ClipReader.h"

namespace platform {
namespace {

constexpr size_t kChunkFrames = 16384;

// Rounds up so that a size just over the cap does not read as equal to it: 256,000,001 bytes show
// as 257 MB against a cap of 256 MB.
std::string Megabytes(int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f MB", std::ceil(static_cast<double>(bytes) / 1e6));
    return text;
}

std::string TooLarge(const ClipReader& reader, int64_t bytes, int64_t cap) {
    return "cannot read '" + reader.GetFileName() + "': it would take " + Megabytes(bytes) +
           " of memory to play, more than the " + Megabytes(cap) + " a song may take";
}

// Takes the opened reader by value, so it lives until the clip is complete and its name is still
// at hand for messages, even in the catch block.
ClipLoadResult ReadAll(ClipReaderResult opened, const ClipLoadOptions& options) {
    if (!opened.reader)
        return {nullptr, std::move(opened.error)};
    ClipReader& reader = *opened.reader;
    ClipConverter converter(reader.GetChannels(), reader.GetSampleRate(), options.maxChannels,
                            options.maxSampleRate);
    const int channels = converter.GetChannels();
    // Refused before anything is allocated when the header says so; a header that understates the
    // length is caught as the samples grow past the cap.
    const int64_t declaredBytes = DecodedBytes(converter.GetOutputFrames(reader.GetDeclaredFrameCount()), channels);
    if (declaredBytes > options.maxDecodedBytes)
        return {nullptr, TooLarge(reader, declaredBytes, options.maxDecodedBytes)};
    // The cap as a count of floats, to compare with samples.size(): 256,000,000 bytes make
    // 64,000,000 values.
    const auto maxValues = static_cast<size_t>(options.maxDecodedBytes / static_cast<int64_t>(sizeof(float)));
    try {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = reader.GetName();
        clip->sampleRate = converter.GetSampleRate();
        clip->channels = channels;
        std::vector<float>& samples = clip->samples;
        // Uses the hint rather than the declared length, because the hint is bounded by the file's
        // size and a false header cannot force a huge reservation.
        samples.reserve(static_cast<size_t>(converter.GetOutputFrames(reader.GetFrameCountHint())) *
                        static_cast<size_t>(channels));
        // Chunks are appended, so a right hint means one allocation; a wrong one only means growth.
        std::vector<float> chunk(kChunkFrames * static_cast<size_t>(reader.GetChannels()));
        while (const size_t frames = reader.Read(chunk)) {
            converter.Add(chunk, frames, samples);
            // Tested after each chunk, so the overshoot is at most one converted chunk.
            if (samples.size() > maxValues) {
                // The header may have claimed less than was already decoded, or nothing, so the
                // message reports the larger of the two.
                const int64_t frames = std::max(reader.GetDeclaredFrameCount(), reader.GetFramesRead());
                return {nullptr, TooLarge(reader, DecodedBytes(converter.GetOutputFrames(frames), channels),
                                          options.maxDecodedBytes)};
            }
        }
        // Read returns 0 both at the natural end and on failure, so only the error text tells them
        // apart; a partly decoded clip is dropped.
        if (!reader.GetError().empty())
            return {nullptr, reader.GetError()};
        converter.Finish(samples);
        // Spare room of up to an eighth is tolerated, which avoids a copy for a small gain: 800
        // values are trimmed only when the capacity is above 900.
        if (samples.capacity() > samples.size() + samples.size() / 8)
            samples.shrink_to_fit();
        return {std::move(clip), {}};
    } catch (const std::bad_alloc&) {
        return {nullptr, "cannot read '" + reader.GetFileName() + "': not enough memory to decode it"};
    }
}

}  // namespace

ClipLoadResult LoadClip(const std::filesystem::path& file, const ClipLoadOptions& options) {
    return ReadAll(ClipReader::Open(file), options);
}

ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name,
                                  const ClipLoadOptions& options) {
    return ReadAll(ClipReader::OpenMemory(bytes, name), options);
}

ClipCheckResult CheckClip(const std::filesystem::path& file, const ClipLoadOptions& options) {
    ClipReaderResult opened = ClipReader::Open(file);
    if (!opened.reader)
        return {.error = std::move(opened.error)};
    ClipReader& reader = *opened.reader;
    // These are the file's own values, not those after conversion, and they stay filled in when a
    // later test fails.
    ClipCheckResult result{.sampleRate = reader.GetSampleRate(), .channels = reader.GetChannels()};
    const int64_t declared = reader.GetDeclaredFrameCount();
    result.declaredSeconds = static_cast<double>(declared) / reader.GetSampleRate();
    // Exactly 20 minutes passes: at 48000 Hz the limit is 57,600,000 frames. A header without a
    // length counts as 0 and passes here and in the size test below.
    if (declared > int64_t{ClipLimits::kMaxSeconds} * reader.GetSampleRate()) {
        result.error = "cannot read '" + reader.GetFileName() + "': it is longer than the 20-minute limit";
        return result;
    }
    const ClipConverter converter(reader.GetChannels(), reader.GetSampleRate(), options.maxChannels,
                                  options.maxSampleRate);
    if (const int64_t bytes = DecodedBytes(converter.GetOutputFrames(declared), converter.GetChannels());
        bytes > options.maxDecodedBytes) {
        result.error = TooLarge(reader, bytes, options.maxDecodedBytes);
        return result;
    }
    const auto wanted = static_cast<int64_t>(kCheckSeconds * reader.GetSampleRate());
    std::vector<float> chunk(kChunkFrames * static_cast<size_t>(reader.GetChannels()));
    // The samples are discarded, since only the reader's frame count and error matter. Whole
    // chunks are requested, so at 48000 Hz the 240,000 wanted frames take 15 full reads, or
    // 245,760 frames. A shorter file ends the loop when Read returns 0.
    while (reader.GetFramesRead() < wanted && reader.Read(chunk) > 0) {
    }
    if (!reader.GetError().empty())
        result.error = reader.GetError();
    return result;
}

}  // namespace platform
