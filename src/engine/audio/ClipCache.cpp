/*
 * Returns a clip from disk when a stored file matches its key, and otherwise runs the caller's
 * function and stores the result. LoadOrMake copies the shared settings under their mutex, then
 * reads, makes and writes without holding it, so a slow recipe does not block other threads. Read
 * accepts a file only after its header, key, size and checksum agree; Write produces the same
 * layout. A failure to store is only logged, and the caller still gets its clip. Configure has to
 * run before anything is kept.
 */
#include "engine/audio/ClipCache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic = {'T', 'V', 'C', 'L', 'I', 'P', '\0', '\1'};
constexpr uint32_t kMaxNameBytes = 256;
constexpr int32_t kMaxChannels = 8;

// What precedes the clip's name and samples in a file.
struct Header {
    // The struct is written and read as raw memory, so the order, types and byte order of its
    // fields are the file format. Changing them without changing kMagic would let old files be
    // read with the wrong layout.
    std::array<char, 8> magic;
    uint64_t key;
    int32_t sampleRate;
    int32_t channels;
    uint64_t sampleCount;
    uint64_t checksum;  // of the samples' bytes
    uint32_t nameBytes;
    // Brings the fields to 48 bytes, a multiple of 8, so the struct needs no hidden padding at its
    // end. Write leaves it 0.
    uint32_t reserved;
};

// Each byte is XORed in before the multiplication, so order matters. Passing an earlier result as
// `hash` continues it over further data.
uint64_t Fnv1a(const void* data, size_t bytes, uint64_t hash = 14695981039346656037ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t KeyOf(const std::string& identity, const std::string& name, std::string_view recipeKey) {
    // The line breaks keep neighbouring parts apart: without them, "ab" with "c" and "a" with "bc"
    // would give the same key.
    const std::string text = identity + '\n' + name + '\n' + std::string(recipeKey);
    return Fnv1a(text.data(), text.size());
}

uint64_t ChecksumOf(const std::vector<float>& samples) {
    return Fnv1a(samples.data(), samples.size() * sizeof(float));
}

struct Settings {
    std::mutex mutex;
    std::filesystem::path folder;
    std::string identity;
};

Settings& GetSettings() {
    // A local static is built on first use, and the language makes that safe when several threads
    // arrive together.
    static Settings settings;
    return settings;
}

// The clip in `file` if it is whole and was made for `key`; else null with the reason (empty when
// there is no file).
AudioClipPtr Read(const std::filesystem::path& file, uint64_t key, std::string& why) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // The reason stays empty here, which is how LoadOrMake knows to make the clip without logging
    // a mismatch.
    if (error)
        return nullptr;
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic) {
        why = "not a clip file";
        return nullptr;
    }
    if (header.key != key) {
        why = "made by another recipe or build";
        return nullptr;
    }
    // The channel count is tested before the remainder is taken, so a stored 0 never becomes a
    // divisor. The remainder ensures whole frames: 7 samples in 2 channels are refused.
    const bool formatOk = header.sampleRate > 0 && header.channels > 0 && header.channels <= kMaxChannels &&
                          header.nameBytes <= kMaxNameBytes &&
                          header.sampleCount % static_cast<uint64_t>(header.channels) == 0;
    // The size is checked before anything is allocated, so a damaged count cannot ask for much.
    if (!formatOk || size != sizeof header + header.nameBytes + header.sampleCount * sizeof(float)) {
        why = "damaged or cut short";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name.resize(header.nameBytes);
    clip->sampleRate = header.sampleRate;
    clip->channels = header.channels;
    clip->samples.resize(header.sampleCount);
    in.read(clip->name.data(), header.nameBytes);
    in.read(reinterpret_cast<char*>(clip->samples.data()),
            static_cast<std::streamsize>(header.sampleCount * sizeof(float)));
    // One test covers both reads, since a stream that failed on the name reads nothing more.
    if (!in || ChecksumOf(clip->samples) != header.checksum) {
        why = "damaged";
        return nullptr;
    }
    return clip;
}

void Write(const std::filesystem::path& file, uint64_t key, const AudioClip& clip) {
    Header header{};
    header.magic = kMagic;
    header.key = key;
    header.sampleRate = clip.sampleRate;
    header.channels = clip.channels;
    header.sampleCount = clip.samples.size();
    header.checksum = ChecksumOf(clip.samples);
    // Longer names are cut to the limit that Read accepts; otherwise the stored file would be
    // refused on each start.
    header.nameBytes = static_cast<uint32_t>(std::min<size_t>(clip.name.size(), kMaxNameBytes));
    // The folder is made when the cache is configured, never here: a clip finished on a worker
    // thread after its data folder was removed must not make that folder again.
    std::error_code error;
    std::ostringstream suffix;
    // Two threads making the same clip write separate temporary files, and the later rename
    // replaces the earlier result.
    suffix << ".part-" << std::this_thread::get_id();
    const std::filesystem::path part = file.string() + suffix.str();
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(clip.name.data(), header.nameBytes);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
        // Closing flushes the buffered bytes, so a full disk may only show up here. The stream is
        // therefore tested after the close and before the rename.
        out.close();
        if (!out) {
            Log::Info("Cannot keep the clip " + file.string() + " for later starts");
            std::filesystem::remove(part, error);
            return;
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        Log::Info("Cannot keep the clip " + file.string() + " for later starts: " + error.message());
        // This call overwrites `error`, so the message has to be logged before it.
        std::filesystem::remove(part, error);
    }
}

}  // namespace

void ClipCache::Configure(std::filesystem::path folder, std::string programIdentity) {
    Settings& settings = GetSettings();
    std::lock_guard lock(settings.mutex);
    if (!folder.empty()) {
        std::error_code error;
        // An error is not reported here: without the folder, Write fails to open its file and logs
        // that for each clip.
        std::filesystem::create_directories(folder, error);
    }
    settings.folder = std::move(folder);
    settings.identity = std::move(programIdentity);
}

AudioClipPtr ClipCache::LoadOrMake(const std::string& name, std::string_view recipeKey,
                                   const std::function<AudioClipPtr()>& make) {
    std::filesystem::path folder;
    std::string identity;
    {
        Settings& settings = GetSettings();
        std::lock_guard lock(settings.mutex);
        folder = settings.folder;
        identity = settings.identity;
    }
    if (folder.empty() || identity.empty())
        return make();
    const std::filesystem::path file = folder / (name + ".clip");
    const uint64_t key = KeyOf(identity, name, recipeKey);
    std::string why;
    if (AudioClipPtr clip = Read(file, key, why))
        return clip;
    if (!why.empty())
        Log::Info("Making the clip " + file.string() + " again: " + why);
    AudioClipPtr clip = make();
    // A null result is passed on but not stored, so the next call runs the recipe again.
    if (clip)
        Write(file, key, *clip);
    return clip;
}

}  // namespace engine
