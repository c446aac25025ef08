/*
 * Builds the play scene's interface under one canvas and returns the pieces the scene needs in
 * GameUiObjects. BuildGameUi is the entry: it switches the canvas off, adds GameUI, lets a helper
 * build each region and store its widgets in the components' fields, then switches the canvas on
 * so they wake fully connected. Order matters twice over: later siblings draw over earlier ones,
 * and some helpers read what earlier ones stored, such as the labels BuildEffects animates or the
 * alert BuildRevivePanel passes on. The Perfect gauges sit apart, on their own canvas that
 * outlives a single play.
 */
#include "app/scenes/GameUiBuilder.h"

#include "app/scenes/GiftBuilder.h"
#include "app/scenes/VersusUi.h"

#include "app/scenes/ScreenPanelParts.h"
#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/UnlockNewUI.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/end/EndGameBonus.h"
#include "play/end/EndGameUI.h"
#include "play/end/GameOverUI.h"
#include "play/end/PauseUI.h"
#include "play/end/ReviveUI.h"
#include "app/scenes/CutTimingRow.h"
#include "app/scenes/HitErrorStrip.h"
#include "play/end/SliceHistogramView.h"
#include "play/end/SliceOffsetCollector.h"
#include "play/gift/ItemReward.h"
#include "play/gift/ProcessGiftUI.h"
#include "play/hud/AlertIconInGame.h"
#include "play/hud/AlertInGame.h"
#include "play/hud/CutFeedback.h"
#include "play/hud/GamePlayUI.h"
#include "play/hud/GameUI.h"
#include "play/hud/ItemPerfectUI.h"
#include "play/hud/MivoUiControl.h"
#include "play/hud/PerfaceUIPanel.h"
#include "play/hud/PlayCaptions.h"
#include "play/swipe/ButtonGame.h"
#include "text/StringDictionary.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace app {

