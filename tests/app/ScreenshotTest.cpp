// The screenshot command's pictures: a frame of a play drawn where the camera says things are, and
// the command's handling of bad requests.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/screenshot/Screenshot.h"
#include "art/Palette.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "platform/audio/ClipWriter.h"
#include "platform/video/PngFile.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

// TARVELLE_TEST_BINARY_DIR is a string literal joined to the suffix at compile time, so the path
// holds only for the build tree these tests were compiled in.
const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

// A chart of a node every half second from frame 90 on, over a quiet tone of its length.
struct ChartSong {
    // The request built by Play holds paths into this folder, so the ChartSong has to stay in
    // scope until the screenshot has been taken.
    testkit::TempFolder folder;
    ChartSong() {
        std::string chart = "Screenshot test,test,";
        // The nodes run from frame 90 to 90 + 15 * 29 = 525. At 15 frames to the half second the
        // last one falls at 17.5 seconds, which leaves it inside the 22 second tone.
        for (int i = 0; i < 30; ++i) chart += std::to_string(90 + 15 * i) + ",";
        // The stream is a temporary, so the chart is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder / "song.txt") << chart << "\n";
        // WriteClip answers with an empty string on success. EXPECT is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        EXPECT_EQ(platform::WriteClip(testkit::Tone(22.0), folder / "song.wav", platform::ClipFormat::Wav16), "");
    }
    app::AutoplayRequest Play() const {
        app::AutoplayRequest play;
        play.kind = app::AutoplayRequest::Kind::ChartAndAudio;
        play.chart = folder / "song.txt";
        play.audio = folder / "song.wav";
        return play;
    }
};

struct Rgb {
    int r, g, b;
};

// The pixel at screen point (x, y): origin bottom-left, y up, as the camera gives it.
Rgb PixelAt(const engine::RgbaImage& image, int x, int y) {
    // Image rows count from the top, so y is flipped: in a picture 360 high, y = 0 reads row 359
    // and y = 359 reads row 0. There is no bounds check here; callers keep x and y inside the
    // picture.
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}

bool IsBackdrop(Rgb pixel, Rgb backdrop) {
    // The three channel differences are summed, which lets slight shading still count as backdrop:
    // 10 + 8 + 5 = 23 matches, while a sum of 24 does not.
    return std::abs(pixel.r - backdrop.r) + std::abs(pixel.g - backdrop.g) + std::abs(pixel.b - backdrop.b) < 24;
}

TEST(ScreenshotTest, APlayFrameShowsItsNodesWhereTheCameraProjectsThem) {
    ChartSong song;
    testkit::TempFolder data;
    app::GlobalOptions options;
    options.dataDir = data.Path().string();
    app::ScreenshotRequest request;
    request.play = song.Play();
    request.frame = 200;
    request.width = 640;
    request.height = 360;
    request.returningPlayer = true;
    std::vector<engine::Vector3> nodesOnScreen;
    // The nodes are projected inside the callback, while the scene still stands as it is captured,
    // so that their positions belong to the same frame as the pixels. A failed ASSERT in here
    // leaves only the lambda; the list then stays empty and the check after the capture stops the
    // test.
    request.onCapture = [&] {
        const engine::Camera* camera = engine::Camera::GetMain();
        ASSERT_NE(camera, nullptr);
        for (engine::GameObject* node : engine::FindGameObjectsWithTag("Node"))
            nodesOnScreen.push_back(camera->WorldToScreenPoint(node->GetTransform().GetPosition()));
    };
    std::string error;
    std::optional<engine::RgbaImage> picture = app::TakeScreenshot(options, request, error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, 640);
    ASSERT_EQ(picture->height, 360);

    // The corner shows the backdrop; most nodes in flight sit on something other than it.
    const Rgb backdrop = PixelAt(*picture, 2, 2);
    ASSERT_FALSE(nodesOnScreen.empty()) << "no node in flight at the captured frame";
    int drawn = 0, onScreen = 0;
    for (const engine::Vector3& at : nodesOnScreen) {
        // Nodes behind the camera or outside the picture are left out of both counts. This also
        // keeps PixelAt in range, since the cast below truncates: x = 639.9 becomes column 639.
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= 640 || at.y >= 360)
            continue;
        ++onScreen;
        drawn += IsBackdrop(PixelAt(*picture, int(at.x), int(at.y)), backdrop) ? 0 : 1;
    }
    // Without this, zero nodes on screen would satisfy the ratio below as 0 >= 0.
    ASSERT_GT(onScreen, 0);
    // At least three quarters must be drawn, written without division: 3 of 4 gives 12 >= 12 and
    // passes, 2 of 4 gives 8 >= 12 and fails.
    EXPECT_GE(drawn * 4, onScreen * 3) << drawn << " of " << onScreen << " nodes drawn at their place";

    // Not a blank frame: a good share of the picture is something other than the backdrop.
    int busy = 0;
    for (int y = 0; y < 360; y += 4)
        for (int x = 0; x < 640; x += 4) busy += IsBackdrop(PixelAt(*picture, x, y), backdrop) ? 0 : 1;
    // Sampling every fourth pixel both ways gives 160 * 90 = 14400 samples; a fiftieth is 288, so
    // at least 289 must differ from the backdrop.
    EXPECT_GT(busy, (640 / 4) * (360 / 4) / 50);
}

