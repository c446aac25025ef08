/*
 * Runs a pooled note from Init to its cut or its miss. Init clears the state of the last flight
 * and subscribes to the analysis clock; OnTiming then drives the slow-down, the timing ring and
 * the opening and closing of the window, while FixedUpdate moves the object. Finger reports set
 * the two swipe flags that OnCutNode reads, so a cut needs both the named hit and a fitting
 * movement, except on a node of type All. SliceNode and Expire are the two ends, and both drop the
 * subscriptions before they hand the object back.
 */
#include "play/node/Node.h"

#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "chart/playfield/ThemeScript.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/TimingOffsets.h"
#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/input/TouchInput.h"
#include "engine/pool/PoolManager.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/time/Time.h"
#include "library/catalogue/DataManager.h"
#include "play/node/NodeEffects.h"
#include "play/node/TimingRing.h"
#include "play/swipe/SwipeRunTime.h"

#include <cmath>

namespace {

constexpr const char* kNodesPool = "Nodes";
constexpr const char* kFxsPool = "Fxs";
// SpeedDownSmooth turns seconds into steps with a factor of 10, the inverse of this value, so the
// two must change together.
constexpr double kSlowDownStepSeconds = 0.1;

// Live node objects must not share a name: the ray tester names the node it hit.
uint64_t nextNodeSerial = 1;

ModePlay GetSessionMode() {
    GameManager* session = GameManager::GetInstance();
    return session ? session->gameType : ModePlay::Normal;
}

// Gifts are earned in normal plays only, never in a watched one.
bool SessionGivesGifts() {
    // Without a session the mode reads Normal and nobody counts as watching, so gifts are allowed.
    GameManager* session = GameManager::GetInstance();
    return GetSessionMode() == ModePlay::Normal && !(session && session->IsWatching());
}

}  // namespace

void Node::Awake() {
    GetGameObject().SetName(GetGameObject().GetName() + " #" + std::to_string(nextNodeSerial++));
}

void Node::PlaceDrawnParts() {
    // Found on first use: the template's fields are set after its components wake.
    if (!drawnPartsFound_) {
        drawnPartsFound_ = true;
        engine::Transform* parts[] = {skinNode ? &skinNode->GetTransform() : nullptr, imgShadow,
                                      goGift ? &goGift->GetTransform() : nullptr};
        // A part that sits on the node's own object is skipped: shifting it would move the node
        // itself, and the judged position with it.
        for (engine::Transform* part : parts)
            if (part && part != &GetTransform())
                drawnParts_.push_back({part, part->GetLocalPosition().z});
    }
    // Local z is the flight axis: the node moves along its own forward direction.
    const float lead = speed * visualLeadSeconds;
    // The lead is added to the stored base and not to the current z, so repeated calls don't pile
    // up. At speed 10 and 0.05 s a part is drawn 0.5 units ahead, and the gap shrinks as the node
    // slows.
    for (const DrawnPart& part : drawnParts_) {
        engine::Vector3 local = part.transform->GetLocalPosition();
        if (local.z != part.baseZ + lead) {
            local.z = part.baseZ + lead;
            part.transform->SetLocalPosition(local);
        }
    }
}

void Node::Start() {
    // The face follows the equipped skin; a bomb keeps its template's face.
    if (!skinNode || IsBomb())
        return;
    DataManager* data = DataManager::GetInstance();
    const NodeItemInfo* skin = data ? data->GetNodeSkin() : nullptr;
    if (const std::string* sprite = skin ? skin->GetNodeSprite(type) : nullptr)
        skinNode->sprite = *sprite;
}

