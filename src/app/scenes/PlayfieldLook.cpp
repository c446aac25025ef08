#include "app/scenes/PlayfieldLook.h"

#include "app/scenes/PlayfieldLayout.h"
#include "art/PlaySprites.h"
#include "art/SpriteNames.h"
#include "chart/playfield/FloorScroll.h"
#include "chart/playfield/ThemeScript.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"

#include <cmath>
#include <string>

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace images = art::images;

// The backdrop's width in half view heights: screens up to 2.35 : 1 (phones at 19.5 : 9 are 2.17 : 1),
// with room for the camera's shake.
constexpr float kBackdropWidth = 4.7f;

// Half the view's height at `depth` in front of the camera (scene units).

float HalfViewHeight(float depth) {
    return std::tan(playfield::kCameraFieldOfView * 0.5f * engine::Mathf::Deg2Rad) * depth;
}

engine::SpriteRenderer* AddSprite(engine::Transform& parent, const std::string& name,
                                  const std::string& sprite, Vector3 localPosition, Vector3 scale,
                                  Color color = Color::White()) {
    GameObject* object = GameObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(localPosition);
    object->GetTransform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    // The stage rides with the camera, so most of it looks the same every frame: the renderer keeps
    // it in its cached backdrop layer. What moves says so.
    renderer->isStatic = true;
    return renderer;
}

// The backdrop, far behind the spawn points, as wide as kBackdropWidth says.
void BuildSky(engine::Transform& stage, const images::ThemeLook& look) {
    constexpr float kSkyDepth = 95.0f;
    const float half = HalfViewHeight(kSkyDepth);
    AddSprite(stage, "Sky", images::ThemeSkyName(look), {0, 0, kSkyDepth},
              {half * kBackdropWidth, half * 2.04f, 1});

    // The lights' lower edge sits on the horizon (the camera's eye level); both pictures come in
    // columns laid side by side.
    constexpr float kLightsDepth = 92.0f;
    const float lightsHalf = HalfViewHeight(kLightsDepth);
    const float lightsWidth = lightsHalf * kBackdropWidth;
    const float lightsAspect = images::kDecorationWidth / static_cast<float>(images::kDecorationHeight);
    const float lightsHeight = lightsWidth / lightsAspect;
    constexpr float kSilhouetteDepth = 88.0f;
    const float silhouetteHalf = HalfViewHeight(kSilhouetteDepth);
    const float silhouetteWidth = silhouetteHalf * kBackdropWidth;
    const float silhouetteAspect = images::kSilhouetteWidth / static_cast<float>(images::kSilhouetteHeight);
    const float silhouetteHeight = silhouetteHalf * 0.3f;
    constexpr int kTiles = images::kBackdropTiles;
    for (int tile = 0; tile < kTiles; ++tile) {
        const float across = static_cast<float>(tile) - (kTiles - 1) * 0.5f;
        AddSprite(stage, "SkyLights", images::ThemeDecorationName(look, tile),
                  {across * lightsWidth / kTiles, lightsHeight * 0.5f, kLightsDepth},
                  {lightsWidth / lightsAspect, lightsHeight, 1});
        AddSprite(stage, "Silhouette", images::ThemeSilhouetteName(look, tile),
                  {across * silhouetteWidth / kTiles, silhouetteHeight * 0.5f - 0.05f, kSilhouetteDepth},
                  {silhouetteWidth / silhouetteAspect, silhouetteHeight, 1});
    }
    AddSprite(stage, "HorizonGlow", art::sprite::kGlow, {0, 0, kLightsDepth - 1.0f},
              {lightsHalf * 3.2f, lightsHalf * 0.55f, 1}, look.glow.WithAlpha(0.75f));
}

