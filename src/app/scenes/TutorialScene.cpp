#include "app/scenes/Scenes.h"

#include "app/scenes/EffectPrefabs.h"
#include "app/scenes/NodePrefabs.h"
#include "app/scenes/Playfield.h"
#include "app/scenes/TutorialUi.h"
#include "art/PlaySprites.h"
#include "art/SpriteNames.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutorialManager.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector3;

// How far the hand hint travels on each side of the node's cutting point, and how much nearer the
// player it moves than the node.
constexpr float kHandReach = 0.9f;
constexpr float kHandNearer = 0.6f;
constexpr float kHandTipScale = 0.45f;

// A tutorial node of `step`: the play nodes' look (the equipped skin's face) with the tutorial's
// node behaviour.
engine::Prefab MakeTutorialNode(const tutorial::TutorialStep& step) {
    return engine::Prefab("TutorialNode " + std::string(GetName(step.type)), [step](GameObject& root) {
        const NodeLook look = BuildNodeLook(root, step.type);
        if (DataManager* data = DataManager::GetInstance(); data && step.type != TypeDirection::Bomb)
            if (const NodeItemInfo* skin = data->GetNodeSkin())
                if (const std::string* sprite = skin->GetNodeSprite(step.type))
                    look.face->sprite = *sprite;
        auto* node = root.AddComponent<NodeTutorial>();
        node->type = step.type;
        node->isShowConverse = step.isShowConverse;
        node->tfSpriteShadow = look.shadow;
    });
}

// The hand hint: a glowing fingertip.
engine::Prefab MakeHand() {
    return engine::Prefab("HandTutorial", [](GameObject& root) {
        GameObject* tipObject = GameObject::Create("Tip", &root.GetTransform());
        tipObject->GetTransform().SetLocalScale({kHandTipScale, kHandTipScale, kHandTipScale});
        auto* tip = tipObject->AddComponent<engine::SpriteRenderer>();
        tip->sprite = art::sprite::kSpawnGlow;
        tip->color = {1.0f, 1.0f, 1.0f, 0.95f};
        root.AddComponent<HandTutorial>();
    });
}

// Where the hand starts and ends for a node of `type` cut at `point`: across it in its direction,
// a tap for an All node, and away from a bomb.
std::pair<Vector3, Vector3> GetHandPath(TypeDirection type, Vector3 point) {
    float dx = 0.0f, dy = 0.0f;
    switch (type) {
        case TypeDirection::Up: dy = 1; break;
        case TypeDirection::Down: dy = -1; break;
        case TypeDirection::Left: dx = -1; break;
        case TypeDirection::Right: dx = 1; break;
        case TypeDirection::UpLeft: dx = -0.7071f, dy = 0.7071f; break;
        case TypeDirection::UpRight: dx = 0.7071f, dy = 0.7071f; break;
        case TypeDirection::DownLeft: dx = -0.7071f, dy = -0.7071f; break;
        case TypeDirection::DownRight: dx = 0.7071f, dy = -0.7071f; break;
        case TypeDirection::Bomb:
            return {point + Vector3{0.4f, -0.4f, -kHandNearer}, point + Vector3{2.2f, -1.2f, -kHandNearer}};
        default:
            return {point + Vector3{0.0f, 0.25f, -kHandNearer}, point + Vector3{0.0f, 0.0f, -kHandNearer}};
    }
    const Vector3 reach{dx * kHandReach, dy * kHandReach, 0.0f};
    return {point - reach + Vector3{0, 0, -kHandNearer}, point + reach + Vector3{0, 0, -kHandNearer}};
}

// A looping glow around the cutting point in `colour`: the hint that goes with a node's direction.
engine::ParticleSystem* MakeHintGlow(GameObject* parent, const std::string& name, Vector3 at, engine::Color colour) {
    engine::ParticleSettings s;
    s.sprite = art::sprite::kFxDot;
    s.looping = true;
    s.duration = 1.0f;
    s.rateOverTime = 14.0f;
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {0.2f, 0.5f};
    s.startSize = {0.12f, 0.22f};
    s.startColorMin = colour;
    s.startColorMax = colour.WithAlpha(0.6f);
    s.shape.type = engine::ParticleShapeType::Circle;
    s.shape.radius = 0.7f;
    s.shape.fromEdge = true;
    s.colorOverLifetime = engine::ParticleGradient::FadeOut(0.4f);
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetPosition(at);
    auto* system = object->AddComponent<engine::ParticleSystem>(s);
    object->SetActive(false);
    return system;
}

