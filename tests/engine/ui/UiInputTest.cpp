#include "engine/Engine.h"
#include "engine/input/KeyInput.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// A 1280 × 720 screen (scale 1) with fingers driven frame by frame.
class UiInputTest : public ::testing::Test {
protected:
    UiInputTest() {
        TouchInput::Get().SetSource(&fingers);
        TouchInput::Get().SetMultiTouchEnabled(true);
        UiSystem::Get().SetScreenSize({1280, 720});
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // An image with a rectangle centred at `centre` (screen pixels), under `parent` (the canvas).
    GameObject* Box(const char* name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, &(parent ? parent : canvasObject)->GetTransform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->layout = {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size};  // from the parent's bottom-left
        object->AddComponent<Image>();
        return object;
    }
    Button* ButtonAt(const char* name, Vector2 centre, Vector2 size = {100, 100},
                     GameObject* parent = nullptr) {
        Button* button = Box(name, centre, size, parent)->AddComponent<Button>();
        button->onClick.AddListener(&listener, [this, name] { clicks.push_back(name); });
        return button;
    }
    void Frame() { engine.StepFrames(clock, 1); }
    void Tap(Vector2 at) {
        fingers.Press(1, at);
        Frame();
        fingers.Release(1);
        Frame();
    }

    ManualClock clock;
    Engine engine{clock};
    ScriptedFingers fingers;
    GameObject* canvasObject;
    Canvas* canvas;
    Object listener;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(UiInputTest, ReleaseButtonsClickOnlyWhenTheFingerGoesDownAndUpOverThem) {
    Button* button = ButtonAt("ok", {200, 200});
    fingers.Press(1, {210, 190});
    Frame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, Clicks{});
    fingers.MoveTo(1, {230, 220});  // moving within the button keeps the click
    Frame();
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, Clicks{"ok"});
    EXPECT_FALSE(button->IsPressed());

    // Down on it, lifted elsewhere: no click.
    fingers.Press(1, {200, 200});
    Frame();
    fingers.MoveTo(1, {600, 600});
    Frame();
    fingers.Release(1);
    Frame();
    // Down elsewhere, lifted on it: no click either.
    fingers.Press(2, {600, 600});
    Frame();
    fingers.MoveTo(2, {200, 200});
    Frame();
    fingers.Release(2);
    Frame();
    EXPECT_EQ(clicks, Clicks{"ok"});
}

TEST_F(UiInputTest, PressButtonsClickAsTheFingerGoesDown) {
    Button* button = ButtonAt("pause", {200, 200});
    button->trigger = ButtonTrigger::OnPress;
    fingers.Press(1, {200, 200});
    Frame();
    EXPECT_EQ(clicks, Clicks{"pause"});
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, Clicks{"pause"});

    // Two fingers on it: two clicks; it stays pressed until both are up.
    fingers.Press(1, {190, 200});
    fingers.Press(2, {210, 200});
    Frame();
    EXPECT_EQ(clicks, (Clicks{"pause", "pause", "pause"}));
    fingers.Release(1);
    Frame();
    EXPECT_TRUE(button->IsPressed());
    fingers.Release(2);
    Frame();
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(UiInputTest, HitTestingTakesTheTopMostTarget) {
    ButtonAt("below", {300, 300}, {200, 200});
    ButtonAt("above", {350, 300}, {100, 100});  // later sibling: drawn on top
    Tap({360, 300});
    Tap({220, 300});
    EXPECT_EQ(clicks, (Clicks{"above", "below"}));

    // A canvas sorted higher is on top, whatever the creation order.
    GameObject* overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<Canvas>()->sortingOrder = 5;
    Button* overlay = ButtonAt("overlay", {300, 300}, {50, 50}, overlayObject);
    canvas->sortingOrder = 1;
    clicks.clear();
    Tap({300, 300});
    EXPECT_EQ(clicks, Clicks{"overlay"});

    // A graphic that is no target lets fingers through; one that is blocks them, button or not.
    overlay->GetGameObject().GetComponent<Image>()->raycastTarget = false;
    clicks.clear();
    Tap({300, 300});
    EXPECT_EQ(clicks, Clicks{"above"});
    Box("blocker", {300, 300}, {60, 60}, overlayObject);
    clicks.clear();
    Tap({300, 300});
    EXPECT_EQ(clicks, Clicks{});
    // Text does not catch fingers.
    overlayObject->SetActive(false);
    GameObject* label = GameObject::Create("Label", &canvasObject->GetTransform());
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->text = "hello";
    Tap({300, 300});
    EXPECT_EQ(clicks, Clicks{"above"});
}

