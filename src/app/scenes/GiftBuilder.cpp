#include "app/scenes/GiftBuilder.h"

#include "app/scenes/PlayfieldLayout.h"
#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/gift/ItemReward.h"
#include "play/gift/ProcessGiftUI.h"
#include "play/gift/SurfaceActiveItem.h"
#include "play/hud/PlayCaptions.h"

#include <string>

namespace app {

namespace {

using art::Box;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace palette = art::palette;
namespace sprite = art::sprite;
namespace ui = engine::ui;

// The reward gem, scene units at the cut position (about 3.5 units in front of the camera, where a
// 60° view is about 4 units tall).
constexpr float kGemSize = 1.25f;                // across the body, corner to corner ~1.8
constexpr Vector3 kGemHitBox{1.9f, 1.9f, 0.6f};  // generous: a slash anywhere over the glow counts
constexpr float kGemGlowSize = 4.2f;
constexpr float kGemHaloSize = 2.9f;
constexpr float kGemIdlePulse = 1.06f;  // scale the body breathes to
// One way only: the yoyo loop takes 0.7 s out and 0.7 s back, so a full breath lasts 1.4 s.
constexpr float kGemIdleSeconds = 0.7f;
constexpr float kHaloTurnSeconds = 6.0f;  // one turn of the halo
// A plain quad (a name the sprite library does not hold draws as one) turned 45° is a diamond.
constexpr char kPlainQuad[] = "reward/facet";

// The progress panel, canvas units on the 1280 × 720 reference.
constexpr Vector2 kPanelSize{300.0f, 84.0f};
constexpr Vector2 kPanelOffset{-28.0f, 24.0f};  // from the bottom-right corner
// The track starts 84 units into the 300-unit panel, so it ends at 84 + 190 = 274 and leaves 26
// units on the right. A wider bar has to fit that space.
constexpr float kBarWidth = 190.0f;
constexpr float kBarHeight = 14.0f;
constexpr Vector2 kOfferSize{260.0f, 64.0f};
constexpr float kOfferPulse = 1.08f;
constexpr float kOfferPulseSeconds = 0.45f;

GameObject* MakeSprite(GameObject* parent, const std::string& name, const std::string& spriteName,
                       Color color, float size, float depth, float turnDegrees = 0.0f, Vector2 offset = {}) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = spriteName;
    renderer->color = color;
    engine::Transform& t = object->GetTransform();
    t.SetLocalPosition({offset.x, offset.y, depth});
    t.SetLocalScale({size, size, 1.0f});
    if (turnDegrees != 0.0f)
        t.SetLocalRotation(engine::Quaternion::AngleAxis(turnDegrees, Vector3::Forward()));
    return object;
}

// Gold sparks drifting out of the gem while it shows.
// Keeps `label` in the current language with the play caption `caption`.
void KeepInLanguage(ui::Text* label, PlayCaption caption) {
    // The label is dereferenced just below to reach its object, so a missing one has to leave
    // here.
    if (!label)
        return;
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    // The caption is captured by value because this function has returned by the time later calls
    // ask for the text. Each call looks the caption up again instead of keeping a string from one
    // language.
    localized->source = [caption] { return GetPlayCaption(caption); };
    localized->Refresh();
}

engine::ParticleSettings GemSparkles() {
    engine::ParticleSettings settings;
    settings.looping = true;
    settings.duration = 1.0f;
    // At 22 sparks a second living at most 1.1 s, about 24 are alive at once; raising the rate or
    // the lifetime raises that in proportion.
    settings.rateOverTime = 22.0f;
    settings.startLifetime = {0.6f, 1.1f};
    settings.startSpeed = {0.4f, 1.1f};
    settings.startSize = {0.06f, 0.16f};
    settings.startColorMin = palette::kGold;
    settings.startColorMax = Color{1.0f, 0.95f, 0.75f};
    settings.shape.type = engine::ParticleShapeType::Circle;
    settings.shape.radius = 0.7f;
    settings.colorOverLifetime = engine::ParticleGradient::FadeOut(0.4f);
    settings.sizeOverLifetime = engine::ParticleCurve::Linear(1.0f, 0.3f);
    settings.sprite = sprite::kFxStar;
    return settings;
}

}  // namespace

