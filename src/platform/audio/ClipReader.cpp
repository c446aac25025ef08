#include "platform/audio/ClipReader.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// The frame-count hint never exceeds what 8 decoded samples per byte of file would give (32 bytes of
// memory per byte of file): more than any lossy song at a usual bit rate needs, and little enough that
// a header that lies costs nothing.
constexpr int64_t kMaxHintSamplesPerFileByte = 8;

// libsndfile's internal code for "File does not exist or is not a regular file", which is what it
// reports when a file named .mp3 is no MPEG stream; the file was checked to exist, so it means the
// contents are not a format it knows.
constexpr int kNotARegularFileError = 7;

// Bytes the caller owns, read through libsndfile's virtual I/O.
struct MemoryCursor {
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryCursor*>(user)->bytes.size());
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* cursor = static_cast<MemoryCursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = cursor->position;
    if (whence == SEEK_END)
        base = size;
    // Like a file: a seek before the start fails (-1), one past the end succeeds and reads nothing.
    if ((offset > 0 && base > std::numeric_limits<sf_count_t>::max() - offset) || base + offset < 0)
        return -1;
    cursor->position = base + offset;
    return cursor->position;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* cursor = static_cast<MemoryCursor*>(user);
    const auto size = static_cast<sf_count_t>(cursor->bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, std::max<sf_count_t>(0, size - cursor->position));
    if (n > 0)
        std::memcpy(out, cursor->bytes.data() + cursor->position, static_cast<size_t>(n));
    cursor->position += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryCursor*>(user)->position;
}

std::string Describe(const std::string& displayName, std::string_view reason) {
    return "cannot read '" + displayName + "': " + std::string(reason);
}

// libsndfile reads a chunked file whose data chunk claims more bytes than the file holds by quietly
// shortening it; its header log is the one place that tells, as "data : 4294967280 (should be 88200)"
// for WAV or a bare "data : 1099511627776" for W64 (SSND for AIFF).
bool HeaderClaimsMoreThanFileHolds(SNDFILE* file, int64_t fileBytes) {
    std::vector<char> log(16384, '\0');
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size() - 1));
    std::string_view text(log.data());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with("data") && !line.starts_with("SSND"))
            continue;
        if (line.find("(should be") != std::string_view::npos)
            return true;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string number(line.substr(colon + 1));
        char* parsed = nullptr;
        const unsigned long long declared = std::strtoull(number.c_str(), &parsed, 10);
        if (parsed != number.c_str() && declared > static_cast<unsigned long long>(fileBytes))
            return true;
    }
    return false;
}

std::string FormatSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

}  // namespace

struct ClipReader::Source {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    MemoryCursor memory;
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    bool exactLength = false;      // the header's frame count is a fact, not an estimate
    bool limitIsDuration = false;  // which limit frameLimit_ stands for, for the message
    bool ended = false;

    ~Source() {
        if (file != nullptr)
            sf_close(file);
    }
};

ClipReader::~ClipReader() = default;

ClipReaderResult ClipReader::Open(const std::filesystem::path& file) {
    const std::string displayName = file.filename().string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status))
        return {nullptr, Describe(displayName, "no such file")};
    if (!std::filesystem::is_regular_file(status))
        return {nullptr, Describe(displayName, "not a regular file")};
    const auto fileBytes = std::filesystem::file_size(file, ec);
    if (ec)
        return {nullptr, Describe(displayName, ec.message())};
    if (fileBytes == 0)
        return {nullptr, Describe(displayName, "the file is empty")};

    auto reader = std::unique_ptr<ClipReader>(new ClipReader());
    reader->name_ = file.stem().string();
    reader->displayName_ = displayName;
    reader->source_ = std::make_unique<Source>();
    reader->source_->file = sf_open(file.c_str(), SFM_READ, &reader->source_->info);
    return Finish(std::move(reader), static_cast<int64_t>(fileBytes));
}

ClipReaderResult ClipReader::OpenMemory(std::span<const std::byte> bytes, std::string name) {
    if (bytes.empty())
        return {nullptr, Describe(name, "the file is empty")};
    auto reader = std::unique_ptr<ClipReader>(new ClipReader());
    reader->name_ = std::filesystem::path(name).stem().string();
    reader->displayName_ = std::move(name);
    reader->source_ = std::make_unique<Source>();
    Source& source = *reader->source_;
    source.memory.bytes = bytes;
    source.file = sf_open_virtual(&source.io, SFM_READ, &source.info, &source.memory);
    return Finish(std::move(reader), static_cast<int64_t>(bytes.size()));
}

