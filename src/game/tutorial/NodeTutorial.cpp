/*
 * Takes one tutorial node from Init to one of two ends: a cut, reported through slideNode, or a
 * timeline that runs out, reported through destroyNode. The timeline routine decides when the node
 * may be cut and only then subscribes to the cut event. Finger reports meanwhile keep the
 * direction of the latest matching swipe, which later picks the effect. A cut stops the timeline
 * before anything else is started, so the two ends do not both report.
 */
#include "tutorial/NodeTutorial.h"

#include "chart/playfield/ThemeScript.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "play/node/NodeEffects.h"
#include "play/node/TimingRing.h"
#include "play/swipe/SwipeRunTime.h"
#include "tutorial/ConverseUIPanel.h"
#include "tutorial/TutorialCaptions.h"

#include <memory>

namespace {

constexpr const char* kFxsPool = "Fxs";

void Call(const NodeTutorial::Callback& callback, int32_t id) {
    // Init may be given empty callbacks; calling an empty std::function would throw.
    if (callback)
        callback(id);
}

}  // namespace

void NodeTutorial::OnEnable() {
    engine::TouchInput& input = engine::TouchInput::Get();
    input.fingerUpdate.AddListener(this, &NodeTutorial::OnFingerUpdate);
    input.fingerUp.AddListener(this, &NodeTutorial::OnFingerUp);
    // Remembered so that Unsubscribe removes these listeners once, however often it is called.
    touchSubscribed_ = true;
}

void NodeTutorial::OnDisable() { Unsubscribe(); }

void NodeTutorial::OnDestroy() { Unsubscribe(); }

// Reached from disabling, destruction, a cut and the uncut end, often several times for one node.
// The two flags make the repeated calls do nothing.
void NodeTutorial::Unsubscribe() {
    if (touchSubscribed_) {
        // The input is looked up again and checked, since it may be gone when the node is torn
        // down.
        if (engine::TouchInput* input = engine::TouchInput::Find()) {
            input->fingerUpdate.RemoveListener(this, &NodeTutorial::OnFingerUpdate);
            input->fingerUp.RemoveListener(this, &NodeTutorial::OnFingerUp);
        }
        touchSubscribed_ = false;
    }
    if (cutSubscribed_) {
        GameEventManager::CutNodeEvent.RemoveListener(this, &NodeTutorial::OnRaycastOnNode);
        cutSubscribed_ = false;
    }
}

void NodeTutorial::Init(int32_t id_, Callback perfectMoment_, Callback destroyNode_, Callback perfectTimer_,
                        Callback slideNode_) {
    id = id_;
    perfectMoment = std::move(perfectMoment_);
    destroyNode = std::move(destroyNode_);
    perfectTimer = std::move(perfectTimer_);
    slideNode = std::move(slideNode_);
    DressShadow();
    // isShowConverse must be set before Init, because the timeline is chosen here. The callbacks
    // are stored first, as the routine uses them.
    StartCoroutine(isShowConverse ? GuidedTimeline() : MainTimeline());
}

// The shadow takes the theme's sprite and lies on the floor; without a floor it is hidden.
void NodeTutorial::DressShadow() {
    if (!tfSpriteShadow)
        return;
    const ThemeScript* theme = engine::Engine::Current().FindObjectOfType<ThemeScript>();
    auto* sprite = tfSpriteShadow->GetGameObject().GetComponent<engine::SpriteRenderer>();
    // A missing theme, renderer or sprite is only logged: the shadow keeps the sprite it had and
    // is still placed on the floor below.
    if (theme && sprite && !theme->shadow.empty())
        sprite->sprite = theme->shadow;
    else
        engine::Log::Error("The theme template has no shadow reference for the tutorial node's shadow");
    // A floor assigned beforehand is kept; the search by tag runs only without one.
    if (!shadowLayer)
        if (engine::GameObject* floor = engine::FindGameObjectWithTag(kShadowLayerTag))
            shadowLayer = &floor->GetTransform();
    if (!shadowLayer) {
        tfSpriteShadow->GetGameObject().SetActive(false);
        engine::Log::Error(std::string("No object with the tag \"") + kShadowLayerTag + "\" is in the scene");
        return;
    }
    const engine::Vector3 p = tfSpriteShadow->GetPosition();
    // Only the height comes from the floor, so the shadow stays under the node in x and z.
    tfSpriteShadow->SetPosition({p.x, shadowLayer->GetPosition().y, p.z});
}

