#include "engine/Engine.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/video/OffscreenVideo.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

int RedAt(const RgbaImage& image, int x, int y) {
    return image.At(x, image.height - 1 - y)[0];  // (x, y) from the bottom-left
}

ParticleSettings StillRed(float size) {
    ParticleSettings s;
    s.playOnAwake = false;
    s.rateOverTime = 0.0f;
    s.startSpeed = 0.0f;
    s.startSize = size;
    s.startColorMin = s.startColorMax = Color(0.4f, 0.0f, 0.0f);
    return s;
}

}  // namespace

// Two still particles at one spot add up in the world; under a canvas a particle sits in canvas units.
TEST(ParticleRenderTest, WorldParticlesAddUpAndCanvasParticlesUseCanvasUnits) {
    std::string error;
    auto video = platform::OffscreenVideo::Create(64, 64, error);
    ASSERT_TRUE(video) << error;
    ManualClock clock;
    Engine engine{clock};
    SpriteLibrary sprites(video->GetBackend());
    SceneRenderer renderer(engine, video->GetBackend(), sprites);
    renderer.clearColor = Color::Black();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->fieldOfView = 60;

    // 10 units ahead one unit is about 5.5 pixels: a 2-unit particle covers the centre ±5 pixels.
    GameObject* world = GameObject::Create("Sparks");
    world->GetTransform().SetPosition({0, 0, 10});
    world->AddComponent<ParticleSystem>(StillRed(2.0f))->Emit(2);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>()->referenceResolution = {32, 32};  // 2 pixels a unit
    GameObject* uiFx = GameObject::Create("UiFx", &canvasObject->GetTransform());
    ParticleSystem* uiSystem = ui::AddCanvasParticles(*uiFx);
    uiFx->GetComponent<ui::RectTransform>()->layout = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {0, 0}};
    uiSystem->GetSettings() = StillRed(4.0f);
    uiSystem->GetSettings().startColorMin = uiSystem->GetSettings().startColorMax = Color(1, 0, 0);
    uiSystem->Emit(1);  // at the rectangle's pivot: 8 units (16 pixels) above the centre, 8 pixels wide

    engine.StepFrames(clock, 1);
    RgbaImage image = video->GetBackend().ReadPixels();
    EXPECT_NEAR(RedAt(image, 32, 32), 204, 4);
    EXPECT_NEAR(RedAt(image, 36, 28), 204, 4);
    EXPECT_EQ(RedAt(image, 32, 40), 0);
    EXPECT_EQ(RedAt(image, 32, 48), 255);
    EXPECT_EQ(RedAt(image, 35, 51), 255);
    EXPECT_EQ(RedAt(image, 38, 48), 0);

    world->GetComponent<ParticleSystem>()->Clear();
    engine.StepFrames(clock, 1);
    EXPECT_EQ(RedAt(video->GetBackend().ReadPixels(), 32, 32), 0);
}
