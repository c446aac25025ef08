// The share action's screen capture: the frame drawn on the backend lands as a PNG in the data
// folder's screenshots/, under a name that cannot leave it.
#include "app/share/ScreenshotSaver.h"
#include "engine/render/Draw2D.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ScreenshotSaverTest, SavesTheFrameUnderASafeNewName) {
    std::string error;
    std::unique_ptr<platform::OffscreenVideo> video = platform::OffscreenVideo::Create(64, 48, error);
    ASSERT_TRUE(video) << error;
    video->GetBackend().Clear(engine::Color(1, 0, 0));
    testkit::TempFolder data;
    app::ScreenshotSaver saver(video->GetBackend(), data.Path());

    std::optional<std::filesystem::path> first = saver.SaveScreenshot("../../etc/Tarvelle shot", error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->parent_path(), data / "screenshots");
    EXPECT_EQ(first->filename().string().rfind("______etc_Tarvelle_shot-", 0), 0u) << *first;
    std::optional<engine::RgbaImage> back = platform::ReadPng(*first, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 48);
    EXPECT_EQ(back->At(10, 10)[0], 255);

    // A second picture in the same second keeps the first.
    std::optional<std::filesystem::path> second = saver.SaveScreenshot("../../etc/Tarvelle shot", error);
    ASSERT_TRUE(second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(std::filesystem::exists(*first));
    EXPECT_EQ(app::ScreenshotSaver::MakeSafeName(""), "screenshot");
}

TEST(ScreenshotSaverTest, AFolderThatCannotBeMadeIsReported) {
    std::string error;
    std::unique_ptr<platform::OffscreenVideo> video = platform::OffscreenVideo::Create(16, 16, error);
    ASSERT_TRUE(video) << error;
    testkit::TempFolder data;
    std::ofstream(data / "screenshots") << "a file in the way";
    app::ScreenshotSaver saver(video->GetBackend(), data.Path());
    EXPECT_FALSE(saver.SaveScreenshot("Tarvelle", error));
    EXPECT_NE(error.find("screenshots"), std::string::npos) << error;
}

}  // namespace