// A fresh data folder's home screen offers the tutorial in the message dialog; the picture of the
// play shows the play only, the same as a returning player's.
TEST(ScreenshotTest, APlayOfAFreshDataFolderShowsNothingOfTheHomeScreen) {
    ChartSong song;
    std::optional<engine::RgbaImage> pictures[2];
    // Each pass gets its own data folder, so nothing stored by the first play can reach the
    // second. The bool doubles as the index: false fills pictures[0], true fills pictures[1].
    for (const bool returning : {false, true}) {
        testkit::TempFolder data;
        app::GlobalOptions options;
        options.dataDir = data.Path().string();
        app::ScreenshotRequest request;
        request.play = song.Play();
        request.frame = 150;
        request.width = 320;
        request.height = 180;
        request.returningPlayer = returning;
        std::string error;
        pictures[returning] = app::TakeScreenshot(options, request, error);
        ASSERT_TRUE(pictures[returning]) << error;
    }
    int differing = 0, samples = 0;
    for (int y = 0; y < 180; y += 2)
        for (int x = 0; x < 320; x += 2, ++samples) {
            const Rgb a = PixelAt(*pictures[0], x, y), b = PixelAt(*pictures[1], x, y);
            // A pixel differs only when its summed channel difference exceeds 24, so small
            // rendering variations are tolerated.
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
        }
    // Fewer than one sample in a hundred may differ: of 160 * 90 = 14400 samples, 143 pass and 144
    // fail.
    EXPECT_LT(differing * 100, samples) << differing << " of " << samples << " pixels differ";
}

TEST(ScreenshotTest, TheBackdropFillsScreensFromFourByThreeToPhoneWidth) {
    ChartSong song;
    const engine::Color night = art::palette::kNight;
    // Colour components are scaled from 0..1 to 0..255 and rounded, to be comparable with the
    // bytes PixelAt returns.
    const Rgb clear{int(std::lround(night.r * 255)), int(std::lround(night.g * 255)), int(std::lround(night.b * 255))};
    // At a fixed height of 360 the widths give 4:3, 16:9 and 13:6. A backdrop too narrow for the
    // widest would leave the clear colour at the sides.
    for (const auto& [width, height] : {std::pair{480, 360}, std::pair{640, 360}, std::pair{780, 360}}) {
        testkit::TempFolder data;
        app::GlobalOptions options;
        options.dataDir = data.Path().string();
        app::ScreenshotRequest request;
        request.play = song.Play();
        request.frame = 120;
        request.width = width;
        request.height = height;
        request.returningPlayer = true;
        std::string error;
        std::optional<engine::RgbaImage> picture = app::TakeScreenshot(options, request, error);
        ASSERT_TRUE(picture) << error;
        // The edges of the sky show the sky, not the colour the frame is cleared to.
        for (int x : {1, width - 2})
            for (int y : {height * 7 / 10, height * 9 / 10}) {
                const Rgb at = PixelAt(*picture, x, y);
                // All three channels must be within 2 of the clear colour. A sky pixel that
                // matches in one or two channels is still accepted as sky.
                const bool cleared =
                    std::abs(at.r - clear.r) <= 2 && std::abs(at.g - clear.g) <= 2 && std::abs(at.b - clear.b) <= 2;
                EXPECT_FALSE(cleared) << width << "x" << height << " at (" << x << ", " << y << ")";
            }
    }
}

