// Song decoding in the web build: the browser decodes (decodeAudioData, every format it knows), the
// game's own code does the rest. The call comes from a decoding thread; the bytes are handed to the
// page on the main thread and the thread waits until the page hands the samples back.
#include "platform/audio/ClipLoader.h"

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
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = decode->name;
        clip->sampleRate = rate;
        clip->channels = channels;
        clip->samples.assign(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
        result.clip = std::move(clip);
    }
    std::free(samples);
    decode->result.set_value(std::move(result));
}
}

ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name) {
    if (emscripten_is_main_browser_thread())  // the answer comes through that thread's event loop
        return {nullptr, name + ": cannot be decoded on the page's own thread"};
    if (bytes.empty()) return {nullptr, name + ": the file is empty"};
    DecodeRequest request;
    request.name = name;
    std::future<ClipLoadResult> answer = request.result.get_future();
    tarvelle_decode_audio(bytes.data(), static_cast<int>(bytes.size()), &request);
    return answer.get();
}

ClipLoadResult LoadClip(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {nullptr, file.filename().string() + ": cannot be opened"};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {nullptr, file.filename().string() + ": the file is empty"};
    if (static_cast<size_t>(size) > kLargestFileBytes) return {nullptr, file.filename().string() + ": too large"};
    std::vector<std::byte> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {nullptr, file.filename().string() + ": cannot be read"};
    return LoadClipFromMemory(bytes, name);
}

}  // namespace platform
