/*
 * Tests how slice effects follow the equipped node skin and how a timing ring adapts its speed to
 * a duration. A skin holds template names, which are looked up in the prefab library and copied
 * into the per-direction slice records; the manager does this on scene loads, so a newly equipped
 * skin waits for the next one. The ring scales the simulation speed of three nested particle
 * systems so that the whole effect lasts as long as asked. Templates must be registered before a
 * skin naming them is applied, and the fixture empties the shared library after each test.
 */
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "library/catalogue/EquipmentKinds.h"
#include "play/fx/FXManager.h"
#include "play/fx/FxPerfectLoading.h"

#include <gtest/gtest.h>

using engine::Prefab;

namespace {

// A skin whose four slice effects are registered templates named "<key>/<style>".
NodeItemInfo RegisteredSkin(const std::string& key) {
    NodeItemInfo skin;
    skin.title = key;
    skin.FxHorizontal = key + "/horizontal";
    skin.FxVertical = key + "/vertical";
    skin.FxCrossUpLeft = key + "/upleft";
    skin.FxCrossUpRight = key + "/upright";
    // The templates build nothing, because the tests compare only their names. They still have to
    // be registered, since a name the library does not know leaves a slice unchanged.
    for (const std::string* name :
         {&skin.FxHorizontal, &skin.FxVertical, &skin.FxCrossUpLeft, &skin.FxCrossUpRight})
        engine::PrefabLibrary::Register(Prefab(*name, [](engine::GameObject&) {}));
    return skin;
}

std::vector<FXSlideInfo> OnePerType(const Prefab& each) {
    std::vector<FXSlideInfo> slices;
    // The records are pushed in enum order, from 0 to 10, so a direction's value is also its
    // index. The skin test relies on this when it looks a record up.
    for (int t = 0; t <= 10; ++t) slices.push_back({each, static_cast<TypeDirection>(t)});
    return slices;
}

class FXManagerTest : public ::testing::Test {
protected:
    // The library is shared, so templates left behind could satisfy a lookup in a later test.
    void TearDown() override { engine::PrefabLibrary::Clear(); }
    engine::ManualClock clock;
    engine::Engine engine{clock};
};

}  // namespace

TEST_F(FXManagerTest, EachDirectionTakesItsCutStyleAndTheBombKeepsItsOwn) {
    const NodeItemInfo skin = RegisteredSkin("glass");
    // A recognisable starting effect, so that a record the skin must not touch can be told from
    // one it replaced.
    const Prefab old("old", [](engine::GameObject&) {});
    std::vector<FXSlideInfo> slices = OnePerType(old);
    FXManager::ApplyNodeSkin(slices, skin);
    // Opposite directions share a style because they cut along the same line. All takes the upleft
    // style, while None and Bomb keep what they had.
    const std::pair<TypeDirection, std::string> expected[] = {
        {TypeDirection::None, "old"},
        {TypeDirection::Up, "glass/vertical"},
        {TypeDirection::Down, "glass/vertical"},
        {TypeDirection::Left, "glass/horizontal"},
        {TypeDirection::Right, "glass/horizontal"},
        {TypeDirection::UpLeft, "glass/upleft"},
        {TypeDirection::DownRight, "glass/upleft"},
        {TypeDirection::All, "glass/upleft"},
        {TypeDirection::UpRight, "glass/upright"},
        {TypeDirection::DownLeft, "glass/upright"},
        {TypeDirection::Bomb, "old"},
    };
    for (const auto& [type, name] : expected)
        EXPECT_EQ(slices[static_cast<size_t>(type)].fxMain.GetName(), name) << GetName(type);

    // A skin naming a template nobody made leaves the effect as it was.
    NodeItemInfo broken = skin;
    broken.FxVertical = "missing/vertical";
    FXManager::ApplyNodeSkin(slices, broken);
    // The first skin had already replaced the starting effect, so the value kept here is
    // glass/vertical and not old.
    EXPECT_EQ(slices[static_cast<size_t>(TypeDirection::Up)].fxMain.GetName(), "glass/vertical");
}

