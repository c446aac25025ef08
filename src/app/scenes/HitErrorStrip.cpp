#include "app/scenes/HitErrorStrip.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/hud/HitErrorMeter.h"

namespace app {
namespace {

constexpr float kHalfWidth = 210.0f;  // centre line to either end
constexpr float kHeight = 26.0f;
constexpr float kFromBottom = 18.0f;
constexpr int kTicks = 24;  // more than a dense chart cuts in the fade time
constexpr engine::Vector2 kTickSize{5.0f, 34.0f};  // taller than the bar, so a fresh tick stands out

}  // namespace

HitErrorMeter* BuildHitErrorStrip(engine::GameObject* canvas) {
    namespace palette = art::palette;
    using art::Box;
    engine::GameObject* root =
        art::MakeRect(canvas, "HitErrorMeter", Box::Anchored({0.5f, 0}, {2 * kHalfWidth + 20, kHeight}, {0, kFromBottom}));
    art::GetRect(root)->keepsLeftToRight = true;  // early on the left, late on the right, in every language
    auto* meter = root->AddComponent<HitErrorMeter>();
    meter->halfWidth = kHalfWidth;
    engine::GameObject* strip = art::MakeRect(root, "Strip", Box::Fill());
    meter->strip = strip;
    art::MakeImage(strip, "Bar", Box::Fill(), {0.0f, 0.0f, 0.0f, 0.45f}, art::sprite::kButton);
    engine::Color bandColour = palette::kGood;
    bandColour.a = 0.35f;
    engine::ui::Image* band = art::MakeImage(strip, "Perfect", Box::Centered({40, kHeight - 8}), bandColour);
    meter->band = art::GetRect(&band->GetGameObject());
    art::MakeImage(strip, "Centre", Box::Centered({2, kHeight}), palette::kText);
    for (int i = 0; i < kTicks; ++i) {
        engine::ui::Image* tick = art::MakeImage(strip, "Tick", Box::Centered(kTickSize), palette::kGood);
        tick->GetGameObject().SetActive(false);
        meter->ticks.push_back(tick);
    }
    return meter;
}

}  // namespace app
