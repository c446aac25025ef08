// The local advertising service's cards as they are drawn: the rewarded video mid-countdown and the
// centre banner, headless at the 1280 × 720 reference (canvas units are pixels). Each render is
// also written to the test binary's folder under pictures/ for looking at.
#include "art/GameSprites.h"
#include "art/Palette.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ads/AdsManager.h"
#include "core/ads/SponsorAds.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using Rgba = std::array<int, 4>;

class SponsorCardPictureTest : public ::testing::Test {
protected:
    SponsorCardPictureTest() {
        previous = engine::PlayerPrefs::SetStore(store.get());
        std::string error;
        video = platform::OffscreenVideo::Create(1280, 720, error);
        EXPECT_TRUE(video) << error;
        sprites = std::make_unique<engine::SpriteLibrary>(video->GetBackend());
        art::RegisterGameSprites(*sprites);
        engine::TextRenderer::Install(&text);
        renderer = std::make_unique<engine::SceneRenderer>(engine, video->GetBackend(), *sprites);
        renderer->clearColor = art::palette::kNight;
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        ads = object->AddComponent<AdsManager>(object->AddComponent<SponsorAds>());
        Seconds(1.0);  // the first video loads
    }
    ~SponsorCardPictureTest() override {
        renderer.reset();
        engine::TextRenderer::Install(nullptr);
        engine::PlayerPrefs::SetStore(previous);
    }
    void Seconds(double seconds) { engine.StepFrames(clock, static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::RgbaImage Capture(const std::string& name) {
        engine.StepFrames(clock, 1);
        engine::RgbaImage image = video->GetBackend().ReadPixels();
        std::string error;
        const auto path = std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / "pictures" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(platform::WritePng(path, image, error)) << error;
        return image;
    }
    // Canvas terms: origin bottom-left, y up.
    static Rgba At(const engine::RgbaImage& image, int x, int y) {
        const uint8_t* p = image.At(x, image.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    platform::FontTextRenderer text;
    std::unique_ptr<platform::OffscreenVideo> video;
    std::unique_ptr<engine::SpriteLibrary> sprites;
    std::unique_ptr<engine::SceneRenderer> renderer;
    AdsManager* ads = nullptr;
};

TEST_F(SponsorCardPictureTest, TheVideoCardCoversTheScreenAndItsBarFollowsTheCountdown) {
    ASSERT_TRUE(ads->CheckVideoReward());
    ads->ShowVideoReward();
    Seconds(2.0);
    const engine::RgbaImage image = Capture("sponsor-video");

    const Rgba backdrop = At(image, 40, 40);  // the dimmed screen around the card
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 40);
    const Rgba card = At(image, 640, 250);  // the card itself, lighter than the dim
    EXPECT_GT(card[0] + card[1] + card[2], backdrop[0] + backdrop[1] + backdrop[2] + 30);
    // The progress bar along the card's foot (y 151..163, x 286..994) is 2/5 full: accent on the
    // left, the faint track on the right.
    const Rgba filled = At(image, 320, 157);
    EXPECT_GT(filled[2], 180);
    EXPECT_LT(filled[0], 120);
    const Rgba empty = At(image, 950, 157);
    EXPECT_LT(empty[2], 150);

    Seconds(3.5);
    Capture("sponsor-video-done");
    auto* sponsor = dynamic_cast<SponsorAds*>(ads->GetClient());
    ASSERT_TRUE(sponsor);
    sponsor->CloseVideo();
    const Rgba after = At(Capture("sponsor-video-closed"), 40, 40);  // the bare backdrop again
    EXPECT_NEAR(after[2], static_cast<int>(art::palette::kNight.b * 255.0f), 3);
}

TEST_F(SponsorCardPictureTest, TheBannerIsAMediumRectangleAtTheCentre) {
    auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (int id = 1; id <= 3; ++id) engine::PlayerPrefs::SetInt(SongAchievementStarKey(id), 3);
    session->playerInfo = std::make_unique<PlayerInfo>(std::vector<int32_t>{1, 2, 3});
    ads->ShowRectBanner();
    const engine::RgbaImage image = Capture("sponsor-banner");

    const Rgba outside = At(image, 640, 360 + 160);  // above the 300 × 250 rectangle
    const Rgba inside = At(image, 640 - 120, 360 - 80);
    EXPECT_GT(inside[0] + inside[1] + inside[2], outside[0] + outside[1] + outside[2] + 30);
}

}  // namespace
