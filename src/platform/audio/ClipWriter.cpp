/*
 * Encodes a clip's float samples into a file through libsndfile, in a single write call. The first
 * failure, whether in opening, writing or closing, becomes the returned text.
 */
#include "platform/audio/ClipWriter.h"

#include <sndfile.h>

namespace platform {
namespace {

int SndfileFormat(ClipFormat format) {
    switch (format) {
        case ClipFormat::Wav16:
            return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        case ClipFormat::WavFloat:
            return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        case ClipFormat::Flac:
            return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
        case ClipFormat::OggVorbis:
            return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        case ClipFormat::Opus:
            return SF_FORMAT_OGG | SF_FORMAT_OPUS;
        case ClipFormat::Mp3:
            return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    // Reached only by a value outside the enum; 0 is no valid libsndfile format, so sf_open then
    // fails.
    return 0;
}

}  // namespace

std::string WriteClip(const engine::AudioClip& clip, const std::filesystem::path& file, ClipFormat format) {
    const std::string where = "cannot write '" + file.filename().string() + "': ";
    SF_INFO info{};
    info.samplerate = clip.sampleRate;
    info.channels = clip.channels;
    info.format = SndfileFormat(format);
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (out == nullptr)
        return where + sf_strerror(nullptr);
    const auto frames = static_cast<sf_count_t>(clip.frameCount());
    const sf_count_t written = sf_writef_float(out, clip.samples.data(), frames);
    // The reason is copied before sf_close, which frees the handle it is read from.
    const std::string error = written == frames ? std::string() : where + sf_strerror(out);
    // The close runs even after a failed write, but its own failure is reported only if no earlier
    // one was.
    if (sf_close(out) != 0 && error.empty())
        return where + "closing the file failed";
    return error;
}

}  // namespace platform
