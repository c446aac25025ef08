/*
 * Decodes a whole song into one sample vector by draining a ClipReader. The two entry points
 * differ only in how they open the reader; ReadAll copies its format, then appends chunks until
 * Read returns 0. Any failure returns a null clip with a message, dropping whatever was already
 * decoded.
 */
#include "platform/audio/ClipLoader.h"

#include <memory>
#include <new>
#include <vector>

#include "platform/audio/ClipReader.h"

namespace platform {
namespace {

constexpr size_t kChunkFrames = 16384;

ClipLoadResult ReadAll(ClipReaderResult opened) {
    if (!opened.reader)
        return {nullptr, std::move(opened.error)};
    ClipReader& reader = *opened.reader;
    try {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = reader.GetName();
        clip->sampleRate = reader.GetSampleRate();
        clip->channels = reader.GetChannels();
        const size_t channels = static_cast<size_t>(clip->channels);
        std::vector<float>& samples = clip->samples;
        samples.reserve(static_cast<size_t>(reader.GetFrameCountHint()) * channels);
        // Chunks are appended, so a right hint means one allocation; a wrong one only means growth.
        std::vector<float> chunk(kChunkFrames * channels);
        while (const size_t frames = reader.Read(chunk)) {
            samples.insert(samples.end(), chunk.begin(),
                           chunk.begin() + static_cast<ptrdiff_t>(frames * channels));
        }
        // Read returns 0 both at the natural end and on failure, so only the error text tells them
        // apart.
        if (!reader.GetError().empty())
            return {nullptr, reader.GetError()};
        // Slack of up to an eighth is kept to avoid a reallocation: 800 samples may keep a
        // capacity of 900, but 901 is shrunk.
        if (samples.capacity() > samples.size() + samples.size() / 8)
            samples.shrink_to_fit();
        return {std::move(clip), {}};
    } catch (const std::bad_alloc&) {
        return {nullptr, "cannot read '" + reader.GetFileName() + "': not enough memory to decode it"};
    }
}

}  // namespace

ClipLoadResult LoadClip(const std::filesystem::path& file) {
    return ReadAll(ClipReader::Open(file));
}

ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name) {
    return ReadAll(ClipReader::OpenMemory(bytes, name));
}

}  // namespace platform
