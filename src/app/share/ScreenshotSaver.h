#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenCapture.h"

#include <filesystem>

namespace app {

// The game's screen capture: reads back the frame drawn on `backend` and writes it as a PNG into
// `<data folder>/screenshots/`, named `<name>-<UTC date and time>.png` (a "-2", "-3" .. suffix when
// that name is taken). The name is reduced to letters, digits, '-' and '_' so it can never leave the
// folder. The backend must outlive the saver.
class ScreenshotSaver final : public engine::ScreenCapture {
public:
    ScreenshotSaver(engine::RenderBackend& backend, std::filesystem::path dataFolder)
        : backend_(backend), folder_(std::move(dataFolder) / "screenshots") {}

    std::optional<std::filesystem::path> SaveScreenshot(std::string_view name, std::string& error) override;

    // The file name part made of `name`: unsafe characters become '_'; empty gives "screenshot".
    static std::string MakeSafeName(std::string_view name);

private:
    engine::RenderBackend& backend_;
    std::filesystem::path folder_;
};

}  // namespace app
