/*
 * Builds in code the particle and line effects of the play and the home screen, with the objects
 * that drive them. The Make functions return prefabs whose lambdas fill in a root object when they
 * are handed one, so everything they need is captured by value. RegisterEffectPrefabs files these
 * prefabs under the names the catalogue uses, and BuildEffectManagers must do that before it looks
 * any of them up. BuildPlayEffects instead adds its effects straight onto the goal object it is
 * given. Within one effect each particle system has its own random seed.
 */
#include "app/scenes/EffectPrefabs.h"

#include "app/ShippedCatalogue.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "library/catalogue/EquipmentKinds.h"
#include "library/catalogue/GameDataScriptable.h"
#include "play/fx/FXManager.h"
#include "play/fx/FingerTrail.h"
#include "play/fx/FxPerfectLoading.h"
#include "play/fx/GoalBeat.h"
#include "play/fx/PlayFxControl.h"
#include "play/fx/SliceManager.h"
#include "play/fx/SoundManager.h"

namespace app {
namespace {

using engine::BlendMode;
using engine::Color;
using engine::GameObject;
using engine::MinMax;
using engine::ParticleBurst;
using engine::ParticleCurve;
using engine::ParticleGradient;
using engine::ParticleRenderMode;
using engine::ParticleSettings;
using engine::ParticleShapeType;
using engine::ParticleSpace;
using engine::ParticleSystem;
using engine::Vector3;
namespace sprite = art::sprite;

// The colours an effect takes from a node skin (after the skin's own painting, art/images/NodeFaces):
// the body's main hue, its second hue and the tint of its sparks.
struct SkinColors {
    // The flash and the slash fade towards this colour and the ring starts from it; the fragments
    // range between it and the secondary one.
    Color primary;
    Color secondary;
    // One end of the sparks' starting range, the other being white. Later in their life the sparks
    // turn towards the secondary colour.
    Color spark;
};

// Matches the bare key that KeyOf cuts out of a prefab name. An unknown key is no error: it gets
// the cyan and white set at the end.
SkinColors ColorsOfSkin(const std::string& key) {
    if (key == "prism")
        return {{0.22f, 0.88f, 1.0f}, {1.0f, 0.31f, 0.85f}, {0.85f, 0.9f, 1.0f}};
    if (key == "paper_lantern")
        return {{1.0f, 0.72f, 0.3f}, {0.9f, 0.18f, 0.22f}, {1.0f, 0.9f, 0.6f}};
    if (key == "circuit_board")
        return {{0.36f, 1.0f, 0.48f}, {0.1f, 0.75f, 0.55f}, {0.8f, 1.0f, 0.75f}};
    if (key == "lava_stone")
        return {{1.0f, 0.35f, 0.1f}, {1.0f, 0.8f, 0.35f}, {1.0f, 0.8f, 0.4f}};
    if (key == "bubble_pop")
        return {{1.0f, 0.54f, 0.85f}, {0.42f, 0.84f, 1.0f}, {1.0f, 0.95f, 1.0f}};
    return {{0.3f, 0.9f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.9f, 0.95f, 1.0f}};
}

// A finger trail's look: its line's bright core and soft glow, and its tip's particles.
struct TrailStyle {
    // Colours the thin inner line and, at 0.6 alpha, the steady dot at the finger's tip.
    Color core;
    Color glowTail;  // the glow's colour at the oldest point (its alpha is taken as 0)
    Color glowHead;
    // A bare pointer that is copied into the prefab's lambda, so it has to name text that lives as
    // long as the prefab does.
    const char* tipSprite;
    // Each tip particle starts with a colour between this one and tipB.
    Color tipA;
    Color tipB;
    // Also selects the smaller of the two size ranges in MakeTrailTip.
    bool streaks;   // tip particles drawn as streaks along their motion
    // Used as the y of the gravity vector, so the sign matters: -60 pulls the embers down and 8
    // lets the aurora's dots rise.
    float gravity;  // tip particles' fall, units per second² at the tip's depth
};

TrailStyle StyleOfTrail(const std::string& key) {
    if (key == "ember_streak")
        return {{1.0f, 0.85f, 0.5f},
                {1.0f, 0.2f, 0.05f},
                {1.0f, 0.4f, 0.08f},
                sprite::kFxSpark,
                {1.0f, 0.8f, 0.3f},
                {1.0f, 0.3f, 0.05f},
                true,
                -60.0f};
    if (key == "aurora_ribbon")
        return {{0.8f, 1.0f, 0.9f},
                {0.6f, 0.3f, 1.0f},
                {0.2f, 1.0f, 0.6f},
                sprite::kFxDot,
                {0.3f, 1.0f, 0.6f},
                {0.7f, 0.35f, 1.0f},
                false,
                8.0f};
    if (key == "neon_comet")
        return {{1.0f, 0.8f, 1.0f},
                {0.3f, 0.9f, 1.0f},
                {1.0f, 0.15f, 0.75f},
                sprite::kFxSpark,
                {1.0f, 0.3f, 0.9f},
                {0.3f, 0.9f, 1.0f},
                true,
                0.0f};
    if (key == "frost_wake")
        return {{0.85f, 1.0f, 1.0f},
                {0.35f, 0.85f, 1.0f},
                {0.35f, 0.85f, 1.0f},
                sprite::kFxStar,
                {0.8f, 1.0f, 1.0f},
                {0.4f, 0.8f, 1.0f},
                false,
                -10.0f};
    // "moonbeam" and anything unknown
    return {{0.9f, 0.95f, 1.0f},
            {0.55f, 0.7f, 1.0f},
            {0.55f, 0.7f, 1.0f},
            sprite::kFxDot,
            {0.8f, 0.9f, 1.0f},
            {0.55f, 0.65f, 1.0f},
            false,
            0.0f};
}

// A one-shot system: everything comes in bursts at the start of a `duration` cycle.
ParticleSettings Burst(const char* spriteName, float count, float duration = 0.05f) {
    // With looping off and no steady rate, the one burst is the only source of particles. The zero
    // start speed suits flashes and rings, which grow in place; effects that scatter set their own
    // speed and shape. Callers change the returned settings before they add the system.
    ParticleSettings s;
    s.sprite = spriteName;
    s.duration = duration;
    s.looping = false;
    s.rateOverTime = 0.0f;
    s.bursts = {ParticleBurst{0.0f, count, 1, 0.0f}};
    s.startSpeed = 0.0f;
    s.blend = BlendMode::Additive;
    return s;
}

// Colour from `from` to `to` over the life, fully faded at the end.
ParticleGradient Fade(Color from, Color to, float holdUntil = 0.0f) {
    // Without holdUntil the alpha falls from birth. With it, an extra key keeps the unfaded mix up
    // to that point: Fade(white, primary, 0.45) is 45% of the way to primary at 0.45 of the life
    // with its alpha not yet reduced, and only then drops to nothing.
    ParticleGradient g;
    g.keys.push_back({0.0f, from});
    if (holdUntil > 0.0f)
        g.keys.push_back({holdUntil, Color::LerpUnclamped(from, to, holdUntil)});
    // The alpha passed in `to` is replaced by 0 here, so callers can give a plain opaque colour.
    g.keys.push_back({1.0f, to.WithAlpha(0.0f)});
    return g;
}

// Puts each system on a child object of its own, which lets layers of one effect be turned
// separately. The turn is set before the component is added, so a system that plays on waking
// already has its direction. The returned pointer refers to a component of the child, and callers
// do not own it.
ParticleSystem* AddSystem(GameObject& parent, const char* name, const ParticleSettings& settings,
                          float turnDegrees = 0.0f) {
    GameObject* child = GameObject::Create(name, &parent.GetTransform());
    child->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, turnDegrees});
    return child->AddComponent<ParticleSystem>(settings);
}

