#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace platform {

// What a song file may decode to. Anything outside is refused with a message, so a lying or hostile
// header can neither crash the decoder's caller nor make it allocate without bound.
struct ClipLimits {
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinSampleRate = 8000;    // Hz
    static constexpr int kMaxSampleRate = 192000;  // Hz
    static constexpr int kMaxSeconds = 20 * 60;    // longest song accepted
    // No real codec packs more than this many frames into one byte of file (silence in FLAC or Opus
    // comes closest); a file that decodes to more is refused as absurd.
    static constexpr int64_t kMaxFramesPerFileByte = 512;
};

class ClipReader;

// The reader, or why there is none. `error` is one line naming the file.
struct ClipReaderResult {
    std::unique_ptr<ClipReader> reader;
    std::string error;
};

// Decodes a song file (MP3, Ogg Vorbis, Opus, FLAC, WAV and whatever else libsndfile reads) chunk by
// chunk into interleaved float frames in [-1, 1]. Memory stays bounded by the chunk the caller passes,
// so a long song can be analysed while it decodes. One thread at a time.
class ClipReader {
public:
    static ClipReaderResult Open(const std::filesystem::path& file);
    // Reads from bytes the caller keeps alive for the reader's lifetime (used by fuzzing and tests).
    static ClipReaderResult OpenMemory(std::span<const std::byte> bytes, std::string name);

    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    const std::string& GetName() const { return name_; }             // the file name without its extension
    const std::string& GetFileName() const { return displayName_; }  // what messages call the file
    int GetSampleRate() const { return sampleRate_; }
    int GetChannels() const { return channels_; }
    // The length the header claims, clamped to what is cheap to reserve for a file of this size; a
    // hint for reserving memory, not a promise.
    int64_t GetFrameCountHint() const { return frameHint_; }
    // The length the header claims (0 when it claims none): exact for lossless formats, an estimate
    // for MP3 and Ogg, a lie in a hostile file.
    int64_t GetDeclaredFrameCount() const { return declaredFrames_; }
    int64_t GetFramesRead() const { return framesRead_; }

    // Fills `out` with up to out.size() / channels whole frames and returns how many it wrote; 0 at
    // the end of the stream or after a failure. Non-finite values become 0 and the rest is clamped to
    // [-1, 1], so nothing downstream sees NaN or a blast of overflow.
    size_t Read(std::span<float> out);

    // Empty while all is well; after Read returned 0, non-empty if the stream ended in a failure
    // (decoder error, truncated or over-long file, no audio at all) rather than at its natural end.
    const std::string& GetError() const { return error_; }

private:
    struct Source;
    ClipReader() = default;
    static ClipReaderResult Finish(std::unique_ptr<ClipReader> reader, int64_t fileBytes);

    std::unique_ptr<Source> source_;  // libsndfile handle and, for memory input, the cursor
    std::string name_;
    std::string displayName_;  // what error messages call the file
    int sampleRate_ = 0;
    int channels_ = 0;
    int64_t frameHint_ = 0;
    int64_t declaredFrames_ = 0;
    int64_t frameLimit_ = 0;
    int64_t framesRead_ = 0;
    std::string error_;
};

}  // namespace platform
