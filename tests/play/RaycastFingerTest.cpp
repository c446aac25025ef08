#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "play/swipe/ButtonGame.h"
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

// A control over node A on screen: a ButtonGame on pixels 480..520 square, on a canvas drawn at
// scale 1. A finger that goes down on the control is the control's for its whole touch: it acts at
// once and casts no ray, also when it slides onto the node; a finger down beside it is the play's.
// While the game is paused (time scale 0) no finger casts a ray.
TEST_F(RaycastFingerTest, FingersOfTheInterfaceAndPausedFramesCutNothing) {
    engine::ui::UiSystem::Get().SetScreenSize({testkit::PlayRig::kScreen, testkit::PlayRig::kScreen});
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>()->referenceResolution = {1000, 1000};
    engine::GameObject* control = engine::GameObject::Create("Pause", &canvas->GetTransform());
    control->AddComponent<engine::ui::RectTransform>()->layout = {
        {0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 500}, {40, 40}};
    control->AddComponent<engine::ui::Image>();
    int presses = 0;
    control->AddComponent<ButtonGame>()->OnButtonDown.push_back([&presses] { ++presses; });

    struct Case {
        const char* name;
        engine::Vector2 down;
        std::vector<engine::Vector2> moves;
        bool paused;
        std::vector<Lines> heard;  // per frame: the press, then each move
        int presses;               // of the control, from the frame the finger goes down
    };
    const Case cases[] = {
        {"down on the control, then onto the node",
         {500, 500},
         {{540, 500}, {545, 500}},
         false,
         {{}, {}, {}},
         1},
        {"down beside the control, on the node",
         {540, 500},
         {{545, 500}},
         false,
         {{"cut node A", "over 0"}, {"cut node A", "over 0"}},
         0},
        {"down on the node while paused", {540, 500}, {{545, 500}}, true, {{}, {}}, 0},
        {"down on the control while paused", {500, 500}, {}, true, {{}}, 1},
    };
    for (const Case& c : cases) {
        presses = 0;
        engine::Time::SetTimeScale(c.paused ? 0.0f : 1.0f);
        std::vector<Lines> heardNow;
        rig.fingers.Press(1, c.down);
        heardNow.push_back(Frame());
        const int pressesAtDown = presses;  // the control acts on the touch, not on the lift
        for (engine::Vector2 at : c.moves) {
            rig.fingers.MoveTo(1, at);
            heardNow.push_back(Frame());
        }
        rig.fingers.Release(1);
        Frame();
        EXPECT_EQ(heardNow, c.heard) << c.name;
        EXPECT_EQ(pressesAtDown, c.presses) << c.name;
        EXPECT_EQ(presses, c.presses) << c.name;
    }
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
