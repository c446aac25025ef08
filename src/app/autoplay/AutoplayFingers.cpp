#include "app/autoplay/AutoplayFingers.h"

#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "play/node/Node.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Two hands: up to two swipes under way at once, each with a contact of its own.
constexpr size_t kFingers = 2;
// A directional swipe starts this many analysis frames before its aim: press, move onto the node,
// then the cutting move, one game frame each.
constexpr int32_t kSwipeLead = 2;
constexpr int32_t kTapLead = 1;
// The frame after the press whose finger report cuts: a swipe's third (its ray goes through the
// second point while the flags of the move onto it are set), a tap's first.
constexpr int32_t kSwipeCutStep = 3;
constexpr int32_t kTapCutStep = 1;
constexpr double kShortestStepSeconds = 0.001;
// Plans of waves this far behind the heard frame are forgotten (longer than any window).
constexpr int32_t kForgetFrames = 60;
// Swipe steps as a share of the node's half-width on screen, so every ray stays on the node.
constexpr float kStepShare = 0.4f;

}  // namespace

std::optional<engine::Vector2> GetSwipeVector(TypeDirection type) {
    constexpr float d = 0.70710678f;
    switch (type) {
        case TypeDirection::Up:
            return engine::Vector2{0.0f, 1.0f};
        case TypeDirection::Down:
            return engine::Vector2{0.0f, -1.0f};
        case TypeDirection::Left:
            return engine::Vector2{-1.0f, 0.0f};
        case TypeDirection::Right:
            return engine::Vector2{1.0f, 0.0f};
        case TypeDirection::UpLeft:
            return engine::Vector2{-d, d};
        case TypeDirection::UpRight:
            return engine::Vector2{d, d};
        case TypeDirection::DownLeft:
            return engine::Vector2{-d, -d};
        case TypeDirection::DownRight:
            return engine::Vector2{d, -d};
        default:
            return std::nullopt;
    }
}

int32_t GetAimFrame(int32_t index, bool great) {
    return great ? index + kGreatLateFrames : index;
}

AutoplayFingers::AutoplayFingers(engine::ScriptedFingers& fingers, AutoplayStyle style)
    : fingers_(fingers), style_(style) {
    GameEventManager::NodeCreateEvent.AddListener(this,
                                                  [this](int32_t, int32_t index) { OnNodeCreate(index); });
}

AutoplayFingers::~AutoplayFingers() {
    GameEventManager::NodeCreateEvent.RemoveListenersOf(this);
}

void AutoplayFingers::OnNodeCreate(int32_t index) {
    if (lastIndex_ == index)
        return;
    lastIndex_ = index;
    ++waveCount_;
    Plan plan = Plan::Perfect;
    if (style_.missEvery > 0 && waveCount_ % style_.missEvery == 0) {
        plan = Plan::Miss;
    } else {
        ++cutWaveCount_;
        if (style_.greatEvery > 0 && cutWaveCount_ % style_.greatEvery == 0)
            plan = Plan::Great;
    }
    plans_[index] = plan;
}

void AutoplayFingers::BeforeFrame(int32_t heardFrame, const engine::Engine& engine,
                                  const engine::Camera& camera) {
    BeforeFrame(HeardPosition{heardFrame, static_cast<double>(heardFrame)}, engine, camera);
}

double AutoplayFingers::NextStepSeconds(double frameSeconds) const {
    double step = frameSeconds;
    for (const Swipe& swipe : swipes_)
        if (swipe.cutAtMs && swipe.stepsDone + 1 == swipe.cutStep)
            step = std::min(step, std::max(kShortestStepSeconds, (*swipe.cutAtMs - heardMs_) / 1000.0));
    return step;
}

void AutoplayFingers::BeforeFrame(const HeardPosition& heard, const engine::Engine& engine,
                                  const engine::Camera& camera) {
    const int32_t heardFrame = heard.frame;
    heardMs_ = heard.exactFrame * heard.frameMs;
    AdvanceSwipes();

    // Nodes due to be cut, earliest aim first.
    std::vector<Target> due;
    bombs_.clear();
    if (engine.GetComponentsVersion() != nodesVersion_) {
        engine.FindComponentsOfType(nodes_);
        nodesVersion_ = engine.GetComponentsVersion();
    }
    for (Node* node : nodes_) {
        const engine::GameObject* object = &node->GetGameObject();
        if (!node->isSlice || !object->IsActiveInHierarchy())
            continue;
        if (node->IsBomb()) {
            bombs_.push_back(node);
            continue;
        }
        auto plan = plans_.find(node->index);
        if (plan == plans_.end() || plan->second == Plan::Miss)
            continue;
        if (taken_.count({object->GetName(), node->index}))
            continue;
        const int32_t aim = GetAimFrame(node->index, plan->second == Plan::Great);
        const bool tap = node->type == TypeDirection::All;
        if (style_.lateMs) {
            // Pressed when the cut's frame, at full-length frames, would reach the moment.
            const double aimMs = aim * heard.frameMs + *style_.lateMs;
            const int32_t cutStep = tap ? kTapCutStep : kSwipeCutStep;
            if (heardMs_ + cutStep * (1000.0 / 60.0) >= aimMs)
                due.push_back({node, aim, aimMs});
            continue;
        }
        const int32_t lead = tap ? kTapLead : kSwipeLead;
        if (heardFrame + lead >= aim)
            due.push_back({node, aim, 0.0});
    }
    std::stable_sort(due.begin(), due.end(), [](const Target& a, const Target& b) { return a.aim < b.aim; });
    // One new swipe a frame: the two hands of a wave go one after the other, so the first lifts
    // while the second is still on the screen.
    for (const Target& target : due) {
        if (swipes_.size() >= kFingers)
            break;
        if (StartSwipe(*target.node, camera,
                       style_.lateMs ? std::optional<double>(target.aimMs) : std::nullopt)) {
            taken_.insert({target.node->GetGameObject().GetName(), target.node->index});
            break;
        }
    }

    // Forget what is long past.
    plans_.erase(plans_.begin(), plans_.lower_bound(heardFrame - kForgetFrames));
    std::erase_if(taken_,
                  [heardFrame](const auto& entry) { return entry.second < heardFrame - kForgetFrames; });
}