ItemReward* BuildRewardItem() {
    GameObject* root = GameObject::Create("ItemReward");
    root->SetTag("Node");  // the ray tester reports fingers over it as over a node
    root->AddComponent<engine::BoxCollider>()->size = kGemHitBox;

    // Shaking and breathing act on different transforms: the shake moves Look with everything
    // under it, while the idle tween scales only Body. Merging the two objects would put both
    // effects on one transform.
    GameObject* look = GameObject::Create("Look", &root->GetTransform());  // what a slash shakes
    MakeSprite(look, "Glow", sprite::kGlow, palette::kHot.WithAlpha(0.75f), kGemGlowSize, 0.12f);
    GameObject* halo =
        MakeSprite(look, "Halo", sprite::kFxRing, palette::kGold.WithAlpha(0.8f), kGemHaloSize, 0.08f);
    auto* haloSpin = halo->AddComponent<engine::TweenAnimation>();
    haloSpin->autoPlay = true;
    haloSpin->Add("Spin", [](GameObject& object) {
        // A turn of 360 degrees ends in the orientation it began with, so Full mode is needed to
        // ask for the whole revolution. Linear easing keeps the speed at 360 / 6 = 60 degrees a
        // second, with no slowing where one loop meets the next.
        return engine::tween::RotateLocal(object.GetTransform(), {0.0f, 0.0f, 360.0f}, kHaloTurnSeconds,
                                          engine::tween::RotateMode::Full)
            .SetLoops(-1)
            .SetEase(engine::Ease::Linear);
    });

    // The body: a deep outer diamond, a bright inner one, a highlight facet up-left, a twinkle.
    GameObject* body = GameObject::Create("Body", &look->GetTransform());
    MakeSprite(body, "Outer", kPlainQuad, palette::kAccentDeep, kGemSize, 0.02f, 45.0f);
    MakeSprite(body, "Inner", kPlainQuad, palette::kAccent, kGemSize * 0.68f, 0.01f, 45.0f);
    MakeSprite(body, "Core", kPlainQuad, Color{0.85f, 0.98f, 1.0f}, kGemSize * 0.3f, 0.0f, 45.0f);
    // The shift is a fifth of the gem size each way, -0.25 and 0.25 for 1.25, so the facet follows
    // if the gem is resized.
    MakeSprite(body, "Facet", kPlainQuad, Color{1.0f, 1.0f, 1.0f, 0.45f}, kGemSize * 0.22f, -0.01f, 45.0f,
               {-kGemSize * 0.2f, kGemSize * 0.2f});
    MakeSprite(body, "Twinkle", sprite::kFxStar, Color::White(), kGemSize * 0.55f, -0.02f, 0.0f,
               {kGemSize * 0.3f, kGemSize * 0.32f});
    auto* breathe = body->AddComponent<engine::TweenAnimation>();
    breathe->autoPlay = true;
    breathe->Add("Idle", [](GameObject& object) {
        return engine::tween::Scale(object.GetTransform(), kGemIdlePulse, kGemIdleSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    });

    // Parented to the root instead of Look, so neither the slash shake nor the breathing moves the
    // emitter.
    GameObject* sparkles = GameObject::Create("Sparkles", &root->GetTransform());
    sparkles->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    sparkles->AddComponent<engine::ParticleSystem>(GemSparkles());

    auto* item = root->AddComponent<ItemReward>();
    item->shakeTarget = &look->GetTransform();
    root->SetActive(false);

    // Placed where nodes are cut once the conductor knows that point.
    GameObject* surface = GameObject::Create("RewardSurface");
    // This component sits on its own object, outside the gem's tree, so switching the gem off does
    // not switch it off too.
    surface->AddComponent<SurfaceActiveItem>()->target = &root->GetTransform();
    root->GetTransform().SetPosition({kCameraInGameX, playfield::kLaneCentreHeight, 0.0f});
    return item;
}

GiftProgressObjects BuildGiftProgress(GameObject* canvas) {
    GiftProgressObjects out;
    GameObject* panel =
        art::MakeRect(canvas, "ProcessGiftUI", Box::Anchored({1, 0}, kPanelSize, kPanelOffset));
    out.panel = panel;
    // Shown over the playfield: a swipe that starts on it still cuts.
    art::MakeCard(panel, "Card", Box::Fill(), palette::kPanel.WithAlpha(0.85f))->raycastTarget = false;

    GameObject* badge = &art::MakeImage(panel, "Badge", Box::Anchored({0, 0.5f}, {60, 60}, {12, 0}),
                                        palette::kPanelRaised, sprite::kCircle)
                             ->GetGameObject();
    art::MakeImage(badge, "Icon", Box::Centered({38, 38}), palette::kGold, sprite::kGift);
    KeepInLanguage(art::MakeLabel(panel, "Caption", Box::Anchored({0, 1}, {140, 30}, {84, -10}), "",
                                  art::fontsize::kSmall, palette::kTextDim, ui::TextAnchor::MiddleLeft),
                   PlayCaption::GiftCaption);
    out.count = art::MakeLabel(panel, "Count", Box::Anchored({1, 1}, {100, 30}, {-16, -10}), "0/10",
                               art::fontsize::kSmall, palette::kText, ui::TextAnchor::MiddleRight);

    ui::Image* track =
        art::MakeImage(panel, "Track", Box::Anchored({0, 0}, {kBarWidth, kBarHeight}, {84, 18}),
                       Color{1, 1, 1, 0.12f}, sprite::kButton);
    Box fill;
    fill.anchorMin = fill.anchorMax = {0.0f, 0.5f};
    fill.pivot = {0.0f, 0.5f};  // the bar grows from its left end as its horizontal scale rises
    fill.size = {kBarWidth, kBarHeight};
    ui::Image* bar =
        art::MakeImage(&track->GetGameObject(), "Process", fill, palette::kGold, sprite::kButton);

    // The gift offer, over the panel: a pulsing gold button.
    GameObject* offer =
        art::MakeRect(panel, "RewardPnl", Box::Anchored({1, 1}, kOfferSize, {0, kOfferSize.y + 14}));
    art::MakeImage(offer, "Glow", Box::Fill(-26), palette::kGold.WithAlpha(0.55f), sprite::kGlow);
    art::ButtonParts open =
        art::MakeButton(offer, "GetGift", Box::Fill(), GetPlayCaption(PlayCaption::OpenGift),
                        art::ButtonStyle::Gold, sprite::kGift);
    KeepInLanguage(open.label, PlayCaption::OpenGift);
    auto* pulse = open.object->AddComponent<engine::TweenAnimation>();
    pulse->Add("Pulse", [](GameObject& object) {
        return engine::tween::Scale(object.GetTransform(), kOfferPulse, kOfferPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuad);
    });
    offer->SetActive(false);

    auto* process = panel->AddComponent<ProcessGiftUI>();
    process->imgProcess = bar;
    process->doButtonGetGift = pulse;
    process->goRewardPnl = offer;
    process->txtCount = out.count;
    process->maxWidth = kBarWidth;
    open.button->onClick.AddListener(process, &ProcessGiftUI::GetGift);
    out.process = process;
    process->Init();
    return out;
}

}  // namespace app