// Lines along the floor between the lane columns and out to the sides, cut into pieces that grow
// with distance (each piece is sorted by its own depth and dropped alone when behind the camera).
void BuildFloor(engine::Transform& stage, const images::ThemeLook& look, float floorY) {
    const engine::Quaternion flat = engine::Quaternion::AngleAxis(90.0f, Vector3::Right());
    constexpr int kLines = 12;
    for (int i = 0; i < kLines; ++i) {
        const float column = static_cast<float>(i) - (kLines - 1) * 0.5f;  // -5.5 .. 5.5
        const float x = column * playfield::kLaneColumnSpacing;
        const bool edge = std::fabs(column) < 2.0f;  // the four lines that bound the three lane columns
        float nearZ = 1.0f;
        for (int piece = 0; nearZ < 85.0f; ++piece) {
            const float length = 0.6f + nearZ * 0.3f;
            const float mid = nearZ + length * 0.5f;
            const float fade = std::clamp(1.0f - mid / 85.0f, 0.0f, 1.0f);
            const float alpha = (edge ? 0.75f : 0.3f) * fade;
            engine::SpriteRenderer* line =
                AddSprite(stage, "FloorLine", art::sprite::kFloorLine, {x, floorY, mid},
                          {edge ? 0.07f : 0.05f, length, 1}, look.lane.WithAlpha(alpha));
            line->GetTransform().SetLocalRotation(flat);
            nearZ += length;
        }
    }
    // Rungs across the floor, running toward the player about as fast as nodes reach the goal.
    GameObject* rungs = GameObject::Create("FloorRungs", &stage);
    rungs->GetTransform().SetLocalPosition({0, floorY, 0});
    auto* scroll = rungs->AddComponent<FloorScroll>();
    scroll->speed = 5.0f;
    scroll->nearDepth = 1.5f;
    scroll->length = 60.0f;
    scroll->colour = look.lane.WithAlpha(0.3f);
    constexpr int kRungs = 20;
    for (int i = 0; i < kRungs; ++i) {
        const float z = scroll->nearDepth + scroll->length * static_cast<float>(i) / kRungs;
        engine::SpriteRenderer* rung =
            AddSprite(rungs->GetTransform(), "FloorRung", art::sprite::kFloorLine, {0, 0, z},
                      {0.05f, 13.2f, 1}, scroll->colour.WithAlpha(scroll->colour.a * scroll->GetFade(z)));
        rung->isStatic = false;  // runs toward the player
        rung->GetTransform().SetLocalRotation(flat *
                                              engine::Quaternion::AngleAxis(90.0f, Vector3::Forward()));
    }
}

// The nine cells of the goal line, where nodes are cut.
void BuildGoal(engine::Transform& stage, const images::ThemeLook& look) {
    const Vector3 centre = playfield::GetLanePosition(4);
    for (int lane = 0; lane < 9; ++lane) {
        const Vector3 at = playfield::GetLanePosition(lane) - centre;
        AddSprite(stage, "GoalCell " + std::to_string(lane), art::sprite::kGoalCell,
                  {at.x, at.y, kGoalDepthInFrontOfCamera}, {1.0f, 1.0f, 1}, look.goal.WithAlpha(0.55f));
    }
}

}  // namespace

const images::ThemeLook& GetEquippedThemeLook() {
    DataManager* data = DataManager::GetInstance();
    const ThemeInfo* theme = data ? data->GetTheme() : nullptr;
    return images::FindThemeLook(theme ? theme->prefabTheme : std::string());
}

void BuildPlayfieldLook(engine::Transform& camera, const images::ThemeLook& look) {
    GameObject* stage = GameObject::Create("Stage", &camera);
    // The camera stands at the centre lane's height, so the floor lies this far below it.
    const float floorY = playfield::kFloorHeight - playfield::kLaneCentreHeight;
    BuildSky(stage->GetTransform(), look);
    BuildFloor(stage->GetTransform(), look, floorY);
    BuildGoal(stage->GetTransform(), look);

    GameObject* spawns = GameObject::Create("SpawnGlows");
    for (int lane = 0; lane < 9; ++lane)
        AddSprite(spawns->GetTransform(), "SpawnGlow " + std::to_string(lane), art::sprite::kSpawnGlow,
                  playfield::GetLanePosition(lane) + Vector3{0, 0, 0.5f}, {1.6f, 1.6f, 1},
                  look.lane.WithAlpha(0.5f));

    GameObject* theme = GameObject::Create("Theme " + look.key);
    theme->AddComponent<ThemeScript>()->shadow = images::ThemeShadowName(look);
}

}  // namespace app