TEST_F(UiInputTest, HiddenPanelsAndNonInteractableButtonsDoNotClick) {
    GameObject* panelObject = GameObject::Create("Popup", &canvasObject->GetTransform());
    panelObject->AddComponent<RectTransform>()->Stretch();
    Panel* panel = panelObject->AddComponent<Panel>();
    ButtonAt("below", {200, 200}, {300, 300});
    Button* inPanel = ButtonAt("popup ok", {200, 200}, {100, 100}, panelObject);
    panelObject->GetTransform().SetSiblingIndex(1);  // on top of "below"
    Tap({200, 200});
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    Tap({200, 200});
    panel->Show();
    inPanel->interactable = false;
    Tap({200, 200});  // blocked, and no click
    EXPECT_EQ(clicks, (Clicks{"popup ok", "below"}));

    // Hidden while pressed: the lift reaches nothing.
    inPanel->interactable = true;
    fingers.Press(1, {200, 200});
    Frame();
    panel->Hide();
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, (Clicks{"popup ok", "below"}));
    // Destroyed while pressed: likewise, and nothing breaks.
    Button* doomed = ButtonAt("doomed", {900, 200});
    fingers.Press(1, {900, 200});
    Frame();
    Destroy(&doomed->GetGameObject());
    Frame();
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, (Clicks{"popup ok", "below"}));
}

