/*
 * Writes and reads RGBA images through libpng's simplified interface, where one png_image carries
 * the size, the format and any error message from call to call. Writing goes to a neighbouring
 * temporary file that takes the final name only after a complete write. Both functions report
 * failure through their result and a text in `error`.
 */
#include "platform/video/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, const engine::RgbaImage& image, std::string& error) {
    // Four bytes per pixel with no row padding: a 2x3 image must hold exactly 24 bytes, since
    // libpng is given only a pointer and a row length.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        error = "cannot write an empty or malformed image";
        return false;
    }
    std::filesystem::path temporary = path;
    // Appended to the whole name, so a.png becomes a.png.part in the same directory, and the
    // rename stays within one file system.
    temporary += ".part";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    {
        // The block ends the file's life before the rename below, so the finished file is closed
        // when it gets its name.
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
        if (!file) {
            error = "cannot write " + path.string() + ": " + std::generic_category().message(errno);
            return false;
        }
        if (!png_image_write_to_stdio(&png, file.get(), 0, image.pixels.data(), image.width * 4, nullptr)) {
            error = "cannot write " + path.string() + ": " + png.message;
            png_image_free(&png);
            // Closed before it is removed, as some platforms refuse to delete an open file.
            file.reset();
            std::filesystem::remove(temporary);
            return false;
        }
        // Buffered data may only meet a full disk here, while the old file at `path` is still
        // untouched.
        if (std::fflush(file.get()) != 0) {
            error = "cannot write " + path.string() + ": " + std::generic_category().message(errno);
            file.reset();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        // The message was taken above, because this call overwrites `ec`.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<engine::RgbaImage> ReadPng(const std::filesystem::path& path, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = "cannot read " + path.string() + ": " + png.message;
        return std::nullopt;
    }
    // Set between the two read calls: the first fills in the file's own format, and this asks the
    // second to convert to four bytes per pixel. PNG_IMAGE_SIZE below depends on it too.
    png.format = PNG_FORMAT_RGBA;
    engine::RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = "cannot read " + path.string() + ": " + png.message;
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace platform