// Degrees counter-clockwise from a horizontal cut, used both to turn the effect's root and to
// rotate the slash sprite. The return after the switch covers a value outside the four styles.
float AngleOf(CutStyle style) {
    switch (style) {
        case CutStyle::Horizontal:
            return 0.0f;
        case CutStyle::Vertical:
            return 90.0f;
        case CutStyle::CrossUpRight:
            return 45.0f;
        case CutStyle::CrossUpLeft:
            return 135.0f;
    }
    return 0.0f;
}

// "fx/prism_horizontal" → "prism"; "trails/moonbeam" → "moonbeam".
std::string KeyOf(const std::string& name, const std::string& suffix = {}) {
    // Drops everything up to the first slash, or nothing when there is none. "fx/prism_horizontal"
    // becomes "prism_horizontal" here and "prism" once the suffix is cut; the result has to equal
    // a key in ColorsOfSkin or StyleOfTrail, or the fallback look is used.
    std::string key = name.substr(name.find('/') == std::string::npos ? 0 : name.find('/') + 1);
    // "trails/trail_moonbeam" and "trails/moonbeam" both end as "moonbeam"; 6 is the length of the
    // prefix.
    if (key.rfind("trail_", 0) == 0)
        key = key.substr(6);
    // The suffix is cut only from the very end, and only if something remains, so a name that
    // consists of the suffix alone is kept whole.
    if (!suffix.empty() && key.size() > suffix.size() &&
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        key.resize(key.size() - suffix.size());
    return key;
}

}  // namespace

