#pragma once
#include "core/GameTypes.h"
#include "engine/Object.h"
#include "engine/input/Finger.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "play/node/NodeJudgement.h"

#include <cstdint>
#include <string>
#include <vector>

class AnalysisClock;

// One sliceable note. The chart takes a node object from the "Nodes" pool at a lane's spawn point and
// calls Init; from then on the node runs itself:
//
//   created ──(frame + frameActive/3 ≥ index)──▶ sliceable ──cut──▶ judged, back to the pool
//                                                   │
//                                (frame − 2·(frameActive/3) ≥ index)──▶ missed, back to the pool
//
// It moves along its forward axis at `speed` on every fixed step, slows down to about 0.59 of its
// speed shortly after it is made, follows the play's analysis clock (only inside the play scene, where
// IngameManager gives the clock), watches fingers 0 and 1 while sliceable, and takes a cut when the
// ray tester names it (CutNodeEvent) while the last movement of the finger whose ray it was went its
// way (an All node: any finger on it). Swipe flags are kept by finger number, set and cleared alike,
// so a lifted finger leaves no flag behind for the other one or for the next tap. Everything
// it decides is told through the hub; it holds no subscription once back in the pool.
//
// Frames are analysis frames; see NodeJudgement.h for the window and the Perfect band.
class Node final : public engine::RoutineOwner {
public:
    int32_t index = 0;
    engine::SpriteRenderer* skinNode = nullptr;  // template: the face
    engine::Transform* imgShadow = nullptr;      // template: the shadow, a child of the node
    engine::GameObject* goGift = nullptr;        // template: shown on gift nodes
    TypeDirection type = TypeDirection::None;    // template: never changed at run time
    float speed = 0.0f;                          // scene units per second along the forward axis
    bool isActiveTime = false;
    bool isSwift = false;   // finger 0's last movement went the node's way
    bool isSwift2 = false;  // the same for finger 1
    bool isShowPerfect = false;
    bool isSlowDownSpeed = false;
    int32_t frameActive = kFrameActiveDefault;  // template
    int32_t frameShowPerfect = 25;              // template: frames before index the ring starts
    int32_t frameMaxSpeed = 10;                 // template: frames after Init the slow-down starts
    int32_t myFirstFrame = 0;
    float scaleFrequence = 1.0f;
    bool isSlice = false;
    bool isGift = false;
    engine::Transform* shadowLayer = nullptr;
    TypeDirection typeSliceAtThisMoment = TypeDirection::None;
    engine::GameObject* fxPerfectLoading = nullptr;  // the timing ring, made on first need, kept
    // How far ahead in its flight the node is drawn (the output's visual offset, read at Init): the
    // face, shadow and gift badge move along the flight by speed × this; the node itself, its
    // collider and its judgement stay where they are.
    float visualLeadSeconds = 0.0f;

    // The slow-down that Init's first frames start: a 0.5 cut spread over 0.5 s.
    static constexpr float kSlowDownPercent = 0.5f;
    static constexpr float kSlowDownSeconds = 0.5f;
    // Seconds the appear and slice effects stay before going back to "Fxs"; a bomb's effect stays 1 s.
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kBombEffectSeconds = 1.0f;

    // Where the node being judged stands (world), read by the listeners of its Perfect, Great and
    // miss events (the cut marks); set just before those events are raised.
    static engine::Vector3 GetJudgedPosition() { return judgedPosition_; }

    // `color`, `rank` and `strength` are accepted and drive nothing.
    void Init(int32_t index, engine::Color color, float speed, int32_t idLane, bool isGift, int32_t rank,
              float strength, float scaleFrequence);

    bool IsBomb() const { return type == TypeDirection::Bomb; }
    void SpeedDown(float scale) { speed *= scale; }
    // round(timeSmooth × 10) steps, each after 0.1 s of game time, each taking percentDown / steps of
    // the speed at that moment.
    void SpeedDownSmooth(float percentDown, float timeSmooth);

    // Handlers (public so tests and tools can call them as the sources would).
    void OnTiming(const int32_t& frame, const float& interpolation);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnCutNode(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static inline engine::Vector3 judgedPosition_{};
    engine::Routine SlowDown(float percentDown, int steps);
    void OpenWindow();
    void Expire();
    void StartTimingRing();
    void SliceNode();
    void SpawnEffect(const engine::Prefab& prefab, float seconds);
    void RemoveSubscriptions();
    bool* FlagOf(int32_t finger);  // the swipe flag of finger 0 or 1; null for any other
    void ReturnToPool();
    int32_t GetCurrentFrame() const;
    void PlaceDrawnParts();

    struct DrawnPart {
        engine::Transform* transform;
        float baseZ;
    };
    std::vector<DrawnPart> drawnParts_;
    bool drawnPartsFound_ = false;

    AnalysisClock* clock_ = nullptr;  // set while the timing handler is installed
    engine::ObjectHandle clockLife_;
    bool touchSubscribed_ = false;
    bool cutSubscribed_ = false;
};
