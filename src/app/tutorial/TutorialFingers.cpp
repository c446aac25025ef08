/*
 * Turns what the tutorial scene shows into the touches of one scripted finger, at most one press
 * or release a call. BeforeFrame either moves the gesture under way on or picks a new one: an OK
 * tap for a message first, otherwise a touch or swipe on the current node. Either choice fills
 * points_ with screen positions, which Advance plays out. A gesture needs further calls of
 * BeforeFrame or Step until IsBusy is false, or the finger stays down.
 */
#include "app/tutorial/TutorialFingers.h"

#include "app/autoplay/AutoplayFingers.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tutorial/NodeTutorial.h"
#include "tutorial/TutorialManager.h"

namespace app {
namespace {

// Pixels between the swipe's points, and how many lie on each side of the node's centre.
constexpr float kSwipeStepPixels = 14.0f;
// Two on each side and the centre make five points, at -28, -14, 0, 14 and 28 pixels for a
// direction of length 1.
constexpr int kSwipeHalfPoints = 2;

// Searches depth first, leaving `root` itself out. A hidden match does not end the search, so a
// visible namesake further on is still found.
engine::GameObject* FindShownChild(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* child : root.GetTransform().GetChildren()) {
        engine::GameObject& object = child->GetGameObject();
        if (object.GetName() == name && object.IsActiveInHierarchy())
            return &object;
        if (engine::GameObject* found = FindShownChild(object, name))
            return found;
    }
    return nullptr;
}

}  // namespace

bool TutorialFingers::TapOk(engine::GameObject& box) {
    engine::GameObject* button = nullptr;
    for (const char* name : {"OnlyOk", "OnlyOK", "Ok", "OK"})
        if (!button)
            button = FindShownChild(box, name);
    auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect)
        return false;
    engine::ui::UiSystem::Get().Layout();
    const engine::QuadCorners corners = rect->GetScreenCorners();
    engine::Vector2 centre{0, 0};
    for (const engine::Vector2& corner : corners)
        centre = {centre.x + corner.x / 4, centre.y + corner.y / 4};
    points_ = {centre};
    next_ = 0;
    Advance();
    return true;
}

// A five-point swipe takes six calls: five presses, then the release. The new contact number makes
// the next gesture a separate touch.
void TutorialFingers::Advance() {
    if (next_ < points_.size()) {
        fingers_.Press(contact_, points_[next_++]);
        touching_ = true;
        return;
    }
    points_.clear();
    next_ = 0;
    if (touching_) {
        fingers_.Release(contact_);
        touching_ = false;
        ++contact_;
    }
}

// Answering uses up the one-time mistakes, so this may be asked just once per attempt; decided_ in
// BeforeFrame sees to that.
bool TutorialFingers::ShouldCut(const TutorialManager& manager) {
    const int32_t step = manager.idNode;
    const bool bomb = manager.CheckBomb(step);
    if (bomb) {
        if (style_.cutBombOnce && !bombCutOnce_) {
            bombCutOnce_ = true;
            return true;
        }
        return false;
    }
    if (style_.missStep && *style_.missStep == step && !missedOnce_) {
        missedOnce_ = true;
        return false;
    }
    return true;
}

void TutorialFingers::BeforeFrame(const TutorialManager& manager, const engine::Camera& camera, double now) {
    if (IsBusy()) {
        Advance();
        return;
    }
    // A message waiting for its OK, read first.
    for (const char* name : {"TutConverse", "ConverseUIPanel"})
        if (engine::GameObject* box = engine::FindGameObject(name); box && box->IsActiveInHierarchy()) {
            if (!messageSince_)
                messageSince_ = now;
            if (now - *messageSince_ < style_.readSeconds)
                return;
            if (TapOk(*box)) {
                messageSince_.reset();
                return;
            }
        }

    NodeTutorial* node = manager.GetCurrentNode();
    if (!node || !node->isActiveTime || node->isBreak) {
        activeSince_.reset();
        return;
    }
    if (!activeSince_)
        activeSince_ = now;
    if (now - *activeSince_ < style_.cutDelaySeconds)
        return;
    // The history grows as nodes end, so a repeated step gets a new key: step 1 left alone as (1,
    // 1) comes back as (1, 2).
    const std::pair<int32_t, size_t> attempt{manager.idNode, manager.GetHistory().size()};
    if (decided_.count(attempt))
        return;
    // Recorded even when the node is then left alone; otherwise the next frame would ask again,
    // find the mistake already made and cut it.
    decided_.insert(attempt);
    if (!ShouldCut(manager))
        return;

    const engine::Vector3 onScreen = camera.WorldToScreenPoint(node->GetTransform().GetPosition());
    const engine::Vector2 centre{onScreen.x, onScreen.y};
    const std::optional<engine::Vector2> direction = GetSwipeVector(node->type);
    points_.clear();
    if (!direction) {
        points_ = {centre, centre};  // a touch held for a frame
    } else {
        for (int i = -kSwipeHalfPoints; i <= kSwipeHalfPoints; ++i)
            points_.push_back(centre + *direction * (kSwipeStepPixels * static_cast<float>(i)));
    }
    next_ = 0;
    Advance();
}

}  // namespace app