// Colours and angle are worked out now, because the lambda runs later, when the key passed by
// reference may be gone. All the bursts start together and the longest life is 0.45 s, so the
// whole effect is over in about half a second.
engine::Prefab MakeSliceEffect(const std::string& name, const std::string& skinKey, CutStyle style) {
    const SkinColors colors = ColorsOfSkin(skinKey);
    const float angle = AngleOf(style);
    return engine::Prefab(name, [colors, angle](GameObject& top) {
        // The pool places the root unturned; a child carries the cut's angle.
        GameObject& root = *GameObject::Create("Cut", &top.GetTransform());
        root.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});

        // The curve scales the start size, so this flash grows from 1.3 x 0.6 = 0.78 to 1.3 x 1.5
        // = 1.95 units.
        ParticleSettings flash = Burst(sprite::kFxDot, 1.0f);
        flash.startLifetime = 0.16f;
        flash.startSize = 1.3f;
        flash.sizeOverLifetime = ParticleCurve::Linear(0.6f, 1.5f);
        flash.colorOverLifetime = Fade(Color::White(), colors.primary);
        flash.randomSeed = 11;
        AddSystem(root, "Flash", flash);

        // The cut itself: one streak of light along it that widens and fades.
        ParticleSettings slash = Burst(sprite::kFxSpark, 1.0f);
        slash.startLifetime = 0.22f;
        slash.startSize = 2.6f;
        slash.startRotation = angle;  // billboards turn on screen, not with the object
        slash.sizeOverLifetime = ParticleCurve::Linear(0.8f, 1.25f);
        slash.colorOverLifetime = Fade(Color::White(), colors.primary, 0.45f);
        slash.randomSeed = 12;
        AddSystem(root, "Slash", slash);

        ParticleSettings ring = Burst(sprite::kFxRing, 1.0f);
        ring.startLifetime = 0.28f;
        ring.startSize = 0.55f;
        ring.sizeOverLifetime = ParticleCurve::Linear(1.0f, 3.0f);
        ring.colorOverLifetime = Fade(colors.primary.WithAlpha(0.85f), colors.secondary);
        ring.randomSeed = 13;
        AddSystem(root, "Ring", ring);

        // Sparks fly both ways along the cut (a cone about +y turned onto ±x of the cut).
        ParticleSettings sparks = Burst(sprite::kFxSpark, 18.0f);
        // In world space the sparks keep flying from where they were born if the effect's object
        // is moved, and gravity pulls them down the scene instead of along the turned cut.
        sparks.simulationSpace = ParticleSpace::World;
        sparks.shape.type = ParticleShapeType::Cone;
        sparks.shape.radius = 0.05f;
        sparks.shape.angle = 16.0f;
        sparks.startSpeed = {6.0f, 14.0f};
        sparks.drag = 2.5f;
        sparks.startLifetime = {0.2f, 0.4f};
        sparks.startSize = {0.06f, 0.1f};
        sparks.startColorMin = Color::White();
        sparks.startColorMax = colors.spark;
        // White at birth, 70% of the way to the secondary colour at half life, then faded out. The
        // middle key keeps the alpha full for the first half.
        sparks.colorOverLifetime = {{{0.0f, Color::White()},
                                     {0.5f, Color::LerpUnclamped(Color::White(), colors.secondary, 0.7f)},
                                     {1.0f, colors.secondary.WithAlpha(0.0f)}}};
        sparks.renderMode = ParticleRenderMode::Stretched;
        sparks.lengthScale = 2.0f;
        sparks.speedScale = 0.3f;
        sparks.gravity = {0.0f, -2.0f, 0.0f};
        sparks.randomSeed = 14;
        // The same settings serve both directions; only the turn and the seed differ. For a
        // vertical cut the root is at 90 degrees, so -90 here gives 0 and the sparks go straight
        // up, while +90 gives 180 and sends the others down. With a shared seed the two sprays
        // would make the same random draws.
        AddSystem(root, "SparksAhead", sparks, -90.0f);
        sparks.randomSeed = 15;
        AddSystem(root, "SparksBack", sparks, 90.0f);

        // Fragments of the skin's colours fall away on both sides of the cut.
        ParticleSettings fragments = Burst(sprite::kFxStar, 7.0f);
        fragments.simulationSpace = ParticleSpace::World;
        fragments.shape.type = ParticleShapeType::Cone;
        fragments.shape.radius = 0.25f;
        fragments.shape.angle = 50.0f;
        fragments.startSpeed = {2.0f, 4.0f};
        fragments.startLifetime = {0.3f, 0.45f};
        fragments.startSize = {0.18f, 0.32f};
        fragments.startRotation = {0.0f, 360.0f};
        fragments.angularVelocity = {-400.0f, 400.0f};
        fragments.startColorMin = colors.primary;
        fragments.startColorMax = colors.secondary;
        fragments.colorOverLifetime = ParticleGradient::FadeOut(0.6f);
        fragments.sizeOverLifetime = ParticleCurve::Linear(1.0f, 0.4f);
        fragments.gravity = {0.0f, -7.0f, 0.0f};
        fragments.drag = 1.0f;
        fragments.randomSeed = 16;
        // Unturned, the cone points along the cut's own +y, which is square to the cut, and the
        // 180 degree copy covers the other side. For a horizontal cut that means up and down.
        AddSystem(root, "FragmentsUp", fragments);
        fragments.randomSeed = 17;
        AddSystem(root, "FragmentsDown", fragments, 180.0f);
    });
}