TEST_F(FXManagerTest, ASkinChangeShowsFromTheNextSceneLoadAndADirectionWithoutARecordHasNoEffect) {
    engine.GetSceneManager().RegisterScene("A", [](engine::Scene&) {});
    engine.GetSceneManager().RegisterScene("B", [](engine::Scene&) {});
    NodeItemInfo first = RegisteredSkin("first");
    NodeItemInfo second = RegisteredSkin("second");
    // The manager's callback below captures this pointer by reference, so pointing it at another
    // skin is all it takes to equip one.
    const NodeItemInfo* equipped = &first;

    auto* manager = engine::GameObject::Create("FXManager")->AddComponent<FXManager>();
    manager->equippedSkin = [&equipped] { return equipped; };
    // Only these two directions get a record, both with an empty effect. Any name read back later
    // must therefore have come from the skin, and Left stays without a record.
    manager->fxSlices = {{{}, TypeDirection::Up}, {{}, TypeDirection::UpRight}};
    // The manager is current as soon as the component is added, before any frame has run.
    EXPECT_EQ(NodeEffects::GetCurrent(), manager);

    ASSERT_TRUE(engine.GetSceneManager().LoadSceneNow("A"));
    EXPECT_EQ(manager->GetFxSlice(TypeDirection::Up).GetName(), "first/vertical");
    equipped = &second;
    // Two ordinary frames show that time alone does not apply the new skin.
    engine.StepFrames(clock, 2);
    EXPECT_EQ(manager->GetFxSlice(TypeDirection::Up).GetName(), "first/vertical") << "not at once";
    // The same manager pointer is used after both loads, so its object has to survive a scene
    // change.
    ASSERT_TRUE(engine.GetSceneManager().LoadSceneNow("B"));
    EXPECT_EQ(manager->GetFxSlice(TypeDirection::Up).GetName(), "second/vertical");
    EXPECT_EQ(manager->GetFxSlice(TypeDirection::UpRight).GetName(), "second/upright");
    EXPECT_FALSE(manager->GetFxSlice(TypeDirection::Left).IsValid());

    engine::Destroy(&manager->GetGameObject());
    // The destruction takes effect during this frame, and the manager then withdraws as the
    // current one.
    engine.StepFrames(clock, 1);
    EXPECT_EQ(NodeEffects::GetCurrent(), nullptr);
}

// A ring of three one-shot systems whose particles live 1 s at speed 1.
TEST_F(FXManagerTest, ATimingRingOf08SecondsRunsAQuarterFasterThanOneOf1Second) {
    auto makeRing = [](const char* name) {
        engine::ParticleSettings s;
        // Nothing may play before Init, or the particles' ages would not be counted from there.
        s.playOnAwake = false;
        s.rateOverTime = 0.0f;
        s.duration = 0.1f;
        s.startLifetime = 1.0f;
        s.bursts = {engine::ParticleBurst{0.0f, 4.0f, 1, 0.0f}};
        auto* root = engine::GameObject::Create(name);
        auto* ring = root->AddComponent<FxPerfectLoading>();
        ring->fxSlide = engine::GameObject::Create("Slide", &root->GetTransform())
                            ->AddComponent<engine::ParticleSystem>(s);
        // The second and centre systems hang below the first, which lets one play call on the
        // first reach all three.
        engine::Transform* slide = &ring->fxSlide->GetTransform();
        ring->fxSlide2 = engine::GameObject::Create("Slide2", slide)->AddComponent<engine::ParticleSystem>(s);
        ring->fxCenter = engine::GameObject::Create("Center", slide)->AddComponent<engine::ParticleSystem>(s);
        return ring;
    };
    FxPerfectLoading* fast = makeRing("fast");
    FxPerfectLoading* normal = makeRing("normal");
    fast->Init(0.8f);
    normal->Init(1.0f);
    // The speed is 1 / duration: 1 / 0.8 = 1.25. A particle that lives 1 s of simulated time then
    // lasts 1 / 1.25 = 0.8 s of real time.
    EXPECT_FLOAT_EQ(fast->fxCenter->simulationSpeed, 1.25f);
    EXPECT_FLOAT_EQ(normal->fxSlide2->simulationSpeed, 1.0f);
    EXPECT_TRUE(fast->fxCenter->IsPlaying()) << "the other two play with the first";

    // The frame counts bracket the 0.8 s end: 39 × 0.02 = 0.78 s is just before it, and two more
    // frames make 0.82 s, still short of the normal ring's 1 s.
    engine.StepFrames(clock, 39, 0.02);  // 0.78 s
    EXPECT_EQ(fast->fxSlide->GetParticleCount(), 4u);
    engine.StepFrames(clock, 2, 0.02);  // 0.82 s: the fast ring has run its course, the other not
    for (auto* system : {fast->fxSlide, fast->fxSlide2, fast->fxCenter}) EXPECT_FALSE(system->IsAlive());
    for (auto* system : {normal->fxSlide, normal->fxSlide2, normal->fxCenter})
        EXPECT_EQ(system->GetParticleCount(), 4u);

    EXPECT_FLOAT_EQ(FxPerfectLoading::SpeedFor(0.0f), 1.0f) << "no duration: no division by zero";
    fast->Init(0.5f);  // reused: starts afresh
    // Init emits nothing itself. The burst comes with the next frame, so the count is 0 here and 4
    // one step later.
    EXPECT_EQ(fast->fxSlide->GetParticleCount(), 0u);
    engine.StepFrames(clock, 1, 0.02);
    EXPECT_EQ(fast->fxSlide->GetParticleCount(), 4u);
}
