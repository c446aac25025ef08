// The effect templates as they draw: one frame of a slice effect rendered headless and kept as a PNG
// (effect-slice.png in the test build folder) for looking at.
#include "app/scenes/EffectPrefabs.h"
#include "art/GameSprites.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "library/catalogue/EquipmentKinds.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "play/fx/FingerTrail.h"
#include "play/fx/FxPerfectLoading.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

int Brightness(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return p[0] + p[1] + p[2];
}

class EffectRender : public ::testing::Test {
protected:
    EffectRender() {
        std::string error;
        video = platform::OffscreenVideo::Create(640, 360, error);
        EXPECT_TRUE(video) << error;
        sprites = std::make_unique<SpriteLibrary>(video->GetBackend());
        art::RegisterGameSprites(*sprites);
        renderer = std::make_unique<SceneRenderer>(engine, video->GetBackend(), *sprites);
        renderer->clearColor = Color(0.055f, 0.063f, 0.118f);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag(Camera::kMainCameraTag);
        eye->AddComponent<Camera>()->fieldOfView = 60;
    }
    RgbaImage Shot(const char* file) {
        RgbaImage image = video->GetBackend().ReadPixels();
        std::string error;
        EXPECT_TRUE(platform::WritePng(std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / file, image, error))
            << error;
        return image;
    }

    ManualClock clock;
    Engine engine{clock};
    std::unique_ptr<platform::OffscreenVideo> video;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<SceneRenderer> renderer;
};

}  // namespace

// A diagonal cut 3.5 units ahead, 60 ms in: a bright flash at the cut, light along the 45° line,
// dark far off it.
TEST_F(EffectRender, ASliceEffectLightsItsCutAndLeavesTheCornersDark) {
    Prefab slice = app::MakeSliceEffect("fx/test_slice", "prism", app::CutStyle::CrossUpRight);
    ASSERT_NE(Instantiate(slice, {0, 0, 3.5f}), nullptr);
    engine.StepFrames(clock, 4);
    RgbaImage image = Shot("effect-slice.png");
    EXPECT_GT(Brightness(image, 320, 180), 600);
    EXPECT_GT(Brightness(image, 320 + 40, 180 + 40), 200) << "along the cut";
    EXPECT_LT(Brightness(image, 20, 340), 120);
    EXPECT_LT(Brightness(image, 620, 20), 120);
    engine.StepFrames(clock, 6);
    Shot("effect-slice-later.png");
    engine.StepFrames(clock, 34);  // 0.7 s: all gone
    EXPECT_LT(Brightness(video->GetBackend().ReadPixels(), 320, 180), 120);
}

TEST_F(EffectRender, TheBombAndTheTimingRingDraw) {
    ASSERT_NE(Instantiate(app::MakeBombEffect(), {-1.2f, 0, 4}), nullptr);
    GameObject* ring = Instantiate(app::MakeTimingRing(), {1.2f, 0, 4});
    ASSERT_NE(ring, nullptr);
    ring->GetComponent<FxPerfectLoading>()->Init(1.0f);
    engine.StepFrames(clock, 6);
    RgbaImage image = Shot("effect-bomb-ring.png");
    // 4 units ahead a unit is 78 pixels: the bomb at x = 226, the ring at x = 414 with its dots on a
    // circle of about 0.95 units (74 pixels), not inside it.
    EXPECT_GT(Brightness(image, 226, 180), 300) << "the bomb's flash";
    EXPECT_LT(Brightness(image, 414 + 30, 180 + 20), 200);
}

// A finger swept across the screen in the "neon_comet" style: a bright line behind it, its tip at
// the finger, nothing far off.
TEST_F(EffectRender, AFingerTrailFollowsTheFinger) {
    engine::PrefabLibrary::Register(app::MakeTrailLine("trails/neon_comet", "neon_comet"));
    engine::PrefabLibrary::Register(app::MakeTrailTip("fx/trail_neon_comet", "neon_comet"));
    FingerTrailShopInfo equipped;
    equipped.prefab = "trails/neon_comet";
    equipped.fxTrail = "fx/trail_neon_comet";
    ScriptedFingers fingers;
    TouchInput::Get().SetSource(&fingers);
    GameObject* object = GameObject::Create("FingerTrail");
    object->SetActive(false);
    object->AddComponent<FingerTrail>()->equippedTrail = [&equipped] { return &equipped; };
    object->SetActive(true);
    engine.StepFrames(clock, 1);  // the renderer sizes the camera to the picture

    for (int i = 0; i <= 6; ++i) {
        fingers.MoveTo(1, {160.0f + 40.0f * i, 140.0f + 12.0f * i});
        engine.StepFrames(clock, 1);
    }
    RgbaImage image = Shot("effect-trail.png");
    EXPECT_GT(Brightness(image, 380, 206), 250) << "the line just behind the finger";
    EXPECT_LT(Brightness(image, 320, 330), 120);
    EXPECT_LT(Brightness(image, 85, 70), 120);
    TouchInput::Get().SetSource(nullptr);
    engine::PrefabLibrary::Clear();
}

TEST_F(EffectRender, TheMenusBurstWhenASongStarts) {
    app::BuildPlayFx();
    engine.StepFrames(clock, 2);
    EXPECT_LT(Brightness(video->GetBackend().ReadPixels(), 320, 180), 120) << "nothing before the click";
    GameEventManager::OnClickPlay.Invoke();
    engine.StepFrames(clock, 8);
    RgbaImage image = Shot("effect-play.png");
    int lit = 0;
    for (int x = 200; x < 440; x += 8)
        for (int y = 80; y < 280; y += 8) lit += Brightness(image, x, y) > 200 ? 1 : 0;
    EXPECT_GT(lit, 10);
}