// A bomb has no cut direction, so the systems sit directly on the root with no turn and the
// sparks, embers and smoke spread over a full circle. The longest lives, those of the smoke and
// embers, reach 0.9 s.
engine::Prefab MakeBombEffect() {
    return engine::Prefab(kFxBombPrefab, [](GameObject& root) {
        // Smoke first, so the bright parts draw over it.
        ParticleSettings smoke = Burst(sprite::kFxDot, 8.0f);
        // Additive blending can only brighten what is behind it, so near-black smoke would hardly
        // show. Alpha blending lets it darken the scene.
        smoke.blend = BlendMode::Alpha;
        smoke.shape.type = ParticleShapeType::Circle;
        smoke.shape.radius = 0.2f;
        smoke.startSpeed = {0.3f, 0.9f};
        smoke.startLifetime = {0.6f, 0.9f};
        smoke.startSize = {0.5f, 0.8f};
        smoke.sizeOverLifetime = ParticleCurve::Linear(0.6f, 1.7f);
        smoke.startColorMin = smoke.startColorMax = Color(0.12f, 0.1f, 0.13f);
        // The gradient multiplies the dark start colour, so white keys leave the hue alone and
        // only move the alpha: from 0 up to 0.55 at 15% of the life, then back to 0. The smoke
        // thus swells in after the flash instead of appearing at once.
        smoke.colorOverLifetime = {{{0.0f, Color::White().WithAlpha(0.0f)},
                                    {0.15f, Color::White().WithAlpha(0.55f)},
                                    {1.0f, Color::White().WithAlpha(0.0f)}}};
        // A positive y makes the smoke drift upwards, against the sparks and embers, which fall.
        smoke.gravity = {0.0f, 0.6f, 0.0f};
        smoke.randomSeed = 21;
        AddSystem(root, "Smoke", smoke);

        ParticleSettings flash = Burst(sprite::kFxDot, 1.0f);
        flash.startLifetime = 0.22f;
        flash.startSize = 2.2f;
        flash.sizeOverLifetime = ParticleCurve::Linear(0.5f, 1.6f);
        flash.colorOverLifetime = Fade(Color(1.0f, 0.95f, 0.8f), Color(1.0f, 0.4f, 0.1f));
        flash.randomSeed = 22;
        AddSystem(root, "Flash", flash);

        ParticleSettings ring = Burst(sprite::kFxRing, 1.0f);
        ring.startLifetime = 0.4f;
        ring.startSize = 0.8f;
        ring.sizeOverLifetime = ParticleCurve::Linear(1.0f, 4.0f);
        ring.colorOverLifetime = Fade(Color(1.0f, 0.35f, 0.2f, 0.9f), Color(1.0f, 0.15f, 0.1f));
        ring.randomSeed = 23;
        AddSystem(root, "Shock", ring);

        ParticleSettings sparks = Burst(sprite::kFxSpark, 36.0f);
        sparks.simulationSpace = ParticleSpace::World;
        sparks.shape.type = ParticleShapeType::Circle;
        sparks.shape.radius = 0.1f;
        sparks.startSpeed = {3.0f, 10.0f};
        sparks.drag = 2.5f;
        sparks.gravity = {0.0f, -5.0f, 0.0f};
        sparks.startLifetime = {0.3f, 0.7f};
        sparks.startSize = {0.05f, 0.1f};
        sparks.startColorMin = Color(1.0f, 0.95f, 0.6f);
        sparks.startColorMax = Color(1.0f, 0.5f, 0.15f);
        sparks.colorOverLifetime = ParticleGradient::FadeOut(0.4f);
        sparks.renderMode = ParticleRenderMode::Stretched;
        sparks.lengthScale = 2.0f;
        sparks.speedScale = 0.3f;
        sparks.randomSeed = 24;
        AddSystem(root, "Sparks", sparks);

        // Slower and longer lived than the sparks, with a weaker pull, so the embers still glow
        // when most of the burst has gone.
        ParticleSettings embers = Burst(sprite::kFxDot, 14.0f);
        embers.simulationSpace = ParticleSpace::World;
        embers.shape.type = ParticleShapeType::Circle;
        embers.shape.radius = 0.3f;
        embers.startSpeed = {0.8f, 2.5f};
        embers.startLifetime = {0.5f, 0.9f};
        embers.startSize = {0.08f, 0.16f};
        embers.startColorMin = Color(1.0f, 0.6f, 0.2f);
        embers.startColorMax = Color(1.0f, 0.3f, 0.08f);
        embers.colorOverLifetime = ParticleGradient::FadeOut(0.5f);
        embers.gravity = {0.0f, -1.5f, 0.0f};
        embers.randomSeed = 25;
        AddSystem(root, "Embers", embers);
    });
}

