/*
 * Turns the backend's current pixels into a PNG on disk. The frame is read back and checked before
 * the folder is made, so a failed read leaves nothing behind, and a failed step returns nullopt at
 * once.
 */
#include "app/share/ScreenshotSaver.h"

#include "platform/video/PngFile.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace app {

namespace {

std::string GetUtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own tm, so no shared static buffer is involved.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

std::string ScreenshotSaver::MakeSafeName(std::string_view name) {
    std::string safe;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    return safe.empty() ? "screenshot" : safe;
}

std::optional<std::filesystem::path> ScreenshotSaver::SaveScreenshot(std::string_view name,
                                                                     std::string& error) {
    engine::RgbaImage image = backend_.ReadPixels();
    if (image.width <= 0 || image.height <= 0) {
        error = "the screen could not be read";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make " + folder_.string() + ": " + ec.message();
        return std::nullopt;
    }
    const std::string base = MakeSafeName(name) + "-" + GetUtcStamp();
    std::filesystem::path path = folder_ / (base + ".png");
    // The stamp counts whole seconds, so two captures under one name within a second collide and
    // the later one gets "-2". If the check itself fails, exists returns false and the loop ends.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder_ / (base + "-" + std::to_string(n) + ".png");
    if (!platform::WritePng(path, image, error))
        return std::nullopt;
    return path;
}

}  // namespace app