void NodeTutorial::FixedUpdate() {
    engine::Transform& transform = GetTransform();
    // The node flies against its own forward axis, by speed times the fixed step: a speed of 5
    // with steps of 0.02 s moves it 0.1. Setting moveSpeed to 0 is how the guided timeline holds
    // it still.
    transform.Translate(-transform.Forward() * (moveSpeed * engine::Time::GetFixedDeltaTime()));
    // The shadow is a child: it keeps to the floor as the node flies level.
}

engine::Routine NodeTutorial::MainTimeline() {
    co_await engine::WaitForSeconds(tutorial::kActiveDelaySeconds);
    isActiveTime = true;
    // From here until EndUncut a cut is accepted, during the ring and for kAfterRingSeconds after
    // it. A cut stops this routine, so the lines below then never run.
    ListenForCuts();
    // A bomb gets no ring but waits just as long.
    if (!IsBomb())
        StartTimingRing(static_cast<float>(tutorial::kRingSeconds));
    co_await engine::WaitForSeconds(tutorial::kRingSeconds);
    co_await engine::WaitForSeconds(tutorial::kAfterRingSeconds);
    EndUncut();
}

// The guided node stops twice to explain the timing ring, then waits for the cut.
engine::Routine NodeTutorial::GuidedTimeline() {
    co_await engine::WaitForSeconds(tutorial::kActiveDelaySeconds);
    // Tells the listener that the first stop begins, before the panel opens.
    Call(perfectTimer, id);
    moveSpeed = 0.0f;
    co_await AskOnPanel(TutorialCaption::VisualEffectHelp);
    // The flight resumes only once the player has answered, and the ring starts with it, so the
    // ring's time does not run behind the message.
    moveSpeed = originSpeed;
    StartTimingRing(static_cast<float>(tutorial::kGuidedRingSeconds));
    co_await engine::WaitForSeconds(tutorial::kGuidedRingSeconds);
    // The speed is not restored after this second stop: the node hangs still while it waits for
    // the cut.
    moveSpeed = 0.0f;
    co_await AskOnPanel(TutorialCaption::SlideNow);
    // Cutting opens only after the message is answered, so a swipe made while it is being read
    // does not count.
    isActiveTime = true;
    Call(perfectMoment, id);
    ListenForCuts();
    co_await engine::WaitForSeconds(tutorial::kGuidedCutSeconds);
    if (!isBreak)
        EndUncut();
}

engine::Routine NodeTutorial::GuidedPraise() {
    co_await engine::WaitForSeconds(tutorial::kGuidedPraiseDelaySeconds);
    // The step stays open until the player answers, because slideNode is called only after this
    // wait.
    co_await AskOnPanel(TutorialCaption::PerfectSlide);
    // Set before the callback, so an EndUncut reached from inside it would report nothing more.
    ended_ = true;
    Call(slideNode, id);
    engine::Destroy(&GetGameObject());
}

// Shows `caption` with a single OK on the shared panel and waits for the answer (no panel: no wait).
// The answer is kept apart from this node, which may be gone when the player answers.
engine::WaitUntil NodeTutorial::AskOnPanel(TutorialCaption caption) {
    auto answered = std::make_shared<bool>(false);
    if (ConverseUIPanel* panel = ConverseUIPanel::GetInstance())
        panel->ShowText(GetTutorialCaption(caption), [answered](bool) { *answered = true; }, false);
    else
        *answered = true;
    // Both lambdas hold the same shared flag. With no panel it is already true, and the wait is
    // over when first tested.
    return engine::WaitUntil([answered] { return *answered; });
}

void NodeTutorial::ListenForCuts() {
    // A second subscription would deliver every cut twice.
    if (cutSubscribed_)
        return;
    GameEventManager::CutNodeEvent.AddListener(this, &NodeTutorial::OnRaycastOnNode);
    cutSubscribed_ = true;
}

