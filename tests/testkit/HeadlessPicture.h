#pragma once
// The engine's frames drawn headless, as the game draws them: SDL's software renderer at 1280 × 720
// (the reference canvas, so canvas units are pixels), the game's sprites and the installed fonts.
// Pictures a test keeps go to the build folder's pictures/ for looking at.
#include "art/GameSprites.h"
#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextRenderer.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace testkit {

using Rgba = std::array<int, 4>;

class HeadlessPicture {
public:
    // Draws `engine`'s frames from now on; the engine must outlive this.
    explicit HeadlessPicture(engine::Engine& engine, int width = 1280, int height = 720) {
        std::string error;
        video_ = platform::OffscreenVideo::Create(width, height, error);
        EXPECT_TRUE(video_) << error;
        if (!video_)
            return;
        sprites_ = std::make_unique<engine::SpriteLibrary>(video_->GetBackend());
        art::RegisterGameSprites(*sprites_);
        engine::TextRenderer::Install(&text_);
        renderer_ = std::make_unique<engine::SceneRenderer>(engine, video_->GetBackend(), *sprites_);
        renderer_->clearColor = art::palette::kNight;
    }
    ~HeadlessPicture() {
        renderer_.reset();
        engine::TextRenderer::Install(nullptr);
    }

    // The last frame drawn, also written to pictures/`name`.png in the build folder.
    engine::RgbaImage Keep(const std::string& name) {
        if (!video_)
            return {};
        engine::RgbaImage image = video_->GetBackend().ReadPixels();
        const std::filesystem::path path =
            std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / "pictures" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        std::string error;
        EXPECT_TRUE(platform::WritePng(path, image, error)) << error;
        return image;
    }

    // The pixel at (x, y) in canvas terms: origin bottom-left, y up.
    static Rgba At(const engine::RgbaImage& image, int x, int y) {
        const uint8_t* p = image.At(x, image.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

private:
    platform::FontTextRenderer text_;
    std::unique_ptr<platform::OffscreenVideo> video_;
    std::unique_ptr<engine::SpriteLibrary> sprites_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace testkit