void AutoplayFingers::AdvanceSwipes() {
    for (auto swipe = swipes_.begin(); swipe != swipes_.end();) {
        if (swipe->next >= swipe->points.size()) {
            fingers_.Release(swipe->contact);
            swipe = swipes_.erase(swipe);
            continue;
        }
        ++swipe->stepsDone;
        fingers_.MoveTo(swipe->contact, swipe->points[swipe->next++]);
        ++swipe;
    }
}

bool AutoplayFingers::StartSwipe(const Node& node, const engine::Camera& camera,
                                 std::optional<double> cutAtMs) {
    const engine::Transform& transform = node.GetTransform();
    const std::optional<engine::Vector2> direction = GetSwipeVector(node.type);
    const engine::Vector3 now = transform.GetPosition();
    const engine::Vector3 nowOnScreen = camera.WorldToScreenPoint(now);
    // Where the node will show when the cutting ray is cast: its flight over the frames in between.
    const float frames = direction ? 2.0f : 0.0f;
    const engine::Vector3 later =
        camera.WorldToScreenPoint(now + transform.Forward() * (node.speed * frames / 60.0f));
    const engine::Vector2 drift{later.x - nowOnScreen.x, later.y - nowOnScreen.y};

    float halfWidth = 0.5f;
    if (const auto* box = node.GetGameObject().GetComponent<engine::BoxCollider>())
        halfWidth = 0.5f * std::min(box->size.x, box->size.y);
    const engine::Vector3 edge = camera.WorldToScreenPoint(now + engine::Vector3{halfWidth, 0.0f, 0.0f});
    const float halfPixels = std::max(8.0f, std::fabs(edge.x - nowOnScreen.x));
    const float step = kStepShare * halfPixels;
    const engine::Vector2 back = direction ? *direction * -step : engine::Vector2{};

    // A nearer node (a bomb flying past the goal line, a neighbour's node) may cover part of this
    // one on screen: take the first point, from the centre outward, whose ray hits this node. Only
    // the cutting ray matters: the press and the first move come after no movement, so the rays of
    // those frames cut nothing but All nodes.
    auto hitsNode = [&](engine::Vector2 point) {
        engine::RaycastHit hit;
        return engine::Physics::Raycast(camera.ScreenPointToRay(point), hit) &&
               hit.GetGameObject() == &node.GetGameObject();
    };
    // Bombs move too: keep the cutting point off where each will show when it is cast.
    auto nearBomb = [&](engine::Vector2 point) {
        for (const Node* bomb : bombs_) {
            const engine::Transform& place = bomb->GetTransform();
            const engine::Vector3 ahead =
                place.GetPosition() + place.Forward() * (bomb->speed * frames / 60.0f);
            engine::Vector3 half{0.5f, 0.5f, 0.5f};
            if (const auto* box = bomb->GetGameObject().GetComponent<engine::BoxCollider>())
                half = box->size * 0.5f;
            const engine::Vector3 c = camera.WorldToScreenPoint(ahead);
            const engine::Vector3 corner =
                camera.WorldToScreenPoint(ahead + engine::Vector3{half.x, half.y, 0.0f});
            if (c.z <= 0.0f)
                continue;  // behind the camera
            if (std::fabs(point.x - c.x) <= std::fabs(corner.x - c.x) * 1.2f &&
                std::fabs(point.y - c.y) <= std::fabs(corner.y - c.y) * 1.2f)
                return true;
        }
        return false;
    };
    const engine::Vector2 centre{nowOnScreen.x, nowOnScreen.y};
    engine::Vector2 at = centre;
    constexpr float kOffsets[] = {0.0f, 0.35f, -0.35f, 0.7f, -0.7f};
    // First pass: clear of the bombs as well; second: the node's own rays only.
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (float dy : kOffsets) {
            for (float dx : kOffsets) {
                const engine::Vector2 candidate = centre + engine::Vector2{dx, dy} * halfPixels;
                if (pass == 0 && nearBomb(candidate + drift))
                    continue;
                if (hitsNode(candidate)) {
                    at = candidate;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    // Wholly behind a nearer node (one left alone, flying past): try again next frame rather than
    // cut the wrong one.
    if (!found)
        return false;
    at += drift;

    Swipe swipe;
    swipe.contact = nextContact_++;
    swipe.cutStep = direction ? kSwipeCutStep : kTapCutStep;
    swipe.cutAtMs = cutAtMs;
    if (!direction)
        swipe.points = {at};
    else
        swipe.points = {at + back, at, at - back};
    fingers_.Press(swipe.contact, swipe.points[0]);
    swipe.next = 1;
    swipes_.push_back(std::move(swipe));
    return true;
}

}  // namespace app