TEST(ScreenshotTest, TheCommandWritesAPngOrSaysWhyNot) {
    ChartSong song;
    testkit::TempFolder data;
    // All cases share this output path. Only the first is expected to write it, so the read after
    // the loop also shows that the refused requests left the 320 by 180 picture in place.
    const std::string out = (data / "shot.png").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    // Exit code 2 stands for an argument that cannot be parsed, 1 for a well-formed request that
    // could not be carried out.
    const std::vector<Case> cases = {
        {{"--frame", "120", "--size", "320x180"}, 0, "wrote"},
        {{"--frame", "99999"}, 1, "ended before frame 99999"},
        {{"--size", "big"}, 2, "--size takes WIDTHxHEIGHT"},
        {{"--panel", "Shop"}, 1, "unknown panel 'Shop'"},
        {{"--language", "Klingon"}, 1, "unknown language 'Klingon'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--data-dir", data.Path().string(), "screenshot", "--scene", "InGame",
                                         "--chart", (song.folder / "song.txt").string(), "--audio",
                                         (song.folder / "song.wav").string(), "--out", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        testkit::ChildProcess child(kTarvelle, args);
        EXPECT_EQ(child.ExitCode(), c.exitCode) << c.args[0] << ": " << child.Err();
        // Both streams are searched together, so a case need not say whether its text goes to the
        // output or the error stream.
        EXPECT_NE((child.Out() + child.Err()).find(c.says), std::string::npos) << child.Out() << child.Err();
    }
    std::string error;
    std::optional<engine::RgbaImage> written = platform::ReadPng(out, error);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(written->width, 320);
    EXPECT_EQ(written->height, 180);
}

}  // namespace

namespace {

TEST(ScreenshotTest, HomeScreensAreDrawnByTheirPanelNames) {
    testkit::TempFolder data;
    app::GlobalOptions options;
    options.dataDir = data.Path().string();
    app::HomeScreenshotRequest request;
    request.width = 640;
    request.height = 360;
    request.returningPlayer = true;
    request.panel = "MusicListUIPnl";
    request.tab = 0;
    std::string error;
    std::optional<engine::RgbaImage> picture = app::TakeHomeScreenshot(options, request, error);
    ASSERT_TRUE(picture) << error;
    // Rows of songs: many pixels differ from the corner's backdrop.
    const Rgb backdrop = PixelAt(*picture, 2, 2);
    int busy = 0;
    for (int y = 0; y < 360; y += 4)
        for (int x = 0; x < 640; x += 4) busy += IsBackdrop(PixelAt(*picture, x, y), backdrop) ? 0 : 1;
    // A tenth of the 14400 samples is 1440, a stricter bar than the play frame's fiftieth because
    // a song list covers much more of the screen.
    EXPECT_GT(busy, (640 / 4) * (360 / 4) / 10);

    request.panel = "NoSuchPnl";
    // The tab is cleared so that the unknown panel name is the only thing wrong with the reused
    // request.
    request.tab.reset();
    EXPECT_FALSE(app::TakeHomeScreenshot(options, request, error));
    EXPECT_NE(error.find("no panel 'NoSuchPnl'"), std::string::npos) << error;
}

}  // namespace
