#pragma once
// A play scene in miniature for node and swipe tests: an engine on a manual clock, scripted fingers,
// a classifier, the ray tester, a main camera at the origin looking down +z, the playfield marker
// with an analysis clock the test drives, and a recorder of what nodes tell the hub.
//
// Time: one analysis frame spans two game frames, as at 60 frames per second. Hear(f) is the game
// frame in which frame f starts being heard (fingers are reported first, then the timing report of
// f); Hold() is the second game frame of the same analysis frame (fingers only). Frame(f) is both.
//
// Screen: 1000 × 1000 pixels, a 90° field of view, so a point at depth z and height y shows at
// screen y = 500 + 500 y / z; the centre of the screen looks straight down the z axis.
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "play/node/Node.h"
#include "play/node/NodeTemplates.h"
#include "play/swipe/RaycastFinger.h"
#include "play/swipe/SwipeRunTime.h"

#include <string>
#include <vector>

namespace testkit {

// The frames a test says are heard.
class ManualAnalysisClock final : public engine::Object, public AnalysisClock {
public:
    int32_t current = 0;
    int32_t lastReported = -1;

    int32_t GetCurrentFrame() const override { return current; }
    engine::Event<int32_t, float>& GetTimingUpdate() override { return timing; }
    engine::ObjectHandle GetLifetime() const override { return GetHandle(); }

    // Reports every frame after the last reported one up to `frame`, in order.
    void ReportUpTo(int32_t frame) {
        while (lastReported < frame) timing.Invoke(++lastReported, 0.0f);
    }

    engine::Event<int32_t, float> timing;
};

// What nodes and the ray tester told the hub, one line per event, in order: "create 4 200",
// "moment 200", "ring 0.833 200", "slice 200", "perfect 200", "great 200", "miss", "bomb",
// "gift 200", "giftslice 200".
class HubRecorder final : public engine::Object {
public:
    HubRecorder() {
        using E = GameEventManager;
        E::NodeCreateEvent.AddListener(this, [this](int32_t lane, int32_t index) {
            Add("create " + std::to_string(lane) + " " + std::to_string(index));
        });
        E::NodePerfectMomentEvent.AddListener(this,
                                              [this](int32_t i) { Add("moment " + std::to_string(i)); });
        E::ActiveSlideEvent.AddListener(this, [this](float seconds, int32_t i) {
            char text[64];
            std::snprintf(text, sizeof text, "ring %.3f %d", static_cast<double>(seconds), i);
            Add(text);
        });
        E::PlayerSliceNodeEvent.AddListener(this, [this](int32_t i) { Add("slice " + std::to_string(i)); });
        E::PlayerSlicePerfectEvent.AddListener(this,
                                               [this](int32_t i) { Add("perfect " + std::to_string(i)); });
        E::PlayerSliceGreatEvent.AddListener(this, [this](int32_t i) { Add("great " + std::to_string(i)); });
        E::PlayerMissnodeEvent.AddListener(this, [this] { Add("miss"); });
        E::SlideBombEvent.AddListener(this, [this] { Add("bomb"); });
        E::OnCreateNodeGift.AddListener(this, [this](int32_t i) { Add("gift " + std::to_string(i)); });
        E::OnSliceNodeGift.AddListener(this, [this](int32_t i) { Add("giftslice " + std::to_string(i)); });
    }
    ~HubRecorder() override {
        using E = GameEventManager;
        E::NodeCreateEvent.RemoveListenersOf(this);
        E::NodePerfectMomentEvent.RemoveListenersOf(this);
        E::ActiveSlideEvent.RemoveListenersOf(this);
        E::PlayerSliceNodeEvent.RemoveListenersOf(this);
        E::PlayerSlicePerfectEvent.RemoveListenersOf(this);
        E::PlayerSliceGreatEvent.RemoveListenersOf(this);
        E::PlayerMissnodeEvent.RemoveListenersOf(this);
        E::SlideBombEvent.RemoveListenersOf(this);
        E::OnCreateNodeGift.RemoveListenersOf(this);
        E::OnSliceNodeGift.RemoveListenersOf(this);
    }

    // Lines recorded since the last call whose first word is one of `words` (all lines when empty).
    std::vector<std::string> Take(std::vector<std::string> words = {}) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (words.empty() || Matches(line, words))
                kept.push_back(line);
        lines.clear();
        return kept;
    }