void Node::Init(int32_t index_, engine::Color /*color*/, float speed_, int32_t idLane, bool isGift_,
                int32_t /*rank*/, float /*strength*/, float scaleFrequence_) {
    frameActive = GetFrameActive(frameActive, speed_);
    scaleFrequence = scaleFrequence_;
    IngameManager* playfield = IngameManager::GetInstance();
    AnalysisClock* clock = playfield ? playfield->GetAnalysisClock() : nullptr;
    myFirstFrame = clock && clock->GetLifetime().IsAlive() ? clock->GetCurrentFrame() : 0;
    // A pooled object still carries the flags of its last flight. isSlice is the one that starts
    // true: it means the node can still be cut.
    isActiveTime = isSwift = isSwift2 = isShowPerfect = isSlowDownSpeed = false;
    isSlice = true;
    visualLeadSeconds = timing_offsets::GetVisualOffsetMs(engine::Audio::GetOutputName()) / 1000.0f;
    GameEventManager::NodeCreateEvent.Invoke(idLane, index_);
    index = index_;
    speed = speed_;

    // Gifts exist only in normal plays; a bomb never shows or hides the marker.
    isGift = SessionGivesGifts() && isGift_;
    if (!IsBomb()) {
        if (goGift)
            goGift->SetActive(isGift);
        if (isGift)
            GameEventManager::OnCreateNodeGift.Invoke(index);
    }

    if (NodeEffects* effects = NodeEffects::GetCurrent())
        SpawnEffect(effects->GetFxAppearNode(), kEffectSeconds);

    // Without a playfield there is no clock to subscribe to, so the node only flies on: no window
    // opens and it never expires by itself.
    if (!playfield)
        return;
    shadowLayer = playfield->GetShadownPoint();
    if (imgShadow) {
        if (auto* shadowSprite = imgShadow->GetGameObject().GetComponent<engine::SpriteRenderer>())
            if (const ThemeScript* theme = engine::Engine::Current().FindObjectOfType<ThemeScript>())
                shadowSprite->sprite = theme->shadow;
        // Only the height comes from the shadow layer; x and z stay under the node.
        if (shadowLayer) {
            engine::Vector3 p = imgShadow->GetPosition();
            imgShadow->SetPosition({p.x, shadowLayer->GetPosition().y, p.z});
        }
    }
    // The test for an empty clock_ keeps a second Init from adding the listener twice when the
    // node has not been through RemoveSubscriptions in between.
    if (clock && clock->GetLifetime().IsAlive() && !clock_) {
        clock_ = clock;
        clockLife_ = clock->GetLifetime();
        clock_->GetTimingUpdate().AddListener(this, &Node::OnTiming);
    }
}

void Node::FixedUpdate() {
    engine::Transform& transform = GetTransform();
    transform.Translate(transform.Forward() * (speed * engine::Time::GetFixedDeltaTime()));
    // Runs after each move because the lead depends on the speed, which SlowDown changes during
    // the flight.
    PlaceDrawnParts();
}

void Node::SpeedDownSmooth(float percentDown, float timeSmooth) {
    StartCoroutine(SlowDown(percentDown, static_cast<int>(std::lround(timeSmooth * 10.0f))));
}

engine::Routine Node::SlowDown(float percentDown, int steps) {
    // Each step takes its share of the speed that is left, so the cuts compound: 0.5 over 5 steps
    // is 0.9 to the fifth power, and a speed of 10 ends near 5.9, not 5. A time that rounds to
    // zero steps skips the loop, so nothing is divided by zero.
    for (int i = 0; i < steps; ++i) {
        co_await engine::WaitForSeconds(kSlowDownStepSeconds);
        speed -= speed * percentDown / static_cast<float>(steps);
    }
}

void Node::OnTiming(const int32_t& frame, const float& /*interpolation*/) {
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    // Compared with >= so that a clock that jumps over the exact frame still triggers it; the flag
    // makes it happen once. A node made at frame 100 with frameMaxSpeed 10 starts to slow at 110
    // or the first tick after.
    if (!isSlowDownSpeed && frame >= myFirstFrame + frameMaxSpeed) {
        isSlowDownSpeed = true;
        SpeedDownSmooth(kSlowDownPercent, kSlowDownSeconds);
    }
    if (!isActiveTime && IsWindowOpening(frame, index, frameActive))
        OpenWindow();
    // Checked after the opening, so a late tick may open and close the window in one call. The
    // return matters: Expire has already taken the node out of play, and a ring must not start on
    // it.
    if (IsWindowClosing(frame, index, frameActive)) {
        Expire();
        return;
    }
    // Bombs are marked as done without a ring. For other nodes with index 200 and frameShowPerfect
    // 25, the ring starts at frame 175.
    if (IsBomb()) {
        isShowPerfect = true;
    } else if (!isShowPerfect && frame + frameShowPerfect >= index) {
        isShowPerfect = true;
        StartTimingRing();
    }
}