// Three layers that start together and are gone after 0.35 s, the longest life among them.
engine::Prefab MakeNodeAppearEffect() {
    return engine::Prefab(kFxAppearPrefab, [](GameObject& root) {
        ParticleSettings glow = Burst(sprite::kFxDot, 1.0f);
        glow.startLifetime = 0.25f;
        glow.startSize = 1.6f;
        glow.colorOverLifetime = Fade(Color(0.6f, 0.9f, 1.0f, 0.7f), Color(0.3f, 0.6f, 1.0f));
        glow.randomSeed = 31;
        AddSystem(root, "Glow", glow);

        ParticleSettings ring = Burst(sprite::kFxRing, 1.0f);
        ring.startLifetime = 0.35f;
        ring.startSize = 1.0f;
        ring.sizeOverLifetime = ParticleCurve::Linear(1.0f, 2.2f);
        ring.colorOverLifetime = Fade(Color(0.7f, 0.95f, 1.0f, 0.9f), Color(0.3f, 0.7f, 1.0f));
        ring.randomSeed = 32;
        AddSystem(root, "Ring", ring);

        ParticleSettings motes = Burst(sprite::kFxDot, 10.0f);
        motes.shape.type = ParticleShapeType::Circle;
        motes.shape.radius = 0.5f;
        // The motes start on the circle's edge and move outwards at 1.5 units a second, so in 0.25
        // to 0.35 s they get from radius 0.5 to about 0.88 to 1.03.
        motes.shape.fromEdge = true;
        motes.startSpeed = 1.5f;
        motes.startLifetime = {0.25f, 0.35f};
        motes.startSize = 0.18f;
        motes.colorOverLifetime = Fade(Color::White(), Color(0.4f, 0.8f, 1.0f));
        motes.randomSeed = 33;
        AddSystem(root, "Motes", motes);
    });
}

engine::Prefab MakeTimingRing() {
    // None of the three systems plays on waking; their pointers are handed to FxPerfectLoading on
    // the root. Slide is the parent of the other two, so they move and turn with it.
    return engine::Prefab(kFxTimingRingPrefab, [](GameObject& root) {
        auto* ring = root.AddComponent<FxPerfectLoading>();
        // Each half is a burst of dots on a semicircle closing in from radius 1 to the node's rim
        // (0.5) in exactly its 1 s life, brightening as the perfect moment comes.
        ParticleSettings half = Burst(sprite::kFxDot, 26.0f, 1.0f);
        half.playOnAwake = false;
        half.shape.type = ParticleShapeType::Circle;
        half.shape.radius = 1.0f;
        half.shape.arc = 180.0f;
        half.shape.fromEdge = true;
        // A negative speed moves the dots inwards. Radius, speed and life belong together: 1.0 -
        // 0.5 x 1.0 = 0.5, so changing one of them alone makes the ring miss the rim at the
        // perfect moment.
        half.startSpeed = -0.5f;
        half.startLifetime = 1.0f;
        half.startSize = 0.1f;
        half.sizeOverLifetime = ParticleCurve::Linear(0.7f, 1.3f);
        half.startColorMin = half.startColorMax = Color(0.6f, 0.95f, 1.0f);
        // There is no fade at the end: the dots reach full alpha at 0.9 of the life and keep it
        // until they vanish at the rim, which marks the moment sharply.
        half.colorOverLifetime = {
            {{0.0f, Color::White().WithAlpha(0.4f)}, {0.9f, Color::White()}, {1.0f, Color::White()}}};
        half.randomSeed = 41;
        ring->fxSlide = AddSystem(root, "Slide", half);
        GameObject& slide = ring->fxSlide->GetGameObject();
        half.randomSeed = 42;
        // Turned by 180 degrees, the second semicircle closes the circle, for 52 dots in all.
        ring->fxSlide2 = AddSystem(slide, "Slide2", half, 180.0f);

        ParticleSettings centre = Burst(sprite::kFxDot, 1.0f, 1.0f);
        centre.playOnAwake = false;
        centre.startLifetime = 1.0f;
        centre.startSize = 1.0f;
        centre.sizeOverLifetime = ParticleCurve::Linear(0.3f, 1.0f);
        centre.startColorMin = centre.startColorMax = Color(0.5f, 0.9f, 1.0f);
        // The alpha takes 85% of the life to reach 0.35 and doubles to 0.7 in the rest, so the
        // centre lights up mainly just before the perfect moment.
        centre.colorOverLifetime = {{{0.0f, Color::White().WithAlpha(0.0f)},
                                     {0.85f, Color::White().WithAlpha(0.35f)},
                                     {1.0f, Color::White().WithAlpha(0.7f)}}};
        centre.randomSeed = 43;
        ring->fxCenter = AddSystem(slide, "Center", centre);
    });
}