TEST_F(UiInputTest, TogglesFlipOnReleaseAndShowTheirMark) {
    GameObject* box = Box("sound", {200, 200}, {80, 80});
    Toggle* toggle = box->AddComponent<Toggle>();
    GameObject* mark = GameObject::Create("Check", &box->GetTransform());
    toggle->graphic = mark;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener(&listener, [&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_FALSE(mark->IsActiveSelf());
    fingers.Press(1, {200, 200});
    Frame();
    EXPECT_FALSE(toggle->IsOn());
    fingers.Release(1);
    Frame();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->IsActiveSelf());
    Tap({200, 200});
    toggle->SetIsOn(true, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mark->IsActiveSelf());
}

// Tab steps through the buttons a finger could press, in reading order, skipping what a popup
// covers and what cannot click; Enter clicks the focused one (and no other listener takes that Enter);
// a touch clears the focus.
TEST_F(UiInputTest, TabMovesTheKeyboardFocusInReadingOrderAndEnterClicksIt) {
    ButtonAt("bottom", {200, 100});
    ButtonAt("top right", {600, 600});
    ButtonAt("top left", {200, 600});
    ButtonAt("covered", {1000, 300});
    ButtonAt("off", {400, 300})->interactable = false;
    Box("popup", {1000, 300}, {300, 300});  // drawn later: it covers "covered"
    std::vector<bool> enterSeenHandled;
    KeyInput::Get().pressed.AddListener(&listener, [&](Key key) {
        if (key == Key::Enter) enterSeenHandled.push_back(KeyInput::Get().IsHandled());
    });
    Frame();
    UiSystem& ui = UiSystem::Get();
    EXPECT_FALSE(ui.HasFocus());
    KeyInput::Get().Press(Key::Enter);  // no focus: Enter is left to the screens
    EXPECT_EQ(clicks, Clicks{});

    const auto tabTo = [&](Key key) {
        KeyInput::Get().Press(key);
        KeyInput::Get().Press(Key::Enter);
        const std::string clicked = clicks.empty() ? "" : clicks.back();
        clicks.clear();
        return clicked;
    };
    EXPECT_EQ(tabTo(Key::Tab), "top left");
    EXPECT_EQ(tabTo(Key::Tab), "top right");
    EXPECT_EQ(tabTo(Key::Tab), "bottom");
    EXPECT_EQ(tabTo(Key::Tab), "top left") << "round again";
    EXPECT_EQ(tabTo(Key::BackTab), "bottom");
    EXPECT_EQ(enterSeenHandled, (std::vector<bool>{false, true, true, true, true, true}));

    Frame();  // the ring is drawn without harm
    Tap({200, 100});
    EXPECT_EQ(clicks, Clicks{"bottom"});
    EXPECT_FALSE(ui.HasFocus()) << "a touch leaves the keyboard";
}

TEST_F(UiInputTest, SmallControlsTakePressesInTheirMinimumTouchTarget) {
    // 30 × 30 buttons drawn 40 apart (centre to centre), a 44-pixel minimum: each takes 44 × 44
    // around its centre, and where the grown areas meet the nearer drawn rectangle wins.
    ButtonAt("left", {200, 200}, {30, 30});
    ButtonAt("right", {240, 200}, {30, 30});
    ButtonAt("big", {200, 400}, {200, 100});
    ButtonAt("small", {200, 460}, {30, 16});  // its grown area reaches into big's drawn rectangle
    Box("card", {600, 200}, {200, 200});       // a card under a button: the button's area grows over it
    ButtonAt("onCard", {600, 200}, {20, 20});
    UiSystem::Get().SetMinTouchTarget(44);
    struct Case {
        Vector2 at;
        const char* clicks;  // "" for none
    };
    const Case cases[] = {
        {{200, 221}, "left"},     // above the drawn edge (215), inside the grown one (222)
        {{179, 200}, "left"},     // and beside it
        {{200, 223}, ""},         // past the grown edge
        {{218, 200}, "left"},     // between the two: 3 from left's edge, 7 from right's
        {{223, 200}, "right"},    // and 2 from right's
        {{200, 449}, "big"},      // inside big's drawn rectangle, in small's grown area: big keeps it
        {{200, 451}, "small"},    // outside big
        {{611, 211}, "onCard"},   // on the card, in the grown area
        {{623, 200}, ""},         // on the card, past it
    };
    for (const Case& each : cases) {
        clicks.clear();
        Tap(each.at);
        EXPECT_EQ(clicks, each.clicks[0] ? Clicks{each.clicks} : Clicks{}) << each.at.x << ", " << each.at.y;
    }

    // A press in the grown area that lifts there clicks; one that lifts past it does not.
    clicks.clear();
    fingers.Press(1, {200, 220});
    Frame();
    fingers.MoveTo(1, {200, 226});
    Frame();
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, Clicks{});

    // Without a minimum, only the drawn rectangle counts (a mouse is precise).
    UiSystem::Get().SetMinTouchTarget(0);
    Tap({200, 221});
    EXPECT_EQ(clicks, Clicks{});
}

TEST_F(UiInputTest, TouchTargetsNeverReachThroughWhatCoversThem) {
    ButtonAt("under", {200, 200}, {30, 30});
    UiSystem::Get().SetMinTouchTarget(44);
    // A popup's dim over everything: the button below takes nothing, not even at its centre.
    GameObject* dim = Box("dim", {640, 360}, {1280, 720});
    ButtonAt("popupButton", {640, 360}, {30, 30}, dim);
    Tap({200, 220});
    Tap({200, 200});
    EXPECT_EQ(clicks, Clicks{});
    Tap({640, 380});  // what the popup holds grows as ever
    EXPECT_EQ(clicks, Clicks{"popupButton"});
    EXPECT_EQ(UiSystem::Get().FindPressTarget({200, 200}), nullptr);

    // A canvas sorted above: its buttons grow over the one below, but not into it.
    dim->SetActive(false);
    GameObject* overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<Canvas>()->sortingOrder = 5;
    ButtonAt("overlay", {200, 240}, {30, 30}, overlayObject);
    clicks.clear();
    Tap({200, 222});  // in both grown areas: 7 from under's edge, 3 from overlay's
    Tap({200, 216});  // in both: 1 from under's edge
    Tap({200, 214});  // inside under
    EXPECT_EQ(clicks, (Clicks{"overlay", "under", "under"}));
}