void Node::OpenWindow() {
    isActiveTime = true;
    // The two subscription flags record what RemoveSubscriptions has to undo. As the listeners are
    // added only here, cuts and finger movements before the window opens don't reach the node.
    if (!cutSubscribed_) {
        GameEventManager::CutNodeEvent.AddListener(this, &Node::OnCutNode);
        cutSubscribed_ = true;
    }
    if (!IsBomb())
        GameEventManager::NodePerfectMomentEvent.Invoke(index);
    if (!touchSubscribed_) {
        engine::TouchInput& input = engine::TouchInput::Get();
        input.fingerUpdate.AddListener(this, &Node::OnFingerUpdate);
        input.fingerUp.AddListener(this, &Node::OnFingerUp);
        touchSubscribed_ = true;
    }
}

void Node::Expire() {
    // A bomb that gets through raises no miss, since leaving it alone is not a mistake.
    if (!IsBomb()) {
        judgedPosition_ = GetTransform().GetPosition();
        GameEventManager::PlayerMissnodeEvent.Invoke();
    }
    RemoveSubscriptions();
    ReturnToPool();
}

void Node::StartTimingRing() {
    // With scaleFrequence 1 and 25 frames this gives 25 / 30, about 0.83 s. The event and the
    // node's own ring get the same value.
    const float seconds = scaleFrequence * static_cast<float>(frameShowPerfect) / 30.0f;
    GameEventManager::ActiveSlideEvent.Invoke(seconds, index);
    NodeEffects* effects = NodeEffects::GetCurrent();
    // The ring is made once, as a child of the node, and survives returns to the pool; later
    // flights only switch it on and call Init again. With no effects source the node plays without
    // it.
    if (!fxPerfectLoading && effects)
        fxPerfectLoading = engine::Instantiate(effects->GetFxPerfectLoading(), GetTransform().GetPosition(),
                                               engine::Quaternion::Identity(), &GetTransform());
    if (!fxPerfectLoading)
        return;
    fxPerfectLoading->SetActive(true);
    if (auto* ring = fxPerfectLoading->GetComponent<TimingRing>())
        ring->Init(seconds);
}

bool* Node::FlagOf(int32_t finger) {
    return finger == 0 ? &isSwift : finger == 1 ? &isSwift2 : nullptr;
}

void Node::OnFingerUpdate(const engine::Finger& finger) {
    if (!isActiveTime)
        return;
    bool* flag = FlagOf(finger.Index);
    if (!flag)
        return;  // only fingers 0 and 1 count
    *flag = finger.HasMoved() &&
            (IsBomb() || type == TypeDirection::All ||
             SwipeRunTime::CheckSwipe(finger.LastScreenPosition, finger.ScreenPosition, type));
    // Kept from the last accepted movement, because an All node has no direction of its own when
    // SliceNode picks the effect.
    if (*flag)
        typeSliceAtThisMoment = SwipeRunTime::GetDirection(finger.LastScreenPosition, finger.ScreenPosition);
}

void Node::OnFingerUp(const engine::Finger& finger) {
    if (bool* flag = FlagOf(finger.Index))
        *flag = false;
}

void Node::OnCutNode(const std::string& name) {
    // isSlice goes false with the first cut, so a second hit on the same node is ignored.
    if (!isSlice || name != GetGameObject().GetName())
        return;
    if (type == TypeDirection::All) {
        SliceNode();
        return;
    }
    // A ray cast in a finger's report cuts with that finger's own movement, so a finger resting on a
    // bomb is not set off by another finger swiping elsewhere.
    const engine::TouchInput* input = engine::TouchInput::Find();
    const engine::Finger* by = input ? input->GetReportingFinger() : nullptr;
    // With a reporting finger only its own flag counts, and a finger other than 0 or 1 has none
    // and cannot cut. Outside a finger report either flag is enough.
    const bool swiped = by ? FlagOf(by->Index) && *FlagOf(by->Index) : isSwift || isSwift2;
    if (swiped)
        SliceNode();
}

