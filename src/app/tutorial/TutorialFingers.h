#pragma once
#include "engine/input/ScriptedFingers.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class TutorialManager;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace app {

// How the scripted pupil goes through the tutorial: it cuts every node as its step asks, except for
// the mistakes it is told to make (each once): leaving the first attempt of step `missStep` alone,
// and cutting the first bomb it meets.
struct TutorialStyle {
    std::optional<int32_t> missStep = 1;
    bool cutBombOnce = true;
    // Seconds after a node becomes sliceable before the cut (inside the 0.8 s ring: on its beat).
    double cutDelaySeconds = 0.6;
    // Seconds a message is read before its OK is tapped.
    double readSeconds = 0.5;
};

// A pupil made of one scripted finger. Before each game frame it looks at the tutorial scene: a
// message box waiting for its OK gets a tap on that button; a sliceable node it means to cut gets a
// swipe across it in its direction (a touch for an All node), the ray of every point on the node.
class TutorialFingers {
public:
    TutorialFingers(engine::ScriptedFingers& fingers, TutorialStyle style) : fingers_(fingers), style_(style) {}

    void BeforeFrame(const TutorialManager& manager, const engine::Camera& camera, double now);
    // Taps the OK (or single OK) button under `box` when it shows; false when there is none.
    bool TapOk(engine::GameObject& box);
    bool IsBusy() const { return !points_.empty() || touching_; }
    // Moves the gesture under way on by one frame (outside the tutorial scene: the offer's OK).
    void Step() { Advance(); }

private:
    void Advance();
    bool ShouldCut(const TutorialManager& manager);

    engine::ScriptedFingers& fingers_;
    TutorialStyle style_;
    std::vector<engine::Vector2> points_;  // the gesture under way, one point a frame
    size_t next_ = 0;
    bool touching_ = false;
    int64_t contact_ = 100;
    std::set<std::pair<int32_t, size_t>> decided_;  // (step, attempt) already cut or left
    std::optional<double> activeSince_;
    std::optional<double> messageSince_;
    bool missedOnce_ = false;
    bool bombCutOnce_ = false;
};

}  // namespace app