// A 400 × 300 masked viewport at (100..500, 100..400) holding a 400 × 1000 list anchored at its top.
class ScrollViewTest : public UiInputTest {
protected:
    ScrollViewTest() {
        viewport = GameObject::Create("Viewport", &canvasObject->GetTransform());
        auto* viewRect = viewport->AddComponent<RectTransform>();
        viewRect->layout = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300}};
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask>();
        scroll = viewport->AddComponent<ScrollRect>();
        GameObject* list = GameObject::Create("Content", &viewport->GetTransform());
        content = list->AddComponent<RectTransform>();
        content->layout = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}};
        scroll->content = content;
        // An item at the top of the list, and one far below the visible part.
        ButtonAt("first", {200, 950}, {400, 100}, list);
        ButtonAt("hidden", {200, 150}, {400, 100}, list);
        Frame();
    }
    float Offset() const { return content->layout.anchoredPosition.y; }

    GameObject* viewport;
    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollViewTest, MaskedItemsTakeNoFingers) {
    Tap({300, 350});  // "first": visible
    Tap({300, 50});   // where "hidden" lies, outside the viewport
    EXPECT_EQ(clicks, Clicks{"first"});
}

TEST_F(ScrollViewTest, GrownTouchTargetsStayInsideTheView) {
    // A small button at the list's top edge: its drawn rectangle (385..405) and its grown area
    // (373..417) are clipped to the viewport (up to 400).
    ButtonAt("small", {200, 995}, {20, 20}, &content->GetGameObject());
    UiSystem::Get().SetMinTouchTarget(44);
    Frame();
    Tap({300, 405});  // above the view: nothing
    Tap({300, 398});  // inside the view and the drawn rectangle
    Tap({315, 395});  // in the grown area, but inside "first"'s drawn rectangle: "first" keeps it
    EXPECT_EQ(clicks, (Clicks{"small", "first"}));
}

