#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the ray tester says, finger by finger.
class RaycastFingerTest : public ::testing::Test {
protected:
    RaycastFingerTest() {
        using E = GameEventManager;
        E::CutNodeEvent.AddListener(&listener,
                                    [this](const std::string& name) { heard.push_back("cut " + name); });
        E::FingerCutNodeEvent.AddListener(
            &listener, [this](int32_t f) { heard.push_back("over " + std::to_string(f)); });
        E::RemoveFingerCutNodeEvent.AddListener(
            &listener, [this](int32_t f) { heard.push_back("off " + std::to_string(f)); });
        // At depth 10 the screen spans ±10 units: a node box 2 wide at x 0 covers pixels 450..550.
        node = engine::GameObject::Create("node A");
        node->SetTag("Node");
        node->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
        node->GetTransform().SetPosition({0, 0, 10});
        wall = engine::GameObject::Create("wall");
        wall->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
        wall->GetTransform().SetPosition({-6, 0, 10});  // pixels 150..250 across, untagged
    }
    ~RaycastFingerTest() override {
        GameEventManager::CutNodeEvent.RemoveListenersOf(&listener);
        GameEventManager::FingerCutNodeEvent.RemoveListenersOf(&listener);
        GameEventManager::RemoveFingerCutNodeEvent.RemoveListenersOf(&listener);
    }
    Lines Frame() {
        heard.clear();
        rig.Step();
        return heard;
    }

    testkit::PlayRig rig;
    engine::Object listener;
    engine::GameObject* node = nullptr;
    engine::GameObject* wall = nullptr;
    Lines heard;
};

// The ray goes through where the finger was at the previous report.
//
//   frame:      1              2                3              4
//   finger 0:   down at 500    moves to 700     moves to 200   moves to 210
//   ray at:     500 (node)     500 (node)       700 (nothing)  200 (wall)
TEST_F(RaycastFingerTest, TellsWhatIsUnderTheFingersPreviousPosition) {
    rig.fingers.Press(1, {500, 500});
    EXPECT_EQ(Frame(), (Lines{"cut node A", "over 0"}));
    rig.fingers.MoveTo(1, {700, 500});
    EXPECT_EQ(Frame(), (Lines{"cut node A", "over 0"}));
    rig.fingers.MoveTo(1, {200, 500});
    EXPECT_EQ(Frame(), (Lines{"off 0"}));
    rig.fingers.MoveTo(1, {210, 500});
    EXPECT_EQ(Frame(), Lines{});  // an untagged object: neither hit nor miss
    rig.fingers.Press(2, {500, 520});
    EXPECT_EQ(Frame(), (Lines{"cut node A", "over 1"}));
}

}  // namespace