engine::ParticleSystem* MakeSuccessBurst(GameObject* parent, Vector3 at) {
    engine::ParticleSettings s;
    s.sprite = art::sprite::kFxStar;
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 0.1f;
    s.rateOverTime = 0.0f;
    s.bursts = {engine::ParticleBurst{0.0f, 24.0f, 1, 0.0f}};
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {2.0f, 4.5f};
    s.startSize = {0.15f, 0.35f};
    s.startColorMin = {1.0f, 0.85f, 0.3f};
    s.startColorMax = {0.4f, 1.0f, 0.6f};
    s.drag = 1.5f;
    s.shape.type = engine::ParticleShapeType::Sphere;
    s.shape.radius = 0.2f;
    s.colorOverLifetime = engine::ParticleGradient::FadeOut(0.5f);
    GameObject* object = GameObject::Create("Perfect", &parent->GetTransform());
    object->GetTransform().SetPosition(at);
    return object->AddComponent<engine::ParticleSystem>(s);
}

}  // namespace

// The tutorial scene: the play's playfield and trail, one spawn point in the centre lane, the
// tutorial's nodes (one template per step of the script), its hints and interface, and the manager,
// made last and woken once everything it points at is there.
void BuildTutorialScene(engine::Scene& /*scene*/) {
    PlayfieldObjects playfield = BuildPlayfield();
    BuildPlayEffects(*playfield.goal);
    if (GameObject* floor = engine::FindGameObject("Floor"))
        floor->SetTag(NodeTutorial::kShadowLayerTag);

    // A node reaches the goal line at its perfect moment: three seconds untouchable, then the ring.
    const Vector3 lane = playfield.spawnPos[4]->GetPosition();
    const float goalZ = playfield.goal->GetPosition().z;
    const float flight = tutorial::kNodeSpeed * static_cast<float>(tutorial::kActiveDelaySeconds + tutorial::kRingSeconds);
    const Vector3 cutPoint{lane.x, lane.y, goalZ};

    GameObject* root = GameObject::Create("Tutorial");
    GameObject* spawn = GameObject::Create("TutorialSpawn", &root->GetTransform());
    spawn->GetTransform().SetPosition({lane.x, lane.y, goalZ + flight});

    TutorialUiObjects ui = BuildTutorialUi();

    GameObject* managerObject = GameObject::Create("TutorialManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<TutorialManager>();
    manager->spawnPos = &spawn->GetTransform();
    manager->prefabHand = MakeHand();
    manager->converseUi = ui.converse;
    manager->txtHint = ui.hint;
    manager->imgMiss = ui.missMark;
    manager->imgPerfect = MakeSuccessBurst(root, cutPoint);
    const engine::Color hintColours[] = {{0.35f, 0.85f, 1.0f}, {0.45f, 1.0f, 0.55f}, {1.0f, 0.85f, 0.3f},
                                         {1.0f, 0.3f, 0.3f}};
    for (int i = 0; i < 4; ++i)
        manager->particleHands.push_back(MakeHintGlow(root, "HandHint " + std::to_string(i), cutPoint, hintColours[i]));
    for (const tutorial::TutorialStep& step : tutorial::GetScript()) {
        const auto [start, end] = GetHandPath(step.type, cutPoint);
        GameObject* from = GameObject::Create("HandStart", &root->GetTransform());
        from->GetTransform().SetPosition(start);
        GameObject* to = GameObject::Create("HandEnd", &root->GetTransform());
        to->GetTransform().SetPosition(end);
        manager->prefabNodeTuts.push_back({step, MakeTutorialNode(step), &from->GetTransform(), &to->GetTransform()});
    }
    managerObject->SetActive(true);
}

}  // namespace app
