// The play scene as the player sees it: a 1280 × 720 frame of the playfield with nodes in flight,
// rendered headless with the game's own sprites. The frames are written for looking at.
#include "app/scenes/Playfield.h"
#include "app/scenes/PlayfieldLayout.h"
#include "art/GameSprites.h"
#include "art/images/ThemeLooks.h"
#include "chart/playfield/ThemeScript.h"
#include "engine/physics/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "play/node/Node.h"
#include "play/node/NodeTemplates.h"
#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

Rgb PixelAt(const engine::RgbaImage& image, engine::Vector3 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, image.height - 1);
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}

int Difference(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct Flying {
    TypeDirection type;
    int lane;
    float depthAhead;  // in front of the goal line
};

// Nodes of every kind, near the goal and far down their lanes.
const Flying kFlying[] = {
    {TypeDirection::Right, 3, 0.0f}, {TypeDirection::Up, 4, 0.0f},    {TypeDirection::UpRight, 5, 0.0f},
    {TypeDirection::All, 7, 0.0f},   {TypeDirection::Bomb, 6, 4.0f},  {TypeDirection::DownLeft, 8, 6.0f},
    {TypeDirection::Left, 1, 9.0f},  {TypeDirection::Down, 0, 12.0f}, {TypeDirection::UpLeft, 2, 14.0f},
};

struct Frame {
    engine::RgbaImage withNodes;
    engine::RgbaImage withoutNodes;
    std::vector<engine::Vector3> nodesOnScreen;  // by kFlying order
    engine::Vector3 goalCell;                    // the centre lane's goal cell, top edge
};

Frame RenderPlayfield(const std::string& theme) {
    std::string error;
    auto video = platform::OffscreenVideo::Create(kWidth, kHeight, error);
    EXPECT_TRUE(video) << error;
    Frame frame;
    if (!video)
        return frame;
    engine::ManualClock time;
    engine::Engine engine{time};
    engine::SpriteLibrary sprites(video->GetBackend());
    art::RegisterGameSprites(sprites);
    engine::SceneRenderer renderer(engine, video->GetBackend(), sprites);

    app::PlayfieldObjects playfield = app::BuildPlayfield(theme);
    testkit::ManualAnalysisClock clock;
    playfield.ingameManager->analysisClock = &clock;
    engine.StepFrames(time, 1, 1.0 / 60.0);

    const float goalZ = playfield.goal->GetPosition().z;
    std::vector<engine::GameObject*> nodes;
    for (const Flying& f : kFlying) {
        engine::Vector3 at = playfield.spawnPos[f.lane]->GetPosition();
        at.z = goalZ + f.depthAhead;
        engine::GameObject* node = playfield.nodeTemplates->FindTemplate(f.type)->Instantiate(at, {});
        node->GetComponent<Node>()->Init(500, engine::Color::White(), 0.0f, f.lane, false, 5, 20, 1.0f);
        nodes.push_back(node);
    }
    engine.StepFrames(time, 1, 1.0 / 60.0);
    frame.withNodes = video->GetBackend().ReadPixels();
    const engine::Camera* camera = engine::Camera::GetMain();
    for (engine::GameObject* node : nodes)
        frame.nodesOnScreen.push_back(camera->WorldToScreenPoint(node->GetTransform().GetPosition()));
    frame.goalCell = camera->WorldToScreenPoint(
        engine::Vector3{kCameraInGameX, app::playfield::kLaneCentreHeight + 0.39f, goalZ});

    for (engine::GameObject* node : nodes) node->SetActive(false);
    engine.StepFrames(time, 1, 1.0 / 60.0);
    frame.withoutNodes = video->GetBackend().ReadPixels();
    return frame;
}

void Keep(const engine::RgbaImage& image, const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "tarvelle-art";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(platform::WritePng(folder / name, image, error)) << error;
}

TEST(PlayfieldLookTest, NodesShowTheirFacesWhereTheCameraProjectsThemOverALitBackdrop) {
    const Frame frame = RenderPlayfield("");
    ASSERT_EQ(frame.withNodes.width, kWidth);
    Keep(frame.withNodes, "playfield.png");

    // The backdrop: a sky that is neither the clear colour nor black, lighter toward the horizon.
    const Rgb top = PixelAt(frame.withoutNodes, {kWidth * 0.5f, kHeight - 4.0f, 0});
    const Rgb horizon = PixelAt(frame.withoutNodes, {kWidth * 0.1f, kHeight * 0.5f + 60.0f, 0});
    EXPECT_GT(top.Sum(), 12);
    EXPECT_GT(horizon.Sum(), top.Sum() + 30) << "the sky brightens toward the horizon";

    // Every node changes the picture where the camera puts it; the near ones show the white mark at
    // their centre (the arrow or the All dot), the bomb its red core.
    ASSERT_EQ(frame.nodesOnScreen.size(), std::size(kFlying));
    for (size_t i = 0; i < std::size(kFlying); ++i) {
        const engine::Vector3 at = frame.nodesOnScreen[i];
        ASSERT_GT(at.z, 0.0f);
        EXPECT_GT(Difference(PixelAt(frame.withNodes, at), PixelAt(frame.withoutNodes, at)), 60)
            << "node " << i << " at (" << at.x << ", " << at.y << ")";
        const Rgb centre = PixelAt(frame.withNodes, at);
        if (kFlying[i].type == TypeDirection::Bomb) {
            const Rgb core = PixelAt(frame.withNodes, {at.x + 7, at.y, 0});
            EXPECT_GT(core.r, core.g + 60) << "bomb core";
        } else if (kFlying[i].depthAhead == 0.0f) {
            EXPECT_GT(std::min({centre.r, centre.g, centre.b}), 200) << "node " << i << " mark";
        }
    }
    // Nodes grow as they come: a node at the goal is drawn wider than one further down its lane.
    auto width = [&](engine::Vector3 at) {
        auto changed = [&](int dx) {
            return Difference(PixelAt(frame.withNodes, {at.x + dx, at.y, 0}),
                              PixelAt(frame.withoutNodes, {at.x + dx, at.y, 0})) > 30;
        };
        int left = 0, right = 0;
        while (left < 400 && changed(-left - 1)) ++left;
        while (right < 400 && changed(right + 1)) ++right;
        return left + right + 1;
    };
    const int nearWidth = width(frame.nodesOnScreen[0]), farWidth = width(frame.nodesOnScreen[4]);
    EXPECT_GT(nearWidth, farWidth * 3 / 2) << nearWidth << " against " << farWidth;

    // The goal cell of the centre lane glows in the goal colour over the backdrop.
    EXPECT_GT(PixelAt(frame.withoutNodes, frame.goalCell).Sum(), horizon.Sum() + 60);
}

// The playfield is dressed in its theme where it is built, in the play and the tutorial alike: the
// theme's one marker tells the nodes its shadow sprite, and goes with the scene.
TEST(PlayfieldLookTest, CarriesItsThemesShadowForTheNodes) {
    for (const art::images::ThemeLook& look : art::images::GetThemeLooks()) {
        engine::ManualClock time;
        engine::Engine engine{time};
        app::BuildPlayfield("themes/" + look.key);
        std::vector<ThemeScript*> markers;
        engine.FindComponentsOfType(markers);
        ASSERT_EQ(markers.size(), 1u) << look.key;
        EXPECT_EQ(markers.front()->shadow, art::images::ThemeShadowName(look));
    }
}

// Not a check: the same frame in every theme, for looking at.
TEST(PlayfieldLookTest, WritesEveryTheme) {
    for (const art::images::ThemeLook& look : art::images::GetThemeLooks()) {
        const Frame frame = RenderPlayfield("themes/" + look.key);
        Keep(frame.withNodes, "playfield-" + look.key + ".png");
    }
}

}  // namespace