// Draws the trail as two lines, a wide faint glow and a narrow bright core. The plain width and
// color belong to the oldest point and the end values to the finger, so both lines taper and fade
// out behind it.
engine::Prefab MakeTrailLine(const std::string& name, const std::string& trailKey) {
    const TrailStyle style = StyleOfTrail(trailKey);
    return engine::Prefab(name, [style](GameObject& root) {
        // Widths are scene units at the trail's depth (2 units ahead: about 310 pixels a unit on a
        // 720-pixel-high screen); the head is the last point.
        auto* glow = GameObject::Create("Glow", &root.GetTransform())->AddComponent<engine::LineRenderer>();
        glow->width = 0.0f;
        // At about 310 pixels a unit the glow is some 17 pixels wide at the head, against between
        // 5 and 6 for the core.
        glow->endWidth = 0.055f;
        glow->color = style.glowTail.WithAlpha(0.0f);
        glow->endColor = style.glowHead.WithAlpha(0.45f);
        glow->blend = BlendMode::Additive;
        auto* core = GameObject::Create("Core", &root.GetTransform())->AddComponent<engine::LineRenderer>();
        core->width = 0.002f;
        core->endWidth = 0.018f;
        core->color = style.core.WithAlpha(0.0f);
        core->endColor = style.core;
        core->blend = BlendMode::Additive;
    });
}

// The sparkles sit on the root itself and the steady dot on a child. Unlike the one-shot effects,
// both loop and emit at a constant rate for as long as they play.
engine::Prefab MakeTrailTip(const std::string& name, const std::string& trailKey) {
    const TrailStyle style = StyleOfTrail(trailKey);
    return engine::Prefab(name, [style](GameObject& root) {
        // At the tip's depth (100 units) a unit is about 6 pixels.
        ParticleSettings sparkles;
        sparkles.sprite = style.tipSprite;
        sparkles.looping = true;
        sparkles.duration = 1.0f;
        sparkles.rateOverTime = 70.0f;
        // World space leaves the sparkles behind as the finger moves on, which forms the wake; in
        // local space they would travel with the tip.
        sparkles.simulationSpace = ParticleSpace::World;
        sparkles.startLifetime = {0.2f, 0.4f};
        sparkles.startSpeed = {5.0f, 20.0f};
        sparkles.drag = 2.0f;
        sparkles.startSize = style.streaks ? MinMax{0.8f, 1.6f} : MinMax{1.2f, 2.6f};
        sparkles.startRotation = {0.0f, 360.0f};
        sparkles.angularVelocity = {-180.0f, 180.0f};
        sparkles.startColorMin = style.tipA;
        sparkles.startColorMax = style.tipB;
        sparkles.colorOverLifetime = ParticleGradient::FadeOut(0.3f);
        sparkles.sizeOverLifetime = ParticleCurve::Linear(1.0f, 0.2f);
        sparkles.gravity = {0.0f, style.gravity, 0.0f};
        sparkles.renderMode = style.streaks ? ParticleRenderMode::Stretched : ParticleRenderMode::Billboard;
        sparkles.lengthScale = 2.0f;
        sparkles.speedScale = 0.1f;
        // An upper bound that is not normally reached: 70 a second living at most 0.4 s makes
        // about 28 at a time.
        sparkles.maxParticles = 100;
        sparkles.randomSeed = 51;
        root.AddComponent<ParticleSystem>(sparkles);

        ParticleSettings core;
        core.sprite = sprite::kFxDot;
        core.looping = true;
        core.duration = 1.0f;
        core.rateOverTime = 40.0f;
        core.startSpeed = 0.0f;
        // At 40 a second and 0.08 s each, about three dots overlap at any time, so the tip looks
        // like one steady light that follows the finger closely.
        core.startLifetime = 0.08f;
        core.startSize = 4.5f;
        core.startColorMin = core.startColorMax = style.core.WithAlpha(0.6f);
        core.colorOverLifetime = ParticleGradient::FadeOut(0.5f);
        core.randomSeed = 52;
        AddSystem(root, "Core", core);
    });
}

