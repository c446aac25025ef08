// PNG writing in the web build, where there is no libpng: the image data goes into stored (not
// compressed) deflate blocks, which every PNG reader accepts. Screenshots are few and small; browser
// storage holds them as well as it holds songs.
#include "platform/video/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// The table is built once, on the first call. Inverting on entry and exit lets a previous result
// be passed as `crc` to continue over more data; with no data the result is `crc` itself.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first, as PNG stores its integers: 256 becomes 0, 0, 1, 0.
void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data. `type` must
// have at least four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // An index rather than a pointer, since the inserts below may reallocate the buffer.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of `raw` in stored blocks of at most 65535 bytes.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
    // The zlib header: deflate with a 32 KB window. Read as one big-endian number, 0x7801, it must
    // be a multiple of 31, and it is 31 * 991.
    std::vector<uint8_t> out = {0x78, 0x01};
    size_t at = 0;
    // The test comes last so that empty input still produces one final block, which a deflate
    // stream needs.
    do {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        // The low bit marks the last block and the zero type bits mean stored. 70000 bytes give a
        // block of 65535 with 0, then one of 4465 with 1.
        out.push_back(at + length == raw.size() ? 1 : 0);
        // Length, then its complement, both low byte first, unlike PNG's own integers. 4465 is
        // 0x1171, written 71 11 8e ee.
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes. Reducing at each step keeps both sums below 65521, so
    // they fit 16 bits each; a single byte 1 gives 0x00020002.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const engine::RgbaImage& image, std::string& error) {
    // The signs are tested first, so the casts to size_t never see a negative number.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "no picture to write";
        return false;
    }
    std::vector<uint8_t> raw;
    const size_t row = static_cast<size_t>(image.width) * 4;
    // Each row takes one extra byte for its filter type: a 2x2 picture needs 2 * (8 + 1) = 18
    // bytes.
    raw.reserve((row + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const auto* start = image.pixels.data() + static_cast<size_t>(y) * row;
        raw.insert(raw.end(), start, start + row);
    }
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(image.width));
    PutBig32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", {});

    // Written beside the target under another name and then renamed, so a failed write leaves an
    // existing file at `path` untouched.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner scope closes the stream, flushing it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites `ec`.
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace platform