namespace {

using art::Box;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace sprite = art::sprite;
namespace ui = engine::ui;

// Drawing order of the play's canvases: the Perfect gauges under the HUD, the HUD under its panels.
constexpr int kPerfectOverlayOrder = 5;
constexpr int kHudOrder = 10;

// HUD layout, canvas units on the 1280 × 720 reference.
constexpr float kMargin = 28.0f;
constexpr float kScoreSize = 72.0f;
// Half of this, 220, is what the song block keeps clear on its side of the centre. The score
// label's own box is wider, 640, so a score drawn wider than 440 would run into the title's space.
constexpr float kScoreRoom = 440.0f;  // width kept for the score at the top centre (eight digits)
constexpr float kHudStarSize = 40.0f;
// Measured from centre to centre: stars 40 wide leave 10 between them.
constexpr float kHudStarGap = 50.0f;
constexpr float kComboSize = 64.0f;
constexpr float kRateDiameter = 92.0f;
constexpr float kPauseSize = 72.0f;

// The words at the cut: enough labels for the fastest run of waves, small enough to see through.
constexpr int kCutMarks = 8;
constexpr float kCutMarkSize = 26.0f;

// Result panel.
constexpr Vector2 kEndCard{1060.0f, 640.0f};
constexpr float kEndStarSize = 104.0f;
// Also from centre to centre. The middle star is enlarged to 119.6, so its half and a side star's
// half take 111.8 of the 124, leaving about 12 between them.
constexpr float kEndStarGap = 124.0f;
constexpr Vector2 kHistogramCard{470.0f, 330.0f};
// The plot is 30 taller than the highest bar, which leaves room above the bars for the 26-high
// label of the Perfect band.
constexpr float kHistogramBarsHeight = 170.0f;

// The Perfect gauge: two halves either side of the screen's centre line, low on the screen.
constexpr Vector2 kGaugeHalf{170.0f, 8.0f};
// The SliceTut burst is anchored at the same fraction, so it stays on the gauge's line. On a
// 720-high canvas that is 144 units up.
constexpr float kGaugeHeight = 0.2f;  // fraction of the screen from the bottom

const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Color kStarOff{1.0f, 1.0f, 1.0f, 0.22f};

// A star slot: a dim outline frame and the lit star over it (returned), the frame as `frame`.
ui::Image* MakeStarSlot(GameObject* parent, const std::string& name, Vector2 offset, float size,
                        GameObject** frame) {
    // The frame is made first so that the lit star, a sibling in the same box, covers it. Hiding
    // the star then uncovers the dim frame, with nothing else to switch.
    ui::Image* outline =
        art::MakeImage(parent, name + "Frame", Box::Centered({size, size}, offset), kStarOff, sprite::kStar);
    // A caller that doesn't need the frame may pass null.
    if (frame)
        *frame = &outline->GetGameObject();
    return art::MakeImage(parent, name, Box::Centered({size, size}, offset), palette::kGold, sprite::kStar);
}

// Keeps `label` in the current language: `source` is read again on every change of language.
void LocalizeBy(ui::Text* label, std::function<std::string()> source) {
    // A null label is accepted and ignored, so callers can pass on an optional part of a widget
    // without testing it.
    if (!label)
        return;
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    // The function is kept as long as the label's component, so whatever it captures must live as
    // long too. Callers here capture captions by value, or a component on the label's own popup.
    localized->source = std::move(source);
    // Fills the label at once, which is why several callers create it with an empty text.
    localized->Refresh();
}

// The same with the play caption `caption`.
void LocalizePlay(ui::Text* label, PlayCaption caption) {
    LocalizeBy(label, [caption] { return GetPlayCaption(caption); });
}

// A label whose text is the play caption `caption` in the current language.
ui::Text* MakeCaption(GameObject* parent, const std::string& name, const Box& box, PlayCaption caption,
                      float fontSize, Color colour, ui::TextAnchor anchor = ui::TextAnchor::MiddleCenter) {
    // The box is fixed here while the text can change with the language, so it needs room for the
    // longest translation.
    ui::Text* label = art::MakeLabel(parent, name, box, GetPlayCaption(caption), fontSize, colour, anchor);
    LocalizePlay(label, caption);
    return label;
}

// A house-style button labelled with the play caption `caption` in the current language.
art::ButtonParts MakeCaptionButton(GameObject* parent, const std::string& name, const Box& box,
                                   PlayCaption caption, art::ButtonStyle style,
                                   const std::string& icon = "") {
    art::ButtonParts parts = art::MakeButton(parent, name, box, GetPlayCaption(caption), style, icon);
    LocalizePlay(parts.label, caption);
    return parts;
}

// A popup whose title is the play caption `caption` in the current language.
art::PopupParts MakeCaptionPopup(GameObject* canvas, const std::string& name, Vector2 size,
                                 PlayCaption caption) {
    art::PopupParts popup = art::MakePopup(canvas, name, size, GetPlayCaption(caption));
    LocalizePlay(popup.title, caption);
    return popup;
}

// OK and Cancel side by side, or a single OK, at the bottom of a message card.
void MakeAlertButtons(AlertInGame& alert, GameObject* card, const Box& pairLeft, const Box& pairRight,
                      const Box& single) {
    // OK takes the right place of the pair and Cancel the left. The single OK is built as well and
    // overlaps both: in the alerts made here it covers -130 to 130, the pair -235 to -15 and 15 to
    // 235. The pair and the single button must therefore not be shown together.
    art::ButtonParts ok = MakeTextButton(card, "Ok", pairRight, ScreenText::Ok, art::ButtonStyle::Primary);
    art::ButtonParts cancel =
        MakeTextButton(card, "Cancel", pairLeft, ScreenText::Cancel, art::ButtonStyle::Secondary);
    art::ButtonParts singleOk =
        MakeTextButton(card, "SingleOk", single, ScreenText::Ok, art::ButtonStyle::Primary);
    alert.btnOk = ok.button;
    alert.btnCancel = cancel.button;
    alert.btnSingleOk = singleOk.button;
    ok.button->onClick.AddListener(&alert, &AlertInGame::OnClickOk);
    // Both OK buttons run the same handler, so the alert's answer doesn't depend on which layout
    // was shown.
    singleOk.button->onClick.AddListener(&alert, &AlertInGame::OnClickOk);
    cancel.button->onClick.AddListener(&alert, &AlertInGame::OnClickCancel);
}

// Makes an alert of either type on a 660 by 320 popup. Alert must derive from AlertInGame, as the
// buttons are wired through that base. The flag moves the text aside while the type decides
// whether an icon is made, so the two have to agree: true goes with AlertIconInGame, false with
// AlertInGame.
template <typename Alert>
Alert* MakeAlert(GameObject* canvas, const std::string& name, bool withIcon) {
    art::PopupParts popup = art::MakePopup(canvas, name, {660.0f, 320.0f}, "");
    auto* alert = popup.root->AddComponent<Alert>();
    // With an icon the text covers -160 to 300, clear of the icon's -286 to -174. Without one it
    // is centred and 580 wide.
    const Box text =
        withIcon ? Box::Centered({460.0f, 150.0f}, {70.0f, 30.0f}) : Box::Centered({580.0f, 150.0f}, {0, 30});
    alert->txtContent = art::MakeLabel(popup.card, "Content", text, "", fontsize::kBody, palette::kText);
    // Decided at compile time, so the plain alert's version of this function doesn't mention
    // imgIcon at all.
    if constexpr (std::is_same_v<Alert, AlertIconInGame>)
        alert->imgIcon = art::MakeImage(popup.card, "Icon", Box::Centered({112.0f, 112.0f}, {-230.0f, 30.0f}),
                                        Color::White(), sprite::kGift);
    MakeAlertButtons(*alert, popup.card, Box::Anchored({0.5f, 0}, {220, 64}, {-125, 30}),
                     Box::Anchored({0.5f, 0}, {220, 64}, {125, 30}),
                     Box::Anchored({0.5f, 0}, {260, 64}, {0, 30}));
    return alert;
}

// The title, progress and miss badge in the top-left corner.
void BuildTopLeft(GameUI& hud, GameObject* canvas) {
    // From the left margin to the room the score keeps in the middle, whatever the screen's width.
    const Box info{{0, 1}, {0.5f, 1}, {kMargin, -22}, {-kMargin - kScoreRoom / 2, 110}, {0, 1}};
    // The box stretches from the left edge to the centre line, and its size is a difference from
    // that span. At 1280 wide the span is 640, less 28 + 220 gives 392, so the block runs from 28
    // to 420, exactly where the score's room begins.
    GameObject* block = art::MakeRect(canvas, "SongInfo", info);
    art::MakeImage(block, "MusicIcon", Box::Anchored({0, 1}, {34, 34}, {0, -2}), palette::kAccent,
                   sprite::kMusic);
    // Starts 44 in, past the 34-wide icon, and its width gives up the same 44 so that it ends at
    // the block's right edge.
    hud.txtTimer = art::MakeLabel(block, "Timer", Box{{0, 1}, {1, 1}, {44, 0}, {-44, 38}, {0, 1}}, "",
                                  fontsize::kBody, palette::kText, ui::TextAnchor::MiddleLeft);
    hud.txtTimer->overflow = engine::TextOverflow::Ellipsis;  // a long title must not reach the score
    ui::Image* badge = art::MakeImage(block, "MissBadge", Box::Anchored({0, 1}, {180, 40}, {0, -52}),
                                      palette::kBad, sprite::kButton);
    art::MakeImage(&badge->GetGameObject(), "Icon", Box::Anchored({0, 0.5f}, {22, 22}, {14, 0}),
                   palette::kText, sprite::kClose);
    MakeCaption(&badge->GetGameObject(), "Caption", Box::Anchored({0, 0.5f}, {90, 34}, {40, 0}),
                PlayCaption::Miss, fontsize::kSmall, palette::kText, ui::TextAnchor::MiddleLeft);
    hud.txtCountMiss =
        art::MakeLabel(&badge->GetGameObject(), "CountMiss", Box::Anchored({1, 0.5f}, {40, 34}, {-12, 0}),
                       "0", fontsize::kSmall, palette::kText, ui::TextAnchor::MiddleRight);
    // The object is handed over and not just the count, because icon, caption and number are its
    // children and appear or vanish with it.
    hud.goAlertMiss = &badge->GetGameObject();
    hud.goAlertMiss->SetActive(false);
}

// The score and the stars earned so far, top-centre.
void BuildTopCentre(GameUI& hud, GameObject* canvas) {
    hud.txtPoint = art::MakeLabel(canvas, "Point", Box::Anchored({0.5f, 1}, {640, 84}, {0, -12}), "0",
                                  kScoreSize, palette::kText);
    // Three stars 50 apart cover -70 to 70 of this 200-wide row.
    GameObject* row = art::MakeRect(canvas, "Stars", Box::Anchored({0.5f, 1}, {200, 48}, {0, -100}));
    for (int i = 0; i < 3; ++i) {
        GameObject* frame = nullptr;
        ui::Image* star = MakeStarSlot(row, "Star" + std::to_string(i + 1), {(i - 1) * kHudStarGap, 0},
                                       kHudStarSize, &frame);
        // The two lists run in parallel: entry i of Stars lies over entry i of otherStars. Lit
        // stars start hidden and their frames visible, so a fresh play shows three dim outlines.
        hud.Stars.push_back(&star->GetGameObject());
        hud.otherStars.push_back(frame);
        star->GetGameObject().SetActive(false);
    }
    hud.goStarUnlock = &MakeCaption(canvas, "StarUnlock", Box::Anchored({0.5f, 1}, {520, 28}, {0, -150}),
                                    PlayCaption::StarUnlock, fontsize::kSmall, palette::kTextDim)
                            ->GetGameObject();
    // The CoinReward burst in BuildEffects uses the same offset of 150 above the centre, so the
    // coins fly out from this text. Moving one means moving the other.
    ui::Text* reward = art::MakeLabel(canvas, "RewardGold", Box::Anchored({0.5f, 0.5f}, {420, 70}, {0, 150}),
                                      "+ 0", fontsize::kTitle, palette::kGold);
    hud.txtRewardGold = reward;
}

// Combo, multiplier and its meter on the right, under the pause button.
struct RightPieces {
    GameObject* rate = nullptr;  // the multiplier badge
    ui::Image* meter = nullptr;  // its radial meter
};
// The badge and its meter are not stored in the HUD. They are returned so that BuildEffects can
// hand them to MivoUiControl, which makes this a step that has to run before it.
RightPieces BuildRight(GameUI& hud, GameObject* canvas) {
    // The pause acts on the touch itself, so a finger reaching for it never waits for the lift.
    ui::Image* pause =
        art::MakeImage(canvas, "Pause", Box::Anchored({1, 1}, {kPauseSize, kPauseSize}, {-kMargin, -20}),
                       palette::kPanelRaised, sprite::kCircle);
    // The press is handled on this image's object, so it must take touches; the icon over it is
    // decoration.
    pause->raycastTarget = true;
    art::MakeImage(&pause->GetGameObject(), "Icon", Box::Centered({kPauseSize * 0.56f, kPauseSize * 0.56f}),
                   palette::kText, sprite::kPause);
    // The callback is a plain function with a bare reference to the HUD, so it carries a handle
    // and asks whether the HUD is alive first. Without that test, a press after the HUD's
    // destruction would use a dead object.
    pause->GetGameObject().AddComponent<ButtonGame>()->OnButtonDown.push_back([&hud, life = hud.GetHandle()] {
        if (life.IsAlive())
            hud.OnClickPause();
    });

    // The pause button ends 92 below the top edge, so starting at 110 leaves 18 between the two.
    GameObject* block = art::MakeRect(canvas, "Combo", Box::Anchored({1, 1}, {300, 230}, {-kMargin, -110}));
    hud.txtComboCount = art::MakeLabel(block, "ComboCount", Box::Anchored({1, 1}, {300, 70}, {0, 0}), "0",
                                       kComboSize, palette::kHot, ui::TextAnchor::MiddleRight);
    MakeCaption(block, "ComboCaption", Box::Anchored({1, 1}, {300, 28}, {0, -70}), PlayCaption::Combo,
                fontsize::kSmall, palette::kTextDim, ui::TextAnchor::MiddleRight);
    GameObject* rate =
        art::MakeRect(block, "Rate", Box::Anchored({1, 1}, {kRateDiameter, kRateDiameter}, {0, -112}));
    // The four layers are made from back to front: a disc inset by 6, a faint full ring, the
    // bright meter over that ring, and the multiplier's text on top.
    art::MakeImage(rate, "Disc", Box::Fill(6), palette::kPanel, sprite::kCircle);
    art::MakeImage(rate, "Track", Box::Fill(), {1, 1, 1, 0.16f}, sprite::kRing);
    ui::Image* meter = art::MakeImage(rate, "Radar", Box::Fill(), palette::kHot, sprite::kRing);
    // The meter starts empty and fills round from the top. At 0.25 a quarter of the ring is bright
    // and the faint track shows the rest.
    meter->fill = {ui::ImageType::Filled, ui::FillMethod::Radial360, ui::FillOrigin::Top, 0.0f};
    hud.txtRate = art::MakeLabel(rate, "RateText", Box::Fill(), "x1", fontsize::kHeading, palette::kText);
    // Its right edge is 112 from the block's, which is the badge's 92 and a gap of 20. Both are
    // centred 158 below the block's top, the badge at 112 + 46 and the gift at 136 + 22.
    ui::Image* gift = art::MakeImage(block, "PointGiftUp", Box::Anchored({1, 1}, {44, 44}, {-112, -136}),
                                     palette::kGold, sprite::kGift);
    hud.goPointGiftUp = &gift->GetGameObject();
    hud.goPointGiftUp->SetActive(false);
    return {rate, meter};
}

// A canvas particle effect at `box` that waits to be played.
engine::ParticleSystem* MakeUiParticles(GameObject* parent, const std::string& name, const Box& box,
                                        const engine::ParticleSettings& settings) {
    // The settings are copied into the system while the canvas is still inactive, so they are in
    // place before it wakes. Callers go on adjusting the system's own copy through GetSettings,
    // for example for the render mode or gravity.
    GameObject* object = art::MakeRect(parent, name, box);
    engine::ParticleSystem* particles = ui::AddCanvasParticles(*object);
    particles->GetSettings() = settings;
    return particles;
}

// A burst of `count` particles flying out at `speed` canvas units a second.
engine::ParticleSettings Burst(int count, engine::MinMax speed, engine::MinMax size, Color colour,
                               const char* spriteName, float lifetime = 0.5f) {
    // A single puff: the steady rate is zero and the whole count is released at time 0. Lifetimes
    // vary from 70% of the given value up to all of it, so at 0.5 s the particles die between 0.35
    // s and 0.5 s, and none outlives the duration.
    engine::ParticleSettings settings;
    settings.playOnAwake = false;
    settings.duration = lifetime;
    settings.rateOverTime = 0.0f;
    settings.bursts = {engine::ParticleBurst{0.0f, engine::MinMax(float(count))}};
    settings.startLifetime = {lifetime * 0.7f, lifetime};
    settings.startSpeed = speed;
    settings.startSize = size;
    // Equal ends of the colour range give the particles one colour, without random variation.
    settings.startColorMin = colour;
    settings.startColorMax = colour;
    settings.shape.type = engine::ParticleShapeType::Circle;
    settings.shape.radius = 8.0f;
    settings.drag = 2.0f;
    settings.colorOverLifetime = engine::ParticleGradient::FadeOut(0.4f);
    // Particles shrink to 30% of their starting size as they age, so one that begins at 12 ends at
    // 3.6.
    settings.sizeOverLifetime = engine::ParticleCurve::Linear(1.0f, 0.3f);
    settings.sprite = spriteName;
    return settings;
}

// A steady stream while it plays.
engine::ParticleSettings Stream(float rate, engine::ParticleShape shape, engine::MinMax speed,
                                engine::MinMax size, Color colour, const char* spriteName, float lifetime) {
    // Unlike a burst, this goes on until it is stopped. The number alive settles near rate times
    // average lifetime: 40 a second living 0.96 to 1.6 s is about 51 particles, which is the
    // figure to watch when raising either value.
    engine::ParticleSettings settings;
    settings.playOnAwake = false;
    settings.looping = true;
    settings.duration = 1.0f;
    settings.rateOverTime = rate;
    settings.startLifetime = {lifetime * 0.6f, lifetime};
    settings.startSpeed = speed;
    settings.startSize = size;
    settings.startColorMin = colour;
    // Opacity is picked between the full value and half of it: a colour given at 0.5 yields
    // particles from 0.25 to 0.5.
    settings.startColorMax = colour.WithAlpha(colour.a * 0.5f);
    settings.shape = shape;
    // Particles fade in over the first fifth of their life and out over the rest, so none of them
    // pops into view or vanishes suddenly.
    settings.colorOverLifetime = {{{0.0f, Color::White().WithAlpha(0.0f)},
                                   {0.2f, Color::White()},
                                   {1.0f, Color::White().WithAlpha(0.0f)}}};
    settings.sprite = spriteName;
    return settings;
}

// Adds a named scale punch to the object without playing it. The tween is built by a function that
// receives its target as an argument and holds just the two numbers, so it keeps no pointer to the
// object. The returned component is what MivoUiControl triggers.
engine::TweenAnimation* AddPunch(GameObject& object, float amount, float seconds) {
    auto* animation = object.AddComponent<engine::TweenAnimation>();
    animation->Add("Punch", [amount, seconds](GameObject& target) {
        return engine::tween::PunchScale(target.GetTransform(), {amount, amount, amount}, seconds, 6, 0.6f);
    });
    return animation;
}

// The celebration layer over the HUD: judgement sparks, the multiplier's tiers and meter, label punches.
void BuildEffects(GameUI& hud, GameObject* canvas, const RightPieces& right) {
    // Needs BuildTopCentre and BuildRight to have run, since it animates the score, the combo
    // count and the badge they made. The layer comes after them on the canvas, so its particles
    // draw over the HUD.
    GameObject* layer = art::MakeRect(canvas, "MivoUiControl", Box::Fill());
    auto* fx = layer->AddComponent<MivoUiControl>();
    fx->RadarImage = right.meter;
    fx->PosCombo = AddPunch(hud.txtComboCount->GetGameObject(), 0.22f, 0.22f);
    fx->PosScore = AddPunch(hud.txtPoint->GetGameObject(), 0.08f, 0.2f);
    fx->PosXchance = AddPunch(*right.rate, 0.35f, 0.35f);
    // Without a main camera, CamShake is left unset and the rest of the layer is built as usual.
    // The shake is a component on the camera's own object, outside this canvas.
    if (engine::Camera* camera = engine::Camera::GetMain()) {
        auto* shake = camera->GetGameObject().AddComponent<engine::TweenAnimation>();
        shake->Add("Shake", [](GameObject& target) {
            return engine::tween::ShakePosition(target.GetTransform(), 0.3f, 0.25f, 14);
        });
        fx->CamShake = shake;
    }

    // The middle of the combo count: its block starts 110 below the top and the label is 70 high,
    // hence 145.
    const Box combo = Box::Anchored({1, 1}, {10, 10}, {-kMargin - 90, -145});
    fx->PerfectParticle = MakeUiParticles(layer, "PerfectParticle", combo,
                                          Burst(16, {160, 340}, {6, 12}, palette::kGood, sprite::kFxSpark));
    // The render mode isn't a parameter of Burst, so spark effects are switched to streaks after
    // they are made.
    fx->PerfectParticle->GetSettings().renderMode = engine::ParticleRenderMode::Stretched;
    fx->GreatParticle = MakeUiParticles(layer, "GreatParticle", combo,
                                        Burst(9, {120, 260}, {6, 10}, palette::kWarn, sprite::kFxSpark));
    fx->GreatParticle->GetSettings().renderMode = engine::ParticleRenderMode::Stretched;
    fx->BombParticle = MakeUiParticles(layer, "BombParticle", Box::Centered({10, 10}),
                                       Burst(36, {260, 620}, {10, 22}, palette::kBad, sprite::kFxDot, 0.7f));
    const Box rate =
        Box::Anchored({1, 1}, {10, 10}, {-kMargin - kRateDiameter / 2, -156 - kRateDiameter / 2});
    fx->PointUpParticle =
        MakeUiParticles(layer, "PointUpParticle", rate,
                        Burst(22, {140, 300}, {12, 22}, palette::kGold, sprite::kFxStar, 0.7f));
    // One burst on either side of the score. 220 is half the width kept for it, and 55 below the
    // top is about the middle of its label.
    fx->Slice1 = MakeUiParticles(layer, "Slice1", Box::Anchored({0.5f, 1}, {10, 10}, {-220, -55}),
                                 Burst(6, {300, 520}, {5, 8}, palette::kAccent, sprite::kFxSpark, 0.35f));
    fx->Slice2 = MakeUiParticles(layer, "Slice2", Box::Anchored({0.5f, 1}, {10, 10}, {220, -55}),
                                 Burst(6, {300, 520}, {5, 8}, palette::kHot, sprite::kFxSpark, 0.35f));
    for (engine::ParticleSystem* spark : {fx->Slice1, fx->Slice2})
        spark->GetSettings().renderMode = engine::ParticleRenderMode::Stretched;
    fx->EndFx = MakeUiParticles(layer, "EndFx", Box::Centered({10, 10}, {0, 60}),
                                Burst(70, {220, 560}, {14, 28}, palette::kGold, sprite::kFxStar, 1.2f));
    fx->CoinReward = MakeUiParticles(layer, "CoinReward", Box::Centered({10, 10}, {0, 150}),
                                     Burst(8, {160, 300}, {18, 26}, palette::kGold, sprite::kCoin, 0.8f));
    // Gravity makes the coins arc and drop. Over the longest life of 0.8 s it alone pulls them 0.5
    // × 700 × 0.64 = 224 units down, against starting speeds of 160 to 300.
    fx->CoinReward->GetSettings().gravity = {0, -700, 0};
    fx->SliceTut = MakeUiParticles(layer, "SliceTut", Box::Anchored({0.5f, kGaugeHeight}, {10, 10}),
                                   Burst(3, {40, 90}, {4, 7}, palette::kGood, sprite::kFxDot, 0.3f));

    // The band is 1280 wide, the reference width and not the screen's. The stream made from it has
    // a negative speed, which sends the glow against the shape's direction, the opposite way to
    // the sparks of LoopParticle.
    engine::ParticleShape topBand;
    topBand.type = engine::ParticleShapeType::Box;
    topBand.boxSize = {1280, 10, 0};
    topBand.randomizeDirection = 0.0f;
    fx->TopLightParticle = MakeUiParticles(
        layer, "TopLightParticle", Box::Anchored({0.5f, 1}, {10, 10}, {0, 0}),
        Stream(26, topBand, {-90, -40}, {30, 70}, palette::kAccent.WithAlpha(0.5f), sprite::kGlow, 1.4f));
    // Slightly narrower than the top band and placed on the bottom edge, with positive speeds.
    engine::ParticleShape sides;
    sides.type = engine::ParticleShapeType::Box;
    sides.boxSize = {1240, 10, 0};
    fx->LoopParticle =
        MakeUiParticles(layer, "LoopParticle", Box::Anchored({0.5f, 0}, {10, 10}, {0, 0}),
                        Stream(40, sides, {80, 200}, {4, 9}, palette::kHot, sprite::kFxSpark, 1.6f));
    fx->LoopParticle->GetSettings().renderMode = engine::ParticleRenderMode::Stretched;
    // A line shape spreads the specks along the score's width instead of letting them rise from
    // one point.
    engine::ParticleShape scoreLine;
    scoreLine.type = engine::ParticleShapeType::Line;
    scoreLine.length = 300.0f;
    fx->NUMFX = MakeUiParticles(
        layer, "NUMFX", Box::Anchored({0.5f, 1}, {10, 10}, {0, -60}),
        Stream(5, scoreLine, {10, 30}, {4, 8}, palette::kAccent.WithAlpha(0.6f), sprite::kFxDot, 1.5f));
    // These two objects start switched off, so they have to be activated before they can show
    // anything. NUMFX stays active and simply waits to be played.
    for (engine::ParticleSystem* tier : {fx->TopLightParticle, fx->LoopParticle})
        tier->GetGameObject().SetActive(false);

    ui::Text* fever = MakeCaption(layer, "FeverTime", Box::Anchored({0.5f, 0.5f}, {600, 80}, {0, 230}),
                                  PlayCaption::RewardTime, fontsize::kTitle, palette::kHot);
    fx->FeverTime = &fever->GetGameObject();
    fx->FeverTime->SetActive(false);
    // The caption joins the list to which BuildGameUi also adds the reward item, so the HUD can
    // put both away when the result appears.
    hud.goHiddenUnderResult.push_back(fx->FeverTime);
}

// Resume, Replay and Home report to GameUI, which runs the play, while the two switches report to
// PauseUI, which holds their images. The root is stored in the HUD and in the returned objects
// alike.
void BuildPausePanel(GameUI& hud, GameObject* canvas, GameUiObjects& out) {
    art::PopupParts popup = MakeCaptionPopup(canvas, "PauseUI", {560, 450}, PlayCaption::Paused);
    auto* pause = popup.root->AddComponent<PauseUI>();
    art::ButtonParts resume =
        MakeCaptionButton(popup.card, "Resume", Box::Centered({400, 72}, {0, 68}), PlayCaption::Resume,
                          art::ButtonStyle::Primary, sprite::kPlay);
    resume.button->onClick.AddListener(&hud, &GameUI::OnClickResume);
    // Replay and Home are 195 wide at -102 and 102, which leaves 9 between them and makes the pair
    // about as wide as the 400 of Resume above.
    art::ButtonParts replay =
        MakeCaptionButton(popup.card, "Replay", Box::Centered({195, 64}, {-102, -18}), PlayCaption::Replay,
                          art::ButtonStyle::Secondary, sprite::kReplay);
    replay.button->onClick.AddListener(&hud, &GameUI::OnClickReplay);
    pause->btnReplay = replay.button;
    art::ButtonParts home = MakeCaptionButton(popup.card, "Home", Box::Centered({195, 64}, {102, -18}),
                                              PlayCaption::Home, art::ButtonStyle::Secondary, sprite::kHome);
    home.button->onClick.AddListener(&hud, &GameUI::OnClickHome);

    // Each switch shows the state it is in; a press turns it to the other.
    auto makeSwitch = [&](const std::string& name, PlayCaption caption, float y, GameObject** onImage,
                          GameObject** offImage, void (PauseUI::*handler)()) {
        // The button gets no text of its own: the words are on the two state images laid over it,
        // each with a label that disappears along with it.
        art::ButtonParts button = art::MakeButton(popup.card, name, Box::Centered({400, 60}, {0, y}), "",
                                                  art::ButtonStyle::Secondary);
        button.button->onClick.AddListener(pause, handler);
        ui::Image* lit =
            art::MakeImage(button.object, "StateOn", Box::Fill(), palette::kAccentDeep, sprite::kButton);
        // Makes the text function for one state: the switch's name, a colon and the state's word.
        // Both captions are copied in, since the function outlives this helper, and both are
        // looked up again when the language changes.
        auto stated = [caption](PlayCaption state) {
            return [caption, state] { return GetPlayCaption(caption) + ": " + GetPlayCaption(state); };
        };
        LocalizeBy(
            art::MakeLabel(&lit->GetGameObject(), "Label", Box::Fill(), "", fontsize::kBody, palette::kText),
            stated(PlayCaption::On));
        // Both images fill the button and both are left active here, so PauseUI has to hide one of
        // them for the switch to read correctly.
        ui::Image* dark =
            art::MakeImage(button.object, "StateOff", Box::Fill(), palette::kPanelRaised, sprite::kButton);
        LocalizeBy(art::MakeLabel(&dark->GetGameObject(), "Label", Box::Fill(), "", fontsize::kBody,
                                  palette::kTextDim),
                   stated(PlayCaption::Off));
        *offImage = &lit->GetGameObject();  // shown while on: it offers "off"
        *onImage = &dark->GetGameObject();
    };
    // 80 apart: a fingertip's square each on a phone.
    makeSwitch("SlashSound", PlayCaption::SlashSound, -98, &pause->goFXOn, &pause->goFXOff,
               &PauseUI::OnSwitchFXSlice);
    // The lowest item: its bottom edge is at -208 and the card's at -225, so another switch needs
    // a taller card.
    makeSwitch("HighEffects", PlayCaption::VisualEffects, -178, &pause->goEffectOn, &pause->goEffectOff,
               &PauseUI::OnSwitchHiFX);
    hud.goPausePanel = popup.root;
    out.pausePanel = popup.root;
    out.pauseUI = pause;
}

// The root is returned instead of being stored in the HUD here, because the revive panel needs it
// as the panel that follows when the player doesn't continue.
GameObject* BuildGameOverPanel(GameUI& hud, GameObject* canvas) {
    art::PopupParts popup = MakeCaptionPopup(canvas, "GameOverUI", {560, 340}, PlayCaption::GameOver);
    popup.root->AddComponent<GameOverUI>();
    MakeCaption(popup.card, "Message", Box::Centered({480, 50}, {0, 40}), PlayCaption::SongStopped,
                fontsize::kBody, palette::kTextDim);
    // The two buttons cover -230 to -10 and 10 to 230, inside a card that reaches 280 to either
    // side.
    art::ButtonParts replay =
        MakeCaptionButton(popup.card, "Replay", Box::Anchored({0.5f, 0}, {220, 64}, {-120, 36}),
                          PlayCaption::Replay, art::ButtonStyle::Primary, sprite::kReplay);
    replay.button->onClick.AddListener(&hud, &GameUI::OnClickReplay);
    art::ButtonParts home =
        MakeCaptionButton(popup.card, "Home", Box::Anchored({0.5f, 0}, {220, 64}, {120, 36}),
                          PlayCaption::Home, art::ButtonStyle::Secondary, sprite::kHome);
    home.button->onClick.AddListener(&hud, &GameUI::OnClickHome);
    return popup.root;
}

// Reads hud.alertInGame and takes the game over panel, so both must exist already. Built earlier,
// it would keep a null alert with no sign of it until the alert was needed.
ReviveUI* BuildRevivePanel(GameUI& hud, GameObject* canvas, GameObject* gameOver) {
    art::PopupParts popup = MakeCaptionPopup(canvas, "ReviveUI", {560, 420}, PlayCaption::ContinueQuestion);
    auto* revive = popup.root->AddComponent<ReviveUI>();
    // The card alone, not the root: it can be hidden while the root, and the large countdown
    // placed directly on it, stays visible.
    revive->goMain = popup.card;
    revive->goGameOverPnl = gameOver;
    revive->alertInGame = hud.alertInGame;
    revive->txtCounter = art::MakeLabel(popup.card, "Counter", Box::Centered({200, 110}, {0, 40}), "5",
                                        fontsize::kHuge, palette::kAccent);
    art::ButtonParts video =
        MakeCaptionButton(popup.card, "ReviveVideo", Box::Anchored({0.5f, 0}, {400, 70}, {0, 40}),
                          PlayCaption::WatchToRevive, art::ButtonStyle::Primary, sprite::kVideo);
    video.button->onClick.AddListener(revive, &ReviveUI::OnClickVideoRevive);
    // Occupies exactly the same box as the video button, so just one of the two may be shown at a
    // time. Both are given to ReviveUI for that choice.
    art::ButtonParts cash = art::MakeButton(
        popup.card, "ReviveCash", Box::Anchored({0.5f, 0}, {400, 70}, {0, 40}),
        "Revive  " + std::to_string(revive->cashPrice), art::ButtonStyle::Gold, sprite::kCoin);
    // The price is read again at each refresh and not fixed when the panel is built. A new price
    // reaches the label with the next refresh, not at the moment it changes. The captured
    // component sits on the root above this label.
    LocalizeBy(cash.label, [revive] {
        return GetPlayCaption(PlayCaption::Revive) + "  " + std::to_string(revive->cashPrice);
    });
    cash.button->onClick.AddListener(revive, &ReviveUI::OnclickCashRevive);
    revive->btnReviveVid = video.button;
    revive->btnReviveCash = cash.button;
    // A child of the root, beside the card, so that hiding the card leaves this countdown on the
    // screen.
    revive->txtCounterRevive =
        art::MakeLabel(popup.root, "CounterRevive", Box::Centered({300, 140}), "3", 120.0f, palette::kText);
    hud.goRevive = popup.root;
    return revive;
}

// The histogram of cut timings: bars per frame offset over a marked Perfect band.
SliceHistogramView* BuildHistogram(GameObject* card, Vector2 offset) {
    // Returns the view so that the end panel can feed it and BuildGameUi can attach the cut timing
    // row to its object.
    ui::Image* box =
        art::MakeCard(card, "Timing", Box::Centered(kHistogramCard, offset), palette::kPanelRaised);
    GameObject* root = &box->GetGameObject();
    auto* view = root->AddComponent<SliceHistogramView>();
    MakeCaption(root, "Title", Box::TopBand(44, -8), PlayCaption::CutTiming, fontsize::kBody, palette::kText);
    const float plotWidth = kHistogramCard.x - 50.0f;
    // The 420 units of the plot are shared equally among the bins. The width is a float, so the
    // division keeps its fraction and the last bar ends at the plot's right edge.
    const float barPitch = plotWidth / SliceHistogram::kBinCount;
    // Early stays on the left and late on the right in every language, as the signed offsets read.
    GameObject* axes = art::MakeRect(root, "Axes", Box::Fill());
    art::GetRect(axes)->keepsLeftToRight = true;
    GameObject* plot = art::MakeRect(
        axes, "Plot", Box::Anchored({0.5f, 0}, {plotWidth, kHistogramBarsHeight + 30}, {0, 78}));
    // The Perfect band, behind the bars.
    const float bandLeft = (-kPerfectHalfBand - SliceHistogram::kMinOffset) * barPitch;
    // The extra 1 counts the bin of offset 0. As an example, with bins of 20 units starting at
    // offset -10 and a half band of 2, the band would start at (-2 + 10) × 20 = 160 and be 5 × 20
    // = 100 wide.
    const float bandWidth = (2 * kPerfectHalfBand + 1) * barPitch;
    art::MakeImage(plot, "PerfectBand", Box{{0, 0}, {0, 1}, {bandLeft, 0}, {bandWidth, 0}, {0, 0}},
                   {palette::kGood.r, palette::kGood.g, palette::kGood.b, 0.16f});
    // Placed by its top centre at the band's middle, and wider than a narrow band without harm,
    // since nothing else stands at that height.
    LocalizeBy(art::MakeLabel(plot, "PerfectLabel",
                              Box{{0, 1}, {0, 1}, {bandLeft + bandWidth / 2, 0}, {140, 26}, {0.5f, 1}}, "",
                              fontsize::kSmall * 0.8f, palette::kGood),
               [] { return StringDictionary::STRING_020(); });
    art::MakeImage(plot, "Axis", Box{{0, 0}, {1, 0}, {0, 0}, {0, 2}, {0.5f, 0}}, {1, 1, 1, 0.3f});
    // Bars are created with no height; this is the limit given to the view for the tallest one.
    view->maxBarHeight = kHistogramBarsHeight;
    // Bars are pushed in the order of the bins, so bars[i] shows the offset kMinOffset + i. The
    // view depends on that order.
    for (int32_t i = 0; i < SliceHistogram::kBinCount; ++i) {
        const int32_t offsetFrames = SliceHistogram::kMinOffset + i;
        // The limits are those of the band behind the bars, so the bars in the Perfect colour are
        // exactly the ones standing on it. Early and late bars take the colours of the captions
        // below.
        const Color colour = offsetFrames < -kPerfectHalfBand  ? palette::kAccent
                             : offsetFrames > kPerfectHalfBand ? palette::kWarn
                                                               : palette::kGood;
        // A bar uses 76% of its share with 12% free on either side, and stands 2 units up, on top
        // of the axis line. A share of 20 gives a bar of 15.2.
        ui::Image* bar = art::MakeImage(
            plot, "Bar" + std::to_string(offsetFrames),
            Box{{0, 0}, {0, 0}, {i * barPitch + barPitch * 0.12f, 2}, {barPitch * 0.76f, 0}, {0, 0}}, colour);
        view->bars.push_back(bar);
    }
    MakeCaption(axes, "Early", Box::Anchored({0, 0}, {120, 28}, {25, 48}), PlayCaption::Early,
                fontsize::kSmall * 0.85f, palette::kAccent, ui::TextAnchor::MiddleLeft);
    MakeCaption(axes, "Late", Box::Anchored({1, 0}, {120, 28}, {-25, 48}), PlayCaption::Late,
                fontsize::kSmall * 0.85f, palette::kWarn, ui::TextAnchor::MiddleRight);
    // Attached to the card and not to the axes, so this sentence still follows the reading
    // direction of the language.
    view->txtVerdict =
        art::MakeLabel(root, "Verdict", Box::BottomBand(36, 10), "", fontsize::kSmall, palette::kTextDim);
    return view;
}

// Lays the result out in two columns over a row of buttons, filling EndGameUI's fields as it goes.
// The collector is not set here; BuildGameUi connects it afterwards.
void BuildEndPanel(GameUI& hud, GameObject* canvas, GameUiObjects& out) {
    // The title is the play's verdict, set by the panel when it shows.
    art::PopupParts popup =
        art::MakePopup(canvas, "EndGameUI", kEndCard, GetPlayCaption(PlayCaption::SongComplete));
    auto* end = popup.root->AddComponent<EndGameUI>();
    end->txtTitle = popup.title;
    GameObject* card = popup.card;
    // Opaque: the play's HUD and effects under it must not show through the verdict.
    if (auto* back = card->GetComponent<ui::Image>())
        back->color.a = 1.0f;
    // Works out at -255, and the histogram's centre mirrors it at 255. The widest items of this
    // column, 480, end at -15, while the timing card begins at 20.
    const float left = -kEndCard.x / 4 + 10;  // centre of the left column

    GameObject* stars = art::MakeRect(card, "Stars", Box::Centered({400, 120}, {left, 170}));
    // The middle star is raised by 12 and 15% larger. As in the HUD, lit stars and frames go into
    // parallel lists, so the same index means the same slot.
    for (int i = 0; i < 3; ++i) {
        GameObject* frame = nullptr;
        ui::Image* star = MakeStarSlot(stars, "Star" + std::to_string(i + 1),
                                       {(i - 1) * kEndStarGap, i == 1 ? 12.0f : 0.0f},
                                       i == 1 ? kEndStarSize * 1.15f : kEndStarSize, &frame);
        // Lit stars start hidden: only the rating turns them in (an endless or failed play shows none).
        star->GetGameObject().SetActive(false);
        end->Stars.push_back(&star->GetGameObject());
        end->inactiveStars.push_back(frame);
    }
    ui::Image* lose =
        art::MakeImage(card, "Lose", Box::Centered({440, 52}, {left, 96}), palette::kBad, sprite::kButton);
    // Made without LocalizedLabel, since the result decides its text: a refresh from a fixed
    // caption would overwrite what the panel wrote. As a child of the coloured strip it is hidden
    // with it.
    end->txtVerdict = art::MakeLabel(&lose->GetGameObject(), "Label", Box::Fill(4),
                                     GetPlayCaption(PlayCaption::StarHint), fontsize::kSmall, palette::kText);
    end->goLose = &lose->GetGameObject();

    end->txtPoint = art::MakeLabel(card, "Point", Box::Centered({480, 96}, {left, 40}), "0", fontsize::kHuge,
                                   palette::kText);
    end->txtCombo =
        art::MakeLabel(card, "Combo", Box::Centered({480, 44}, {left, -24}),
                       GetPlayCaption(PlayCaption::ComboTimes) + "0", fontsize::kHeading, palette::kHot);
    // Four items share this line: the caption, the best score, the coin and the wallet. The last
    // one ends at x = 10 and the timing card starts at 20, so widening one means moving the
    // others.
    MakeCaption(card, "BestCaption", Box::Centered({100, 36}, {left - 140, -74}), PlayCaption::Best,
                fontsize::kSmall, palette::kTextDim, ui::TextAnchor::MiddleRight);
    end->txtBest = art::MakeLabel(card, "Best", Box::Centered({160, 36}, {left + 2, -74}), "0",
                                  fontsize::kBody, palette::kText, ui::TextAnchor::MiddleLeft);
    art::MakeImage(card, "GoldIcon", Box::Centered({28, 28}, {left + 112, -74}), palette::kGold,
                   sprite::kCoin);
    end->txtGold = art::MakeLabel(card, "Gold", Box::Centered({130, 36}, {left + 200, -74}), "0",
                                  fontsize::kBody, palette::kGold, ui::TextAnchor::MiddleLeft);

    // What this play earned, apart from the wallet beside it.
    end->txtEarned = art::MakeLabel(card, "Earned", Box::Centered({450, 26}, {left, -106}), "",
                                    fontsize::kSmall, palette::kGold);

    // The bonus box: slices on the reward item paid as cash, multiplied by a watched video.
    ui::Image* bonusBox =
        art::MakeCard(card, "Bonus", Box::Centered({450, 88}, {left, -166}), palette::kPanelRaised);
    // The component sits on the box itself, so hiding that object takes away the caption, the
    // amount and the button together.
    auto* bonus = bonusBox->GetGameObject().AddComponent<EndGameBonus>();
    MakeCaption(&bonusBox->GetGameObject(), "Caption", Box::Anchored({0, 0.5f}, {150, 30}, {20, 16}),
                PlayCaption::SliceBonus, fontsize::kSmall, palette::kTextDim, ui::TextAnchor::MiddleLeft);
    art::MakeImage(&bonusBox->GetGameObject(), "Coin", Box::Anchored({0, 0.5f}, {32, 32}, {20, -18}),
                   palette::kGold, sprite::kCoin);
    bonus->txtCashBonus = art::MakeLabel(&bonusBox->GetGameObject(), "CashBonus",
                                         Box::Anchored({0, 0.5f}, {140, 40}, {60, -18}), "0",
                                         fontsize::kHeading, palette::kGold, ui::TextAnchor::MiddleLeft);
    art::ButtonParts up =
        art::MakeButton(&bonusBox->GetGameObject(), "UpBonus", Box::Anchored({1, 0.5f}, {190, 60}, {-16, 0}),
                        "X 3", art::ButtonStyle::Gold, sprite::kVideo);
    up.button->onClick.AddListener(bonus, &EndGameBonus::OnClickUpBonus);
    bonus->UpBonus = up.button;
    // The multiplier is the button's own label, given to the bonus so that it can write another
    // rate than the first text.
    bonus->txtRate = up.label;
    end->Bonus = bonus;

    // Reaches from 20 to 490 across and from -125 to 205 in height, in the free right half of the
    // card.
    end->histogramView = BuildHistogram(card, {kEndCard.x / 4 - 10, 40});

    // The buttons' centre is at -262, so they cover -228 to -296. The bonus box above ends at -210
    // and the card at -320.
    const float buttonsY = -kEndCard.y / 2 + 58;
    art::ButtonParts replay =
        MakeCaptionButton(card, "Replay", Box::Centered({220, 68}, {-250, buttonsY}), PlayCaption::Replay,
                          art::ButtonStyle::Secondary, sprite::kReplay);
    replay.button->onClick.AddListener(&hud, &GameUI::OnClickReplay);
    art::ButtonParts home = MakeCaptionButton(card, "Home", Box::Centered({220, 68}, {0, buttonsY}),
                                              PlayCaption::Home, art::ButtonStyle::Secondary, sprite::kHome);
    home.button->onClick.AddListener(&hud, &GameUI::OnClickHome);
    art::ButtonParts share = MakeCaptionButton(card, "Share", Box::Centered({220, 68}, {250, buttonsY}),
                                               PlayCaption::Share, art::ButtonStyle::Primary, sprite::kShare);
    share.button->onClick.AddListener(&hud, &GameUI::OnClickShare);

    // The new-song banner, over the card's top edge; shown 3.5 s after the panel when a song was unlocked.
    ui::Image* banner =
        art::MakeImage(popup.root, "UnlockNewUI", Box::Centered({520, 60}, {0, kEndCard.y / 2 + 8}),
                       palette::kGold, sprite::kButton);
    art::MakeImage(&banner->GetGameObject(), "Icon", Box::Anchored({0, 0.5f}, {30, 30}, {22, 0}),
                   palette::kTextOnAccent, sprite::kMusic);
    auto* unlock = banner->GetGameObject().AddComponent<UnlockNewUI>();
    unlock->txtNewUnlockSong = art::MakeLabel(&banner->GetGameObject(), "Song", Box::Fill(8), "",
                                              fontsize::kBody, palette::kTextOnAccent);
    banner->GetGameObject().SetActive(false);
    // The banner is switched off but the HUD keeps its component, which is how it can be found and
    // shown later.
    hud.unlockUI = unlock;

    hud.goEndPanel = popup.root;
    out.endPanel = popup.root;
    out.endGameUI = end;
}

// The words at the cut: a ring of small labels over the playfield, under every panel.
CutFeedback* BuildCutMarks(GameObject* canvas) {
    // Made before the panels, so they cover the words. It spans the canvas because the marks are
    // placed from its corner.
    GameObject* layer = art::MakeRect(canvas, "CutMarks", Box::Fill());
    art::GetRect(layer)->keepsLeftToRight = true;  // marks sit where the nodes were, in screen terms
    auto* feedback = layer->AddComponent<CutFeedback>();
    feedback->canvas = canvas->GetComponent<ui::Canvas>();
    // The labels are made once and reused, so a cut creates no objects during play. With eight of
    // them, a ninth word arriving while the others still show has to take over one that is in use.
    for (int i = 0; i < kCutMarks; ++i) {
        // Centred on its point: the word stands over the node it judged.
        ui::Text* mark = art::MakeLabel(layer, "Mark", Box{{0, 0}, {0, 0}, {0, 0}, {220, 40}, {0.5f, 0.5f}}, "",
                                        kCutMarkSize, palette::kText);
        // Hidden until it is given a word and a place; its anchor is the bottom-left corner, so
        // positions count from there.
        mark->GetGameObject().SetActive(false);
        feedback->marks.push_back(mark);
    }
    return feedback;
}

// The Perfect overlay lives for the whole run: it is made by the first play and kept.
void BuildPerfectOverlay() {
    // From the second play on the panel already exists, and another would draw the gauges twice.
    if (PerfaceUIPanel::GetInstance())
        return;
    GameObject* canvas = art::MakeCanvas("PerfectOverlay", kPerfectOverlayOrder);
    auto* overlay = canvas->AddComponent<PerfaceUIPanel>();
    // This function runs whenever a gauge is made from the template, long after the current call
    // has returned. It therefore captures nothing and works from constants alone.
    overlay->prefabPerfect = engine::Prefab("ItemPerfectUI", [](GameObject& root) {
        auto* rect = root.AddComponent<ui::RectTransform>();
        // Both anchors are the same point, so the size below is absolute: 340 by 8 units, centred
        // across the screen.
        rect->layout.anchorMin = rect->layout.anchorMax = {0.5f, kGaugeHeight};
        rect->layout.sizeDelta = {2 * kGaugeHalf.x, kGaugeHalf.y};
        auto* gauge = root.AddComponent<ItemPerfectUI>();
        // Makes one half from its outer edge inwards. A pivot of 0 ties it to the gauge's left
        // edge and 1 to its right, and as each is 170 of the 340 units, they meet in the middle.
        // The reference to the root is fine because the helper is used just within this function.
        auto half = [&root](const char* name, float pivotX, ui::FillOrigin origin) {
            ui::Image* image = art::MakeImage(
                &root, name, Box{{pivotX, 0}, {pivotX, 1}, {0, 0}, {kGaugeHalf.x, 0}, {pivotX, 0.5f}},
                palette::kGood, sprite::kButton);
            image->fill = {ui::ImageType::Filled, ui::FillMethod::Horizontal, origin, 1.0f};
            return image;
        };
        // Each half drains toward the centre line, where the two meet at the perfect moment.
        gauge->imgL = half("Left", 0.0f, ui::FillOrigin::Left);
        gauge->imgR = half("Right", 1.0f, ui::FillOrigin::Right);
    });
}

}  // namespace