// Registers four prefabs for each skin and two for each trail, under exactly the names the
// catalogue entries hold, since those names are how they are found later. The three effects that
// depend on no skin or trail follow, even when both lists are empty.
void RegisterEffectPrefabs(const std::vector<NodeItemInfo>& skins,
                           const std::vector<FingerTrailShopInfo>& trails) {
    for (const NodeItemInfo& skin : skins) {
        // The key is read from the horizontal name alone and used for all four cuts, so a skin has
        // one set of colours whatever its other three names look like.
        const std::string key = KeyOf(skin.FxHorizontal, "_horizontal");
        engine::PrefabLibrary::Register(MakeSliceEffect(skin.FxHorizontal, key, CutStyle::Horizontal));
        engine::PrefabLibrary::Register(MakeSliceEffect(skin.FxVertical, key, CutStyle::Vertical));
        engine::PrefabLibrary::Register(MakeSliceEffect(skin.FxCrossUpLeft, key, CutStyle::CrossUpLeft));
        engine::PrefabLibrary::Register(MakeSliceEffect(skin.FxCrossUpRight, key, CutStyle::CrossUpRight));
    }
    for (const FingerTrailShopInfo& trail : trails) {
        // The line's name also decides the look of the tip, so the two always match.
        const std::string key = KeyOf(trail.prefab);
        engine::PrefabLibrary::Register(MakeTrailLine(trail.prefab, key));
        engine::PrefabLibrary::Register(MakeTrailTip(trail.fxTrail, key));
    }
    engine::PrefabLibrary::Register(MakeBombEffect());
    engine::PrefabLibrary::Register(MakeNodeAppearEffect());
    // Registered last, and BuildEffectManagers takes its presence as the sign that this whole
    // function has run. A new effect belongs above it.
    engine::PrefabLibrary::Register(MakeTimingRing());
}

// The burst over the home screen when a song is started from a menu (canvas units).
void BuildPlayFx() {
    constexpr int kPlayFxSortingOrder = 20;  // over the menus, under the dialogs
    GameObject* canvas = art::MakeCanvas("FxPlayCanvas", kPlayFxSortingOrder);
    GameObject* burstObject = GameObject::Create("PlayFx", &canvas->GetTransform());
    // The ring is created below this object while it is still inactive, so it too wakes only at
    // the SetActive(true) further down.
    burstObject->SetActive(false);  // wakes with its settings in place, below
    ParticleSystem* burst = engine::ui::AddCanvasParticles(*burstObject);
    burstObject->GetComponent<engine::ui::RectTransform>()->layout = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    ParticleSettings stars = Burst(sprite::kFxStar, 40.0f);
    stars.playOnAwake = false;
    stars.shape.type = ParticleShapeType::Circle;
    stars.shape.radius = 30.0f;
    // Canvas units are far smaller than scene units, hence speeds in the hundreds and sizes in the
    // tens where the play's effects use single digits.
    stars.startSpeed = {300.0f, 900.0f};
    stars.drag = 3.0f;
    stars.startLifetime = {0.4f, 0.7f};
    stars.startSize = {14.0f, 30.0f};
    stars.startRotation = {0.0f, 360.0f};
    stars.angularVelocity = {-270.0f, 270.0f};
    stars.startColorMin = Color(0.204f, 0.859f, 0.945f);
    stars.startColorMax = Color(1.0f, 0.78f, 0.2f);
    stars.colorOverLifetime = ParticleGradient::FadeOut(0.4f);
    stars.randomSeed = 71;
    // AddCanvasParticles takes no settings, so they are written into the system after it is made,
    // which is why the object has to be asleep until then.
    burst->GetSettings() = stars;
    GameObject* ringObject = GameObject::Create("PlayRing", &burstObject->GetTransform());
    ParticleSettings ring = Burst(sprite::kFxRing, 1.0f);
    ring.playOnAwake = false;
    ring.startLifetime = 0.45f;
    ring.startSize = 120.0f;
    ring.sizeOverLifetime = ParticleCurve::Linear(1.0f, 6.0f);
    ring.colorOverLifetime = Fade(Color(0.204f, 0.859f, 0.945f, 0.8f), Color(0.1f, 0.45f, 0.77f));
    ring.randomSeed = 72;
    engine::ui::AddCanvasParticles(*ringObject)->GetSettings() = ring;
    ringObject->GetComponent<engine::ui::RectTransform>()->layout = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    burstObject->SetActive(true);
    // Only the star burst is handed over; the ring hangs below it as a child.
    canvas->AddComponent<PlayFxControl>()->PlayFx = burst;
}

