#pragma once
#include "engine/routine/RoutineOwner.h"
#include "engine/scene/Prefab.h"
#include "tutorial/TutorialRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HandTutorial;
class NodeTutorial;
class TutConverse;
namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// Runs the tutorial's script, one node at a time: the welcome line, then for each step a node of the
// step's template flies in (with its hand hint); a step cut as it asks (or a bomb left alone) moves
// on, anything else repeats it with a fresh node. After the last step it congratulates, clears the
// tutorial flag and goes home. Its start raises TutorialStart, for which the session grants the
// tutorial's lives and places the theme.
class TutorialManager final : public engine::RoutineOwner {
public:
    // One step's template: the node prefab (its root carries a NodeTutorial) and what it teaches.
    struct NodeTemplate {
        tutorial::TutorialStep step;
        engine::Prefab prefab;
        // Where the hand hint moves for this step (a TutorialAction's ends); may be null.
        engine::Transform* handStart = nullptr;
        engine::Transform* handEnd = nullptr;
    };
    // What one step's node came to, in the order the nodes ended (for tools and tests).
    struct StepRecord {
        int32_t step = 0;
        TypeDirection type = TypeDirection::None;
        bool success = false;
    };

    // Scene values.
    std::vector<NodeTemplate> prefabNodeTuts;  // the script
    engine::Transform* spawnPos = nullptr;
    engine::Transform* spawnPos2 = nullptr;  // not used by the flow
    engine::Transform* spawnPos3 = nullptr;  // not used by the flow
    engine::Prefab prefabHand;               // a HandTutorial template
    engine::ui::RectTransform* tfParent = nullptr;  // not used by the flow
    std::vector<engine::ParticleSystem*> particleHands;  // hints 0 to 3 (tutorial::GetHandHint)
    engine::GameObject* imgMiss = nullptr;
    engine::ParticleSystem* imgPerfect = nullptr;
    TutConverse* converseUi = nullptr;
    engine::ui::Text* txtHint = nullptr;  // the line over the step: what to do with its node

    // Callbacks given to each node: destroyNode and slideNode are bound on waking, the others stay
    // empty.
    std::function<void(int32_t)> destroyNode, perfectMoment, perfectTimer, slideNode, destroyHand;

    // State.
    int32_t idNode = 0;
    int32_t currNumberNode = 1;
    int32_t countSlice = 0;  // not used by the flow

    static constexpr double kMissMarkSeconds = 1.5;
    static constexpr double kPraiseSeconds = 1.5;

    void OnNodeDestroy(int32_t nodeID);
    void OnNodeSlide(int32_t nodeID);
    bool CheckBomb(int32_t nodeID) const;
    void OnNodeEndLife(bool perfect);
    void CreateNode(int32_t id, const NodeTemplate& node, engine::Vector3 position);
    std::string GetRandomConverse() const;
    void NavigateToMainUI();

    const std::vector<StepRecord>& GetHistory() const { return history_; }
    // The node of the current step while it is in play; null between steps.
    NodeTutorial* GetCurrentNode() const;
    // The congratulation has been shown (the script is done).
    bool IsFinished() const { return finished_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void CreateCurrentNode();
    void ShowHint(const std::string& line);
    void Finish(bool perfect);
    engine::Routine HideMissMark();
    engine::Routine PraiseThenHint(std::string praise, std::string hint);

    std::vector<StepRecord> history_;
    engine::GameObject* currentNode_ = nullptr;
    engine::ObjectHandle currentNodeLife_;
    bool finished_ = false;
    bool welcomed_ = false;
};