TEST_F(ScrollViewTest, DraggingTakesThePressOverAndTheListCoastsToItsBounds) {
    fingers.Press(1, {300, 350});
    Frame();
    // Up 5 pixels: below the drag threshold, still a press.
    fingers.MoveTo(1, {300, 355});
    Frame();
    EXPECT_EQ(Offset(), 0.0f);
    // On to 30 pixels: a drag, which counts from where the finger went down.
    fingers.MoveTo(1, {300, 380});
    Frame();
    EXPECT_NEAR(Offset(), 30.0f, 0.01f);
    for (int i = 0; i < 5; ++i) {
        fingers.MoveTo(1, {300, 380.0f + 10.0f * (i + 1)});
        Frame();
    }
    EXPECT_NEAR(Offset(), 80.0f, 0.01f);
    fingers.Release(1);
    Frame();
    EXPECT_EQ(clicks, Clicks{});  // the scroll took the press over
    float released = Offset();
    engine.StepFrames(clock, 30);
    EXPECT_GT(Offset(), released + 5.0f);  // inertia carries it on

    // Dragged down past the top: it stops at the top.
    fingers.Press(1, {300, 150});
    Frame();
    fingers.MoveTo(1, {300, 150 - 600});
    Frame();
    fingers.Release(1);
    engine.StepFrames(clock, 30);
    EXPECT_EQ(Offset(), 0.0f);
    // Flung up hard: it stops where the list's bottom meets the viewport's (1000 - 300).
    for (int i = 0; i < 6; ++i) {
        fingers.Press(1, {300, 110.0f + 40.0f * i});
        Frame();
    }
    fingers.Release(1);
    engine.StepFrames(clock, 300);
    EXPECT_LE(Offset(), 700.0f);
    EXPECT_EQ(scroll->motion.GetVelocity().y, 0.0f);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderThePointerAndKeysTheFrontMostList) {
    UiSystem::Get().Wheel({300, 250}, -1.0f);  // towards the player: on down the list
    EXPECT_NEAR(Offset(), ScrollRect::kWheelStep, 0.01f);
    UiSystem::Get().Wheel({300, 250}, 2.0f);
    EXPECT_EQ(Offset(), 0.0f) << "stops at the top";
    UiSystem::Get().Wheel({900, 600}, -1.0f);  // not over the list
    EXPECT_EQ(Offset(), 0.0f);

    KeyInput::Get().Press(Key::Down);
    EXPECT_NEAR(Offset(), ScrollRect::kKeyStep, 0.01f);
    KeyInput::Get().Press(Key::PageDown);
    EXPECT_NEAR(Offset(), ScrollRect::kKeyStep + 270.0f, 0.01f);  // nine tenths of the view
    KeyInput::Get().Press(Key::End);
    EXPECT_NEAR(Offset(), 700.0f, 0.01f);
    KeyInput::Get().Press(Key::Home);
    EXPECT_EQ(Offset(), 0.0f);

    // Under a popup (a solid card over it), the list's keys and wheel are the popup's.
    GameObject* popup = Box("Popup", {640, 360}, {1280, 720});
    Frame();
    KeyInput::Get().Press(Key::Down);
    UiSystem::Get().Wheel({300, 250}, -1.0f);
    EXPECT_EQ(Offset(), 0.0f);
    popup->SetActive(false);
    scroll->keyScroll = false;  // a list whose keys move its own selection
    KeyInput::Get().Press(Key::Down);
    EXPECT_EQ(Offset(), 0.0f);
}

TEST(ScrollMotionTest, InertiaDecaysByTheRatePerSecondAndStops) {
    ScrollMotion motion;
    const float dt = 1.0f / 60.0f;
    motion.BeginDrag();
    for (int i = 0; i < 60; ++i) {  // a steady 600 units a second for a second
        motion.Drag({0, 10});
        motion.Step(dt);
    }
    motion.EndDrag();
    EXPECT_NEAR(motion.GetVelocity().y, 600.0f, 1.0f);
    float start = motion.GetPosition().y;
    for (int i = 0; i < 60; ++i) motion.Step(dt);
    EXPECT_NEAR(motion.GetVelocity().y, 600.0f * 0.135f, 2.0f);
    // Distance over that second: the integral of 600 · 0.135^t.
    EXPECT_NEAR(motion.GetPosition().y - start, 600.0f * (1 - 0.135f) / std::log(1 / 0.135f), 5.0f);
    for (int i = 0; i < 600; ++i) motion.Step(dt);
    EXPECT_EQ(motion.GetVelocity().y, 0.0f);

    // Without inertia it stops with the finger; a bound stops it too.
    ScrollMotion still;
    still.inertia = false;
    still.BeginDrag();
    still.Drag({0, 50});
    still.Step(dt);
    still.EndDrag();
    still.Step(dt);
    EXPECT_EQ(still.GetPosition().y, 50.0f);
    ScrollMotion bounded;
    bounded.SetBounds({0, 0}, {0, 100});
    bounded.BeginDrag();
    bounded.Drag({0, 90});
    bounded.Step(dt);
    bounded.EndDrag();
    for (int i = 0; i < 60; ++i) bounded.Step(dt);
    EXPECT_EQ(bounded.GetPosition().y, 100.0f);
    EXPECT_EQ(bounded.GetVelocity().y, 0.0f);
    // A time step of zero does not divide by it.
    bounded.BeginDrag();
    bounded.Drag({0, -10});
    bounded.Step(0.0f);
    EXPECT_EQ(bounded.GetPosition().y, 90.0f);
}

}  // namespace
