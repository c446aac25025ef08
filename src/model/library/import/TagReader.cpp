/*
 * Reads a title and artist from the last 128 bytes of an audio file. ReadTitleNArtist first rules
 * out a path where nothing exists, then has ReadLastBytes fetch the block, and falls back to the
 * path or the file name when there is no block or no tag in it.
 */
#include "library/import/TagReader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "library/import/TagText.h"

namespace {

constexpr size_t kTagSize = 128;
constexpr size_t kTitleOffset = 3;
constexpr size_t kArtistOffset = 33;
constexpr size_t kFieldSize = 30;

std::optional<std::array<char, kTagSize>> ReadLastBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // Both sizes are unsigned, so this check also keeps size - kTagSize below from wrapping: a
    // 100-byte file stops here.
    if (error || size < kTagSize)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::array<char, kTagSize> bytes{};
    if (!in.seekg(static_cast<std::streamoff>(size - kTagSize)) || !in.read(bytes.data(), kTagSize))
        return std::nullopt;
    return bytes;
}

}  // namespace

std::vector<std::string> ReadTitleNArtist(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    const std::optional<std::array<char, kTagSize>> tag = ReadLastBytes(file);
    if (!tag)
        return {path, path};
    const std::string_view bytes(tag->data(), tag->size());
    // The title is bytes 3 to 32 and the artist bytes 33 to 62.
    if (bytes.substr(0, 3) == "TAG")
        return {DecodeTagText(bytes.substr(kTitleOffset, kFieldSize)),
                DecodeTagText(bytes.substr(kArtistOffset, kFieldSize))};
    const std::string name = file.filename().string();
    return {name, name};
}
