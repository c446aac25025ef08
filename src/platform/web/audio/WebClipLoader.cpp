// Song decoding in the web build: the browser decodes (decodeAudioData, every format it knows), the
// game's own code does the rest. The call comes from a decoding thread; the bytes are handed to the
// page on the main thread and the thread waits until the page hands the samples back.
#include "platform/audio/ClipLoader.h"
#include "platform/audio/ClipConverter.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <vector>

namespace platform {
namespace {

// The longest song the game decodes: more would not fit the page's memory with the analysis beside it.
constexpr double kLongestSeconds = 20 * 60;
constexpr size_t kLargestFileBytes = size_t{128} << 20;

struct DecodeRequest {
    std::promise<ClipLoadResult> result;
    std::string name;
    ClipLoadOptions options;
};

}  // namespace

extern "C" {
// web/js/library_tarvelle.js: starts decoding on the main thread; ends with tarvelle_decode_done.
void tarvelle_decode_audio(const void* bytes, int length, void* request);

// `samples` (malloc'd, interleaved; taken over here) or null with `error` (a UTF-8 text).
EMSCRIPTEN_KEEPALIVE void tarvelle_decode_done(void* request, float* samples, int frames, int channels, int rate,
                                               const char* error) {
    auto* decode = static_cast<DecodeRequest*>(request);
    ClipLoadResult result;
    if (samples == nullptr || frames <= 0 || channels <= 0 || rate <= 0) {
        result.error = decode->name + ": " + (error && *error ? error : "the browser cannot decode it");
    } else if (frames / static_cast<double>(rate) > kLongestSeconds) {
        result.error = decode->name + ": longer than 20 minutes";
    } else {
        // The browser decodes the whole file at its own channels and rate; what the game keeps is
        // brought to the load's limits, and held to its memory cap, as the desktop's decoder does.
        const ClipLoadOptions& options = decode->options;
        ClipConverter converter(channels, rate, options.maxChannels, options.maxSampleRate);
        const int64_t keptBytes = DecodedBytes(converter.GetOutputFrames(frames), converter.GetChannels());
        if (keptBytes > options.maxDecodedBytes) {
            result.error = decode->name + ": it would take " + std::to_string(keptBytes / 1'000'000) +
                           " MB of memory to play, more than the " +
                           std::to_string(options.maxDecodedBytes / 1'000'000) + " MB a song may take";
        } else {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = decode->name;
            clip->sampleRate = converter.GetSampleRate();
            clip->channels = converter.GetChannels();
            clip->samples.reserve(static_cast<size_t>(keptBytes / static_cast<int64_t>(sizeof(float))));
            converter.Add(std::span<const float>(samples, static_cast<size_t>(frames) * static_cast<size_t>(channels)),
                          static_cast<size_t>(frames), clip->samples);
            converter.Finish(clip->samples);
            result.clip = std::move(clip);
        }
    }
    std::free(samples);
    decode->result.set_value(std::move(result));
}
}

ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name,
                                  const ClipLoadOptions& options) {
    if (emscripten_is_main_browser_thread())  // the answer comes through that thread's event loop
        return {nullptr, name + ": cannot be decoded on the page's own thread"};
    if (bytes.empty()) return {nullptr, name + ": the file is empty"};
    DecodeRequest request;
    request.name = name;
    request.options = options;
    std::future<ClipLoadResult> answer = request.result.get_future();
    tarvelle_decode_audio(bytes.data(), static_cast<int>(bytes.size()), &request);
    return answer.get();
}

ClipLoadResult LoadClip(const std::filesystem::path& file, const ClipLoadOptions& options) {
    const std::string name = file.stem().string();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {nullptr, file.filename().string() + ": cannot be opened"};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {nullptr, file.filename().string() + ": the file is empty"};
    if (static_cast<size_t>(size) > kLargestFileBytes) return {nullptr, file.filename().string() + ": too large"};
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {nullptr, file.filename().string() + ": cannot be read"};
    return LoadClipFromMemory(bytes, name, options);
}

// The browser decodes only whole files, so the check is a whole decode; the page's decoder runs
// outside the game's memory, and only what the play load would keep comes back.
ClipCheckResult CheckClip(const std::filesystem::path& file, const ClipLoadOptions& options) {
    ClipCheckResult check;
    ClipLoadResult loaded = LoadClip(file, options);
    if (!loaded) {
        check.error = loaded.error;
        return check;
    }
    check.sampleRate = loaded.clip->sampleRate;
    check.channels = loaded.clip->channels;
    check.declaredSeconds = loaded.clip->lengthSeconds();
    return check;
}

}  // namespace platform