// The order of the calls is a chain of needs: the HUD's labels before the effects, the end panel
// before whatever attaches to it, the alert and the game over panel before the revive panel. The
// order also decides what covers what on the canvas.
GameUiObjects BuildGameUi() {
    BuildPerfectOverlay();
    GameUiObjects out;
    GameObject* canvas = art::MakeCanvas("GameUI", kHudOrder);
    canvas->GetComponent<ui::Canvas>()->mirrorWhenRightToLeft = true;  // Arabic reads from the right
    out.canvas = canvas;
    // This and the collector are added before the canvas is switched off, so they don't wait for
    // the activation at the end as GameUI does.
    canvas->AddComponent<GamePlayUI>();
    out.collector = canvas->AddComponent<SliceOffsetCollector>();
    // Built inactive, so GameUI and the HUD's pieces wake and enable once everything is in place.
    canvas->SetActive(false);
    auto* hud = canvas->AddComponent<GameUI>();
    out.gameUI = hud;

    // No shade band behind the top row: the night sky keeps the texts readable, and a translucent
    // band across the screen costs the software renderer more than the rest of the HUD together.
    BuildTopLeft(*hud, canvas);
    BuildTopCentre(*hud, canvas);
    const RightPieces right = BuildRight(*hud, canvas);
    // Uses the badge and meter returned by the call above and the labels both earlier calls stored
    // in the HUD.
    BuildEffects(*hud, canvas, right);
    out.cutFeedback = BuildCutMarks(canvas);
    out.hitErrorMeter = BuildHitErrorStrip(canvas);
    const GiftProgressObjects gift = BuildGiftProgress(canvas);
    // The reward item may be missing, so its object is listed for hiding only when there is one.
    hud->ItemBigSliceReward = BuildRewardItem();
    if (hud->ItemBigSliceReward)
        hud->goHiddenUnderResult.push_back(&hud->ItemBigSliceReward->GetGameObject());

    hud->alertInGame = MakeAlert<AlertInGame>(canvas, "AlertInGame", false);
    // The gift progress is built before the alert exists, so the link between them is made here.
    gift.process->alertInGame = hud->alertInGame;
    hud->alert2InGame = MakeAlert<AlertIconInGame>(canvas, "AlertIconInGame", true);
    BuildPausePanel(*hud, canvas, out);
    BuildEndPanel(*hud, canvas, out);
    // The end panel and the timing row get the same collector, so both work from the cuts of the
    // same play.
    out.endGameUI->collector = out.collector;
    BuildCutTimingRow(&out.endGameUI->histogramView->GetGameObject(), out.collector);
    BuildVersusPlay(*hud, canvas);
    out.gameOverPanel = BuildGameOverPanel(*hud, canvas);
    // Comes last among the panels because it needs the game over root from the line above and the
    // alert made earlier.
    out.reviveUI = BuildRevivePanel(*hud, canvas, out.gameOverPanel);

    ui::Image* loading = art::MakeImage(canvas, "Loading", Box::Fill(), palette::kNight);
    // The cover takes touches, so nothing beneath it can be pressed while it is shown. Being the
    // last child, it also draws over the rest of the canvas.
    loading->raycastTarget = true;
    Localize(art::MakeLabel(&loading->GetGameObject(), "Label", Box::Centered({400, 60}), "",
                            fontsize::kTitle, palette::kText),
             ScreenText::Loading);
    hud->goLoading = &loading->GetGameObject();
    hud->goLoading->SetActive(false);

    // Wakes GameUI and the pieces built since the canvas was switched off. Anything they read on
    // waking has to be assigned above this line.
    canvas->SetActive(true);
    return out;
}

}  // namespace app