void Node::SliceNode() {
    // Cleared before any event is raised, so a listener that causes another cut event cannot slice
    // this node twice.
    isSlice = false;
    NodeEffects* effects = NodeEffects::GetCurrent();
    if (IsBomb()) {
        GameEventManager::SlideBombEvent.Invoke();
        engine::SoundLibrary::Play(GetName(EnumSound::explode));
        if (effects)
            SpawnEffect(effects->GetFxSlice(TypeDirection::Bomb), kBombEffectSeconds);
    } else {
        GameEventManager::PlayerSliceNodeEvent.Invoke(index);
        judgedPosition_ = GetTransform().GetPosition();
        // The offset is negative for an early cut and positive for a late one: frame 197 against
        // index 200 gives -3. It has to be read before RemoveSubscriptions, which clears clock_
        // and would make the current frame 0.
        if (JudgeSlice(GetCurrentFrame() - index) == SliceJudgement::Perfect)
            GameEventManager::PlayerSlicePerfectEvent.Invoke(index);
        else
            GameEventManager::PlayerSliceGreatEvent.Invoke(index);
        if (isGift)
            GameEventManager::OnSliceNodeGift.Invoke(index);
        if (effects) {
            const TypeDirection direction = type == TypeDirection::All ? typeSliceAtThisMoment : type;
            engine::Prefab fx = effects->GetFxSlice(direction);
            // A direction without an effect of its own borrows the UpRight one.
            SpawnEffect(fx.IsValid() ? fx : effects->GetFxSlice(TypeDirection::UpRight), kEffectSeconds);
        }
    }
    RemoveSubscriptions();
    ReturnToPool();
}

void Node::SpawnEffect(const engine::Prefab& prefab, float seconds) {
    if (!prefab.IsValid())
        return;
    engine::SpawnPool& fxs = engine::PoolManager::Pools(kFxsPool);
    if (engine::GameObject* fx =
            fxs.Spawn(prefab, GetTransform().GetPosition(), engine::Quaternion::Identity()))
        fxs.Despawn(fx, seconds);
}

// May run twice for one flight, from SliceNode or Expire and again from OnDisable, so each part
// checks and clears its own mark. The clock may be gone before the node, hence the handle is asked
// before the pointer is used.
void Node::RemoveSubscriptions() {
    if (clock_) {
        if (clockLife_.IsAlive())
            clock_->GetTimingUpdate().RemoveListener(this, &Node::OnTiming);
        clock_ = nullptr;
    }
    if (cutSubscribed_) {
        GameEventManager::CutNodeEvent.RemoveListener(this, &Node::OnCutNode);
        cutSubscribed_ = false;
    }
    if (touchSubscribed_) {
        if (engine::TouchInput* input = engine::TouchInput::Find()) {
            input->fingerUpdate.RemoveListener(this, &Node::OnFingerUpdate);
            input->fingerUp.RemoveListener(this, &Node::OnFingerUp);
        }
        touchSubscribed_ = false;
    }
}

void Node::ReturnToPool() {
    engine::SpawnPool& nodes = engine::PoolManager::Pools(kNodesPool);
    if (nodes.IsSpawned(&GetGameObject()))
        nodes.Despawn(&GetGameObject());
    else
        GetGameObject().SetActive(false);  // a node made outside the pool just leaves play
}

// Whatever takes the node out of play (the pool, a scene unload) leaves it holding no subscription.
void Node::OnDisable() {
    RemoveSubscriptions();
}

int32_t Node::GetCurrentFrame() const {
    return clock_ && clockLife_.IsAlive() ? clock_->GetCurrentFrame() : 0;
}