void BuildEffectManagers() {
    // Once per run: templates made again would be new templates to the "Fxs" pool.
    std::shared_ptr<const GameDataScriptable> catalogue = GetShippedCatalogue();
    // With no catalogue nothing is registered, so a later call tries again. The managers below are
    // created either way.
    if (!engine::PrefabLibrary::Find(kFxTimingRingPrefab).IsValid() && catalogue)
        RegisterEffectPrefabs(catalogue->nodesSkin, catalogue->fingerTrails);

    auto* effects = GameObject::Create("FXManager")->AddComponent<FXManager>();
    // Makes one slot for each direction value from 1 to 10, with no prefab yet. The bomb's slot is
    // filled next, from its own fixed effect, and the skin is applied after that, because
    // ApplyNodeSkin works on slots that already exist.
    for (int32_t t = 1; t <= 10; ++t) effects->fxSlices.push_back({{}, static_cast<TypeDirection>(t)});
    for (FXSlideInfo& slice : effects->fxSlices)
        if (slice.type == TypeDirection::Bomb)
            slice.fxMain = engine::PrefabLibrary::Find(kFxBombPrefab);
    // The emptiness test has to come before front(), which is undefined on an empty vector. The
    // first skin of the catalogue is the one a play starts out with here.
    if (catalogue && !catalogue->nodesSkin.empty())
        FXManager::ApplyNodeSkin(effects->fxSlices, catalogue->nodesSkin.front());
    effects->goFxAppearNode = engine::PrefabLibrary::Find(kFxAppearPrefab);
    effects->fxLoadingPerfect = engine::PrefabLibrary::Find(kFxTimingRingPrefab);

    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    GameObject::Create("SliceManager")->AddComponent<SliceManager>();
    BuildPlayFx();
}

// Adds the goal's reactions to the beat and to a miss, then creates the finger trail. The goal
// must already exist, and the components added here keep pointers to it and to each other, so they
// belong to the same play.
void BuildPlayEffects(engine::Transform& goal) {
    GameObject& goalObject = goal.GetGameObject();
    auto* animations = goalObject.AddComponent<engine::TweenAnimation>();
    animations->Add("Scale", [](GameObject& o) {
        // The z part is 0, so the punch swells the goal across the screen and leaves its depth
        // scale alone.
        return engine::tween::PunchScale(o.GetTransform(), {0.1f, 0.1f, 0.0f}, 0.22f, 4, 0.5f);
    });
    animations->Add("miss", [](GameObject& o) {
        return engine::tween::ShakePosition(o.GetTransform(), 0.3f, Vector3{0.07f, 0.04f, 0.0f}, 12);
    });

    ParticleSettings pulse = Burst(sprite::kFxRing, 1.0f);
    // Without this the ring would flash once as soon as the goal is built, before any beat.
    pulse.playOnAwake = false;
    pulse.startLifetime = 0.28f;
    pulse.startSize = 2.6f;
    pulse.sizeOverLifetime = ParticleCurve::Linear(1.0f, 1.6f);
    pulse.colorOverLifetime = Fade(Color(0.2f, 0.86f, 0.95f, 0.55f), Color(0.2f, 0.6f, 1.0f));
    pulse.randomSeed = 61;
    ParticleSystem* growBeat = AddSystem(goalObject, "GrowBeat", pulse);
    ParticleSettings glow = Burst(sprite::kFxDot, 1.0f);
    glow.playOnAwake = false;
    glow.startLifetime = 0.18f;
    glow.startSize = 3.5f;
    glow.colorOverLifetime = Fade(Color(0.3f, 0.8f, 1.0f, 0.25f), Color(0.2f, 0.5f, 1.0f));
    glow.randomSeed = 62;
    // Hung under the ring's object, not directly under the goal, so that the glow is part of the
    // GrowBeat branch GoalBeat is given.
    AddSystem(growBeat->GetGameObject(), "GrowGlow", glow);

    auto* beat = goalObject.AddComponent<GoalBeat>();
    beat->newFx = animations;
    beat->GrowBeat = growBeat;
    beat->PerPos = &goal;

    GameObject* canvasFx = GameObject::Create("CanvasFX");
    GameObject* trailObject = GameObject::Create("FingerTrail");
    // Kept inactive until CanvasFX is assigned, so that FingerTrail does not wake with that
    // pointer unset. Anything else it needs on waking has to be set before the SetActive(true)
    // below.
    trailObject->SetActive(false);
    auto* trail = trailObject->AddComponent<FingerTrail>();
    trail->CanvasFX = &canvasFx->GetTransform();
    trailObject->SetActive(true);
}

}  // namespace app