void NodeTutorial::StartTimingRing(float seconds) {
    NodeEffects* effects = NodeEffects::GetCurrent();
    if (!effects)
        return;
    // The ring is made a child of the node, so it travels with it. Without effects or a ring
    // object the timeline runs on with no ring shown.
    engine::GameObject* ring = engine::Instantiate(effects->GetFxPerfectLoading(), GetTransform().GetPosition(),
                                                   engine::Quaternion::Identity(), &GetTransform());
    if (!ring)
        return;
    if (auto* timing = ring->GetComponent<TimingRing>())
        timing->Init(seconds);
}

void NodeTutorial::OnFingerUpdate(const engine::Finger& finger) {
    // A finger at rest never matches. A moving one matches in any direction for All or a bomb,
    // otherwise only inside the window of the node's type: Right, at −90 with a width of 80,
    // accepts −130 to −50.
    const bool matches = finger.HasMoved() &&
                         (type == TypeDirection::All || IsBomb() ||
                          SwipeRunTime::CheckSwipe(finger.LastScreenPosition, finger.ScreenPosition, type));
    isSwift = matches;
    // A report that does not match leaves the last matching direction in place, which
    // SpawnSliceEffect needs for a node of type All.
    if (matches)
        typeSlideMoment = SwipeRunTime::GetDirection(finger.LastScreenPosition, finger.ScreenPosition);
}

void NodeTutorial::OnFingerUp(const engine::Finger& /*finger*/) {
    const engine::TouchInput* input = engine::TouchInput::Find();
    isSwift = input && !input->GetFingers().empty();
}

void NodeTutorial::OnRaycastOnNode(const std::string& name) {
    // The event carries only a name, so nodes that can be cut at the same time need different
    // names, or one ray would cut them all.
    if (!isActiveTime || isBreak || name != GetGameObject().GetName())
        return;
    // Set before Slice, so another report for this node is turned away.
    isBreak = true;
    Slice();
}

void NodeTutorial::Slice() {
    Unsubscribe();
    // Must come before GuidedPraise is started, which it would stop as well. Stopping the timeline
    // also keeps it from reaching EndUncut.
    StopAllCoroutines();
    isSlide = true;
    SpawnSliceEffect();
    if (isShowConverse) {
        // The node vanishes at once; its step ends when the praise is answered. The routine runs on
        // this (still active) component, so the object is hidden through its children.
        for (engine::Transform* child : GetTransform().GetChildren())
            child->GetGameObject().SetActive(false);
        StartCoroutine(GuidedPraise());
        return;
    }
    // Deactivating hides the node at once, and the swipe effect, already spawned apart from it,
    // plays on.
    GetGameObject().SetActive(false);
    ended_ = true;
    Call(slideNode, id);
    engine::Destroy(&GetGameObject());
}

void NodeTutorial::SpawnSliceEffect() {
    NodeEffects* effects = NodeEffects::GetCurrent();
    if (!effects)
        return;
    // A node of type All has no direction of its own, so the player's last matching swipe gives it
    // one.
    const TypeDirection direction = type == TypeDirection::All ? typeSlideMoment : type;
    engine::Prefab fx = effects->GetFxSlice(direction);
    // A direction without an effect borrows the UpRight one; if that is missing too, the cut goes
    // on with no effect.
    if (!fx.IsValid())
        fx = effects->GetFxSlice(TypeDirection::UpRight);
    if (!fx.IsValid())
        return;
    // The effect comes from a pool and is not a child of the node, so it survives the node's
    // destruction and is returned after its delay.
    engine::SpawnPool& fxs = engine::PoolManager::Pools(kFxsPool);
    if (engine::GameObject* spawned = fxs.Spawn(fx, GetTransform().GetPosition(), engine::Quaternion::Identity()))
        fxs.Despawn(spawned, IsBomb() ? 1.0f : kEffectSeconds);
}

// The timeline ran out with no cut taken.
void NodeTutorial::EndUncut() {
    // An end already reported is not reported again.
    if (ended_)
        return;
    ended_ = true;
    Unsubscribe();
    // Called while the object still exists and after the listeners are removed, so nothing the
    // callback sets off can cut the node.
    Call(destroyNode, id);
    engine::Destroy(&GetGameObject());
}