ClipReaderResult ClipReader::Finish(std::unique_ptr<ClipReader> reader, int64_t fileBytes) {
    Source& source = *reader->source_;
    const std::string& displayName = reader->displayName_;
    if (source.file == nullptr) {
        const int code = sf_error(nullptr);
        if (code == SF_ERR_UNRECOGNISED_FORMAT || code == kNotARegularFileError) {
            return {nullptr, Describe(displayName, "not an audio file in a known format")};
        }
        return {nullptr,
                Describe(displayName, std::string("the file is damaged (") + sf_strerror(nullptr) + ")")};
    }
    const SF_INFO& info = source.info;
    if (info.channels < 1 || info.channels > ClipLimits::kMaxChannels) {
        return {nullptr, Describe(displayName, "it has " + std::to_string(info.channels) +
                                                   " channels; 1 to 8 are supported")};
    }
    if (info.samplerate < ClipLimits::kMinSampleRate || info.samplerate > ClipLimits::kMaxSampleRate) {
        return {nullptr, Describe(displayName, "its sample rate of " + std::to_string(info.samplerate) +
                                                   " Hz is outside 8000 to 192000 Hz")};
    }
    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool compressed = major == SF_FORMAT_FLAC || major == SF_FORMAT_OGG || major == SF_FORMAT_MPEG ||
                            subtype == SF_FORMAT_MPEG_LAYER_III || subtype == SF_FORMAT_VORBIS ||
                            subtype == SF_FORMAT_OPUS;
    if (!compressed && HeaderClaimsMoreThanFileHolds(source.file, fileBytes)) {
        return {nullptr, Describe(displayName,
                                  "the file is truncated (its header declares more audio "
                                  "than the file holds)")};
    }
    source.exactLength = major == SF_FORMAT_FLAC && info.frames > 0;

    reader->sampleRate_ = info.samplerate;
    reader->channels_ = info.channels;
    const int64_t durationLimit = int64_t{ClipLimits::kMaxSeconds} * info.samplerate;
    const int64_t sizeLimit = fileBytes * ClipLimits::kMaxFramesPerFileByte;
    reader->frameLimit_ = std::min(durationLimit, sizeLimit);
    source.limitIsDuration = durationLimit <= sizeLimit;
    const int64_t reservable = fileBytes * kMaxHintSamplesPerFileByte / info.channels;
    reader->frameHint_ = std::clamp<int64_t>(info.frames, 0, std::min(reader->frameLimit_, reservable));
    // SF_COUNT_MAX is the library's "length unknown": no claim, like 0.
    reader->declaredFrames_ = info.frames == SF_COUNT_MAX ? 0 : std::max<int64_t>(info.frames, 0);
    if (source.exactLength && info.frames > reader->frameLimit_) {
        // A lossless header is exact, so an over-long claim is known now rather than 20 minutes in.
        return {nullptr,
                Describe(displayName, source.limitIsDuration
                                          ? "it is longer than the 20-minute limit"
                                          : "its header declares far more audio than the file can hold")};
    }
    return {std::move(reader), {}};
}

size_t ClipReader::Read(std::span<float> out) {
    Source& source = *source_;
    const size_t channels = static_cast<size_t>(channels_);
    if (source.ended || out.size() < channels)
        return 0;

    const int64_t room = frameLimit_ - framesRead_;
    if (room <= 0) {
        // The limit is reached; one more frame means the file runs past it.
        float probe[ClipLimits::kMaxChannels];
        if (sf_readf_float(source.file, probe, 1) > 0) {
            error_ =
                Describe(displayName_, source.limitIsDuration
                                           ? "it is longer than the 20-minute limit"
                                           : "it decodes to far more audio than a file of its size can hold");
        }
        source.ended = true;
        return 0;
    }
    const auto want =
        static_cast<sf_count_t>(std::min<int64_t>(static_cast<int64_t>(out.size() / channels), room));
    const sf_count_t got = sf_readf_float(source.file, out.data(), want);
    if (got <= 0) {
        source.ended = true;
        if (sf_error(source.file) != SF_ERR_NO_ERROR) {
            error_ =
                Describe(displayName_, std::string("decoding failed (") + sf_strerror(source.file) + ")");
        } else if (framesRead_ == 0) {
            error_ = Describe(displayName_, "it holds no audio");
        } else if (source.exactLength && framesRead_ < source.info.frames) {
            error_ = Describe(displayName_,
                              "the file is truncated (" + FormatSeconds(double(framesRead_) / sampleRate_) +
                                  " of the " + FormatSeconds(double(source.info.frames) / sampleRate_) +
                                  " its header declares)");
        }
        return 0;
    }
    const size_t values = static_cast<size_t>(got) * channels;
    for (size_t i = 0; i < values; ++i) {
        const float v = out[i];
        out[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    framesRead_ += got;
    return static_cast<size_t>(got);
}

}  // namespace platform
