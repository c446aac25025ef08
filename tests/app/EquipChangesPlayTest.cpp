// What the shop sells is what the play shows and sounds like: a player buys a theme, a node skin, a
// finger trail and a slash sound with `tarvelle rewards buy` (each worn at once), and the next play
// draws its nodes with the skin's faces, rides the trail's effect on the fingers, dresses the
// playfield in the theme and cuts with the slash sound, in a picture unlike the starting items'.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/screenshot/Screenshot.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "play/fx/SliceManager.h"
#include "platform/audio/ClipWriter.h"
#include "platform/video/PngFile.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

struct Look {
    std::vector<std::string> nodeFaces;
    bool trailTip = false;
    std::string slashSound;
};

// A frame of a short chart played by the autoplay on the data folder, and what it was drawn with.
std::optional<engine::RgbaImage> Play(const testkit::TempFolder& data, const testkit::TempFolder& song, Look& look) {
    app::GlobalOptions options;
    options.dataDir = data.Path().string();
    app::ScreenshotRequest request;
    request.play.kind = app::AutoplayRequest::Kind::ChartAndAudio;
    request.play.chart = song / "song.txt";
    request.play.audio = song / "song.wav";
    request.frame = 200;
    request.width = 640;
    request.height = 360;
    request.returningPlayer = true;
    request.onCapture = [&] {
        for (engine::GameObject* node : engine::FindGameObjectsWithTag("Node"))
            for (engine::Transform* child : node->GetTransform().GetChildren())
                if (auto* face = child->GetGameObject().GetComponent<engine::SpriteRenderer>())
                    look.nodeFaces.push_back(face->sprite);
        for (const auto& object : engine::Engine::Current().GetObjects())
            if (object->GetName().find("neon_comet") != std::string::npos && object->IsActiveInHierarchy())
                look.trailTip = true;
        if (const SliceManager* slices = SliceManager::GetInstance())
            look.slashSound = slices->nameClipCurrent;
    };
    std::string error;
    std::optional<engine::RgbaImage> picture = app::TakeScreenshot(options, request, error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

bool AnyContains(const std::vector<std::string>& names, const std::string& part) {
    for (const std::string& name : names)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(EquipChangesPlayTest, BoughtItemsAreWhatThePlayShows) {
    testkit::TempFolder song;
    std::string chart = "Equip test,test,";
    for (int i = 0; i < 30; ++i) chart += std::to_string(90 + 15 * i) + ",";
    std::ofstream(song / "song.txt") << chart << "\n";
    ASSERT_EQ(platform::WriteClip(testkit::Tone(22.0), song / "song.wav", platform::ClipFormat::Wav16), "");

    testkit::TempFolder plain, dressed;
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dressed.Path().string()});
        testkit::ChildProcess child(kTarvelle, args);
        EXPECT_EQ(child.ExitCode(), 0) << child.Err();
    };
    run({"prefs", "set", "p_gold", "20000"});
    for (const char* id : {"205", "505", "104", "305"}) run({"rewards", "buy", id});

    Look before, after;
    std::optional<engine::RgbaImage> plainPicture = Play(plain, song, before);
    std::optional<engine::RgbaImage> dressedPicture = Play(dressed, song, after);
    ASSERT_TRUE(plainPicture && dressedPicture);
    std::string error;
    platform::WritePng(std::filesystem::temp_directory_path() / "tarvelle-equip-before.png", *plainPicture, error);
    platform::WritePng(std::filesystem::temp_directory_path() / "tarvelle-equip-after.png", *dressedPicture, error);

    EXPECT_TRUE(AnyContains(before.nodeFaces, "prism"));
    EXPECT_FALSE(AnyContains(before.nodeFaces, "bubble_pop"));
    EXPECT_TRUE(AnyContains(after.nodeFaces, "bubble_pop"));
    EXPECT_FALSE(before.trailTip);
    EXPECT_TRUE(after.trailTip);
    EXPECT_EQ(before.slashSound, "originalcut");
    EXPECT_EQ(after.slashSound, "tiengchemeffect3");

    // The theme changes the backdrop: a large share of the picture differs.
    int differing = 0, total = 0;
    for (int y = 0; y < 360; y += 6)
        for (int x = 0; x < 640; x += 6) {
            const uint8_t* a = plainPicture->At(x, y);
            const uint8_t* b = dressedPicture->At(x, y);
            differing += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
            ++total;
        }
    EXPECT_GT(differing * 4, total) << differing << " of " << total;
}

}  // namespace
