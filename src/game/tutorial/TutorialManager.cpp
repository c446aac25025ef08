/*
 * Plays the steps in prefabNodeTuts with idNode as the cursor. CreateCurrentNode copies the step's
 * prefab, the node reports back through slideNode or destroyNode, and OnNodeEndLife records the
 * result, then creates the next node or finishes. The rules in the tutorial namespace turn a cut
 * or an expiry into success, failure or still pending. Awake has to bind the callbacks before the
 * first node exists, because CreateNode hands them over.
 */
#include "tutorial/TutorialManager.h"

#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "text/StringDictionary.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutConverse.h"
#include "tutorial/TutorialCaptions.h"
#include "tutorial/TutorialExit.h"

#include <random>

namespace {

// Seeded once, on first use, then shared by the node names and the praise lines.
std::mt19937& Random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// What the line over a step tells the player to do with its node.
std::string GetHintOf(TypeDirection type) {
    switch (type) {
        case TypeDirection::Up: return GetTutorialCaption(TutorialCaption::HintUp);
        case TypeDirection::Down: return GetTutorialCaption(TutorialCaption::HintDown);
        case TypeDirection::Left: return GetTutorialCaption(TutorialCaption::HintLeft);
        case TypeDirection::Right: return GetTutorialCaption(TutorialCaption::HintRight);
        case TypeDirection::UpRight: return GetTutorialCaption(TutorialCaption::HintUpRight);
        case TypeDirection::All: return GetTutorialCaption(TutorialCaption::HintAll);
        case TypeDirection::Bomb: return GetTutorialCaption(TutorialCaption::HintBomb);
        default: return StringDictionary::STRING_063();
    }
}

}  // namespace

void TutorialManager::Awake() {
    // The nodes receive these callbacks with a raw `this` inside, so the manager must outlive the
    // nodes it creates.
    destroyNode = [this](int32_t id) { OnNodeDestroy(id); };
    slideNode = [this](int32_t id) { OnNodeSlide(id); };
    // An earlier exit leaves the mark set; without this reset a replayed tutorial could not be
    // paused.
    tutorial::ResetLeaving();
    if (imgMiss)
        imgMiss->SetActive(false);
}

void TutorialManager::OnEnable() {
    // Enabling can happen more than once; the flag keeps a second welcome from creating a second
    // first node.
    if (welcomed_ || !converseUi)
        return;
    welcomed_ = true;
    converseUi->ShowText(StringDictionary::STRING_069(), [this](bool) { CreateCurrentNode(); }, false);
}

void TutorialManager::Start() {
    engine::AnalyticsService& analytics = engine::Services::Analytics();
    if (analytics.IsReady())
        analytics.LogEvent("screen_view", "In Game", "TUTORIAL_SCREEN");
    GameEventManager::TutorialStart.Invoke();
}

bool TutorialManager::CheckBomb(int32_t nodeID) const {
    // The id is an index into the script. One outside it counts as no bomb instead of reading past
    // the vector.
    return nodeID >= 0 && nodeID < static_cast<int32_t>(prefabNodeTuts.size()) &&
           prefabNodeTuts[nodeID].step.type == TypeDirection::Bomb;
}

void TutorialManager::OnNodeSlide(int32_t nodeID) {
    const tutorial::StepOutcome outcome = tutorial::OnStepNodeSliced(currNumberNode, CheckBomb(nodeID));
    // Pending leaves the step open: nothing is recorded and no node is created.
    if (outcome != tutorial::StepOutcome::Pending)
        OnNodeEndLife(outcome == tutorial::StepOutcome::Success);
}

void TutorialManager::OnNodeDestroy(int32_t nodeID) {
    // Running out is how a bomb step succeeds, so the rule needs to know the kind of node here
    // too.
    const tutorial::StepOutcome outcome = tutorial::OnStepNodeExpired(currNumberNode, CheckBomb(nodeID));
    if (outcome != tutorial::StepOutcome::Pending)
        OnNodeEndLife(outcome == tutorial::StepOutcome::Success);
}

void TutorialManager::OnNodeEndLife(bool perfect) {
    engine::Log::Info(std::string("Perfect ") + (perfect ? "True" : "False"));
    GameEventManager::DestroyHandTutorialEvent.Invoke();  // the step's hand hint goes with it
    // Cleared before the next node is created further down; doing it later would wipe the values
    // CreateNode stores.
    currentNode_ = nullptr;
    currentNodeLife_ = {};
    // Recorded before idNode moves, so the entry names the step that was just played.
    if (idNode < static_cast<int32_t>(prefabNodeTuts.size()))
        history_.push_back({idNode, prefabNodeTuts[idNode].step.type, perfect});
    if (perfect) {
        if (imgPerfect) {
            imgPerfect->GetGameObject().SetActive(true);
            imgPerfect->Play();
        }
        // Only a success moves the cursor; after a miss the same index is created again below.
        // With three steps, a success at index 2 gives 3, which fails the size check and leads to
        // Finish.
        idNode += 1;
    } else if (imgMiss) {
        imgMiss->SetActive(true);
        StartCoroutine(HideMissMark());
    }
    if (idNode < static_cast<int32_t>(prefabNodeTuts.size())) {
        currNumberNode = 1;
        CreateCurrentNode();
        // Comes after CreateCurrentNode, which writes the hint line itself: the praise has to
        // replace that hint, not be replaced by it.
        if (perfect)
            StartCoroutine(PraiseThenHint(GetRandomConverse(), GetHintOf(prefabNodeTuts[idNode].step.type)));
        return;
    }
    Finish(perfect);
}