    std::vector<std::string> lines;

private:
    void Add(std::string line) { lines.push_back(std::move(line)); }
    static bool Matches(const std::string& line, const std::vector<std::string>& words) {
        std::string first = line.substr(0, line.find(' '));
        for (const std::string& w : words)
            if (first == w)
                return true;
        return false;
    }
};

class PlayRig {
public:
    static constexpr float kScreen = 1000.0f;
    static constexpr engine::Vector2 kCentre{500.0f, 500.0f};

    explicit PlayRig(bool withPlayfield = true) {
        engine::TouchInput::Get().SetSource(&fingers);
        engine::TouchInput::Get().SetMultiTouchEnabled(true);  // as the session turns it on
        engine::GameObject::Create("SwipeRunTime")->AddComponent<SwipeRunTime>();
        engine::GameObject::Create("RaycastFinger")->AddComponent<RaycastFinger>();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
        camera->nearClipPlane = 0.1f;
        camera->SetScreenSize(static_cast<int>(kScreen), static_cast<int>(kScreen));
        if (withPlayfield) {
            floor = engine::GameObject::Create("Floor");
            floor->GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
            auto* marker = engine::GameObject::Create("IngameManager")->AddComponent<IngameManager>();
            marker->shadowPoint = &floor->GetTransform();
            marker->analysisClock = &clock;
        }
        templates = engine::GameObject::Create("NodeTemplates")->AddComponent<NodeTemplates>();
        for (int value = ToInt(TypeDirection::Up); value <= ToInt(TypeDirection::All); ++value)
            templates->prefabNodes.push_back(
                {static_cast<TypeDirection>(value), MakeTemplate(static_cast<TypeDirection>(value))});
        Step();  // the classifier builds its table when it starts
    }

    // A node template with a hit box 20 units wide, so that at the depths the tests use (about 50)
    // it covers roughly ±200 pixels around where its centre shows.
    static engine::Prefab MakeTemplate(TypeDirection type) {
        return engine::Prefab("Node " + std::string(GetName(type)), [type](engine::GameObject& root) {
            root.SetTag("Node");
            root.AddComponent<engine::BoxCollider>()->size = {20.0f, 20.0f, 1.0f};
            engine::GameObject* gift = engine::GameObject::Create("Gift", &root.GetTransform());
            gift->SetActive(false);
            engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root.GetTransform());
            auto* node = root.AddComponent<Node>();
            node->type = type;
            node->goGift = gift;
            node->imgShadow = &shadow->GetTransform();
        });
    }

    // Spawns a node through the templates on the screen's centre line at depth 50 and returns it.
    Node* Spawn(TypeDirection type, int32_t index, float speed = -8.3f, bool gift = false, int32_t lane = 4) {
        NodeSpawn spawn;
        spawn.type = type;
        spawn.position = {0.0f, 0.0f, 50.0f};
        spawn.index = index;
        spawn.speed = speed;
        spawn.idLane = lane;
        spawn.isGift = gift;
        templates->SpawnNode(spawn);
        lastSpawned = nullptr;
        for (const auto& object : engine.GetObjects())
            if (Node* node = object->GetComponent<Node>();
                node && node->index == index && object->IsActiveInHierarchy())
                lastSpawned = node;
        return lastSpawned;
    }

    void Step() { engine.StepFrames(time, 1, 1.0 / 60.0); }
    void Hear(int32_t frame) {
        clock.current = frame;
        Step();
        clock.ReportUpTo(frame);
    }
    void Hold() { Step(); }
    void Frame(int32_t frame) {
        Hear(frame);
        Hold();
    }
    void Frames(int32_t from, int32_t to) {
        for (int32_t f = from; f <= to; ++f) Frame(f);
    }

    int SpawnedNodes() { return engine::PoolManager::Pools("Nodes").GetSpawnedCount(); }

    engine::ManualClock time;
    engine::Engine engine{time};
    engine::ScriptedFingers fingers;
    ManualAnalysisClock clock;
    HubRecorder hub;
    engine::Camera* camera = nullptr;
    engine::GameObject* floor = nullptr;
    NodeTemplates* templates = nullptr;
    Node* lastSpawned = nullptr;
};

}  // namespace testkit
