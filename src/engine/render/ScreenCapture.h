#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Saves what the screen shows as a picture, for the game's share action. The application installs
// the one that reads back its render backend and writes into the data folder; with none installed
// (no video), saving fails with a reason. Main thread only.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Call once the frame is drawn (from an end-of-frame routine). `name` is the picture's base name;
    // the capture picks the folder and keeps earlier pictures. Returns the saved file, or none with a
    // one-line reason in `error`.
    virtual std::optional<std::filesystem::path> SaveScreenshot(std::string_view name,
                                                                std::string& error) = 0;

    static ScreenCapture* Get();
    // Not owned: whoever installs one keeps it alive while installed; nullptr removes it.
    static void Install(ScreenCapture* capture);
};

}  // namespace engine