void TutorialManager::Finish(bool perfect) {
    finished_ = true;
    ShowHint({});
    if (!converseUi)
        return;
    // Two boxes in a row: answering the first clears the flag and opens the second, whose answer
    // goes home. Clearing it at the first answer means that closing the game on the second box
    // does not bring the tutorial back.
    converseUi->ShowText(perfect ? StringDictionary::STRING_061() : StringDictionary::STRING_062(),
                         [this](bool) {
                             tutorial::ClearTutorialFlag();
                             converseUi->ShowText(StringDictionary::STRING_070(),
                                                  [this](bool) { NavigateToMainUI(); }, false);
                         },
                         false);
}

void TutorialManager::NavigateToMainUI() { tutorial::LeaveToHome("FINISH_TUTORIAL"); }

void TutorialManager::CreateCurrentNode() {
    if (idNode < 0 || idNode >= static_cast<int32_t>(prefabNodeTuts.size()) || !spawnPos)
        return;
    CreateNode(idNode, prefabNodeTuts[idNode], spawnPos->GetPosition());
}

void TutorialManager::CreateNode(int32_t id, const NodeTemplate& node, engine::Vector3 position) {
    engine::GameObject* copy = node.prefab.Instantiate(position, engine::Quaternion::Identity());
    if (!copy) {
        engine::Log::Error("The tutorial's step " + std::to_string(id) + " has no node template");
        return;
    }
    // Switches off the previous step's hint, so at most the one chosen below is showing.
    for (engine::ParticleSystem* hint : particleHands)
        if (hint)
            hint->GetGameObject().SetActive(false);
    const int32_t hintIndex = tutorial::GetHandHint(node.step.type);
    // An index past the list shows no hint: with four entries, 3 picks the last and 4 picks none.
    if (hintIndex < static_cast<int32_t>(particleHands.size()))
        if (engine::ParticleSystem* hint = particleHands[hintIndex]) {
            hint->GetGameObject().SetActive(true);
            hint->Play();
        }
    if (auto* tutorialNode = copy->GetComponent<NodeTutorial>())
        tutorialNode->Init(id, perfectMoment, destroyNode, perfectTimer, slideNode);
    // Cuts are matched to a node by name, so a random suffix makes it unlikely that a fresh copy
    // shares its name with the one before it. "Up" might become "Up417".
    copy->SetName(copy->GetName() + std::to_string(std::uniform_int_distribution<int>(0, 9999)(Random())));
    currentNode_ = copy;
    currentNodeLife_ = copy->GetHandle();
    engine::SoundLibrary::Play(GetName(EnumSound::tutSound));

    // The moving hand needs the step to ask for it, a valid prefab and both ends of its path;
    // otherwise the step runs without it.
    if (node.step.showHand && prefabHand.IsValid() && node.handStart && node.handEnd)
        if (engine::GameObject* hand = prefabHand.Instantiate(node.handStart->GetPosition(), {}))
            if (auto* hint = hand->GetComponent<HandTutorial>())
                hint->Init({node.step.type, node.handStart, node.handEnd});
    ShowHint(GetHintOf(node.step.type));
}

NodeTutorial* TutorialManager::GetCurrentNode() const {
    // The handle is asked first, because once the object is gone currentNode_ dangles and must not
    // be followed. An object already being destroyed counts as gone too.
    if (!currentNodeLife_.IsAlive() || currentNode_->IsDestroying())
        return nullptr;
    return currentNode_->GetComponent<NodeTutorial>();
}

std::string TutorialManager::GetRandomConverse() const {
    // Both bounds are inclusive, so the draw is 0 to 4 with equal chances, and `default` takes the
    // 4.
    switch (std::uniform_int_distribution<int>(0, 4)(Random())) {
        case 0: return StringDictionary::STRING_064();
        case 1: return StringDictionary::STRING_065();
        case 2: return StringDictionary::STRING_066();
        case 3: return StringDictionary::STRING_067();
        default: return StringDictionary::STRING_068();
    }
}

void TutorialManager::ShowHint(const std::string& line) {
    if (txtHint)
        txtHint->text = line;
}

engine::Routine TutorialManager::HideMissMark() {
    co_await engine::WaitForSeconds(kMissMarkSeconds);
    if (imgMiss)
        imgMiss->SetActive(false);
}

// The strings are taken by value because the routine outlives the call: references to the caller's
// temporaries would dangle after the wait.
engine::Routine TutorialManager::PraiseThenHint(std::string praise, std::string hint) {
    ShowHint(praise);
    co_await engine::WaitForSeconds(kPraiseSeconds);
    // Only if the step has not ended meanwhile.
    if (GetCurrentNode())
        ShowHint(hint);
}
