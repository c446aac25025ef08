#pragma once
#include "core/GameTypes.h"
#include "engine/input/Finger.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/routine/RoutineWaits.h"
#include "tutorial/TutorialCaptions.h"
#include "tutorial/TutorialRules.h"

#include <cstdint>
#include <functional>
#include <string>

class FragmentNode;
namespace engine {
class Transform;
}

// The tutorial's own node. It flies toward the player at moveSpeed and cannot be cut for its first
// three seconds; then it is cut by any finger whose ray hits it (CutNodeEvent names it) until its
// timeline runs out:
//
//   main variant:   3 s untouchable ─▶ sliceable, ring 0.8 s ─▶ 1 s more ─▶ gone (destroyNode)
//   guided variant: 3 s ─▶ stops, "Next ! A visual effect ..." ─OK─▶ flies on through a 1 s ring ─▶
//                   stops, "Slide it Now !!" ─OK─▶ sliceable while it waits (kGuidedCutSeconds)
//                   ─cut─▶ "Perfect Slide !!!" ─OK─▶ slideNode; ─no cut─▶ gone (destroyNode)
//
// A cut calls slideNode (for the guided node once its praise is answered), shows the slice effect
// of its direction and ends the node. The callbacks come from the tutorial manager; empty ones are
// skipped. It tracks whether the finger's last movement went its way (isSwift, typeSlideMoment),
// which chooses an All node's slice effect; the cut itself needs no direction.
class NodeTutorial final : public engine::RoutineOwner {
public:
    using Callback = std::function<void(int32_t)>;

    int32_t id = 0;
    bool isShowConverse = false;                // template: the guided variant
    TypeDirection type = TypeDirection::None;   // template
    engine::Transform* tfSpriteShadow = nullptr;  // template
    FragmentNode* fragmentNode = nullptr;       // template; the flow does not use it
    engine::Transform* shadowLayer = nullptr;
    bool isSlide = false;
    bool isActiveTime = false;
    bool isSwift = false;
    bool isBreak = false;
    float originSpeed = tutorial::kNodeSpeed;
    float moveSpeed = tutorial::kNodeSpeed;
    Callback perfectMoment;
    Callback perfectTimer;
    Callback destroyNode;
    Callback slideNode;
    TypeDirection typeSlideMoment = TypeDirection::None;

    static constexpr const char* kShadowLayerTag = "ShadowLayer";
    static constexpr float kEffectSeconds = 0.5f;

    void Init(int32_t id, Callback perfectMoment, Callback destroyNode, Callback perfectTimer, Callback slideNode);

    bool IsBomb() const { return type == TypeDirection::Bomb; }

    // Handlers (public so tests and tools can call them as the sources would).
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnRaycastOnNode(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void DressShadow();
    void ListenForCuts();
    void StartTimingRing(float seconds);
    void Slice();
    void SpawnSliceEffect();
    void EndUncut();
    void Unsubscribe();
    engine::Routine MainTimeline();
    engine::Routine GuidedTimeline();
    engine::Routine GuidedPraise();
    engine::WaitUntil AskOnPanel(TutorialCaption caption);

    bool touchSubscribed_ = false;
    bool cutSubscribed_ = false;
    bool ended_ = false;  // the node has told the manager how its step went
};
