// On a phone held in landscape every control a player taps takes the whole 44 × 44 CSS-pixel square
// around its centre: every screen is opened at a phone's size (one screen pixel per CSS pixel, as the
// browser build draws by default) with the browser's minimum touch target, and points across each
// control's square must all press that control. The labels inside the controls must fit in them.
// Each screen's smallest drawn control and smallest square it wholly wins are printed as figures.
#include "../HomeRig.h"
#include "app/scenes/GameUiBuilder.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/PanelCore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/MusicListUI.h"
#include "play/Health.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kTarget = engine::ui::UiSystem::kFingerTargetSize;  // CSS pixels = screen pixels here

struct Phone {
    const char* shape;
    int width;
    int height;
};
constexpr Phone kPhones[] = {{"844x390 (19.5:9)", 844, 390}, {"800x360 (20:9)", 800, 360}};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::Transform* up = object.GetTransform().GetParent(); up; up = up->GetParent())
        path = up->GetGameObject().GetName() + "/" + path;
    return path;
}

struct Box {
    engine::Vector2 low, high;
    engine::Vector2 Centre() const { return (low + high) * 0.5f; }
    engine::Vector2 Size() const { return high - low; }
    bool Holds(const Box& inner, float slack) const {
        return inner.low.x >= low.x - slack && inner.low.y >= low.y - slack && inner.high.x <= high.x + slack &&
               inner.high.y <= high.y + slack;
    }
};

Box ScreenBox(const engine::ui::RectTransform& rect) {
    const engine::QuadCorners corners = rect.GetScreenCorners();
    Box box{corners[0], corners[0]};
    for (const engine::Vector2& c : corners) {
        box.low = {std::min(box.low.x, c.x), std::min(box.low.y, c.y)};
        box.high = {std::max(box.high.x, c.x), std::max(box.high.y, c.y)};
    }
    return box;
}

// A control a player can press now: a button or toggle that would act, or another press taker.
bool IsLiveControl(engine::Component& component) {
    auto* handler = dynamic_cast<engine::ui::PointerHandler*>(&component);
    if (!handler || !handler->TakesPress() || !component.IsActiveAndEnabled())
        return false;
    if (auto* button = dynamic_cast<engine::ui::Button*>(&component))
        return button->interactable;
    if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(&component))
        return toggle->interactable;
    return true;
}

void CollectControls(engine::GameObject& object, std::vector<engine::Component*>& out) {
    if (!object.IsActiveInHierarchy() || object.IsDestroying())
        return;
    for (const auto& component : object.GetComponents())
        if (IsLiveControl(*component) && object.GetComponent<engine::ui::RectTransform>())
            out.push_back(component.get());
    for (engine::Transform* child : object.GetTransform().GetChildren()) CollectControls(child->GetGameObject(), out);
}

// The screen box of the nearest mask above the control (a scroll view's viewport), if any.
std::optional<Box> MaskOver(engine::GameObject& object) {
    for (engine::Transform* up = &object.GetTransform(); up; up = up->GetParent()) {
        engine::GameObject& node = up->GetGameObject();
        auto* mask = node.GetComponent<engine::ui::RectMask>();
        auto* rect = node.GetComponent<engine::ui::RectTransform>();
        if (mask && mask->IsEnabled() && rect)
            return ScreenBox(*rect);
    }
    return std::nullopt;
}

engine::ui::ScrollRect* FindScroll(engine::GameObject& object) {
    if (auto* scroll = object.GetComponent<engine::ui::ScrollRect>())
        return scroll;
    for (engine::Transform* child : object.GetTransform().GetChildren())
        if (engine::ui::ScrollRect* scroll = FindScroll(child->GetGameObject()))
            return scroll;
    return nullptr;
}

// Probe points across a square of `side` around `centre`, edges just inside.
std::vector<engine::Vector2> Probes(engine::Vector2 centre, float side) {
    std::vector<engine::Vector2> points;
    const float half = side * 0.5f - 0.5f;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            points.push_back({centre.x - half + half * i / 3.0f, centre.y - half + half * j / 3.0f});
    return points;
}

struct Measured {
    float smallestDrawn = 1e9f;
    std::string smallestDrawnName;
    float smallestWon = 1e9f;
    std::string smallestWonName;
};

class Checker {
public:
    explicit Checker(engine::Vector2 screen) : screen_(screen) {}

    // Checks every live control under `root` on the screen named `name` (`at` says the phone).
    void Check(const std::string& screen, const std::string& at, engine::GameObject& root) { CheckAll(screen + at, root); }

    // Checks `root` with `scroll` moved from its top to its bottom in steps, and that every live
    // control under it was wholly in view, and so checked, at one of the steps.
    void CheckScrolled(const std::string& screen, const std::string& at, engine::GameObject& root,
                       engine::ui::ScrollRect& scroll) {
        checked_.clear();
        constexpr int kSteps = 10;
        for (int i = 0; i <= kSteps; ++i) {
            const float y = 1.0f - static_cast<float>(i) / kSteps;
            scroll.SetNormalizedPosition({0.0f, y});
            std::ostringstream name;
            name << screen << " scrolled to " << y << at;
            CheckAll(name.str(), root);
        }
        scroll.SetNormalizedPosition({0.0f, 1.0f});
        std::vector<engine::Component*> controls;
        CollectControls(root, controls);
        for (engine::Component* control : controls)
            EXPECT_TRUE(checked_.count(control))
                << screen << at << ": " << PathOf(control->GetGameObject()) << " is never wholly in view";
    }

private:
    void CheckAll(const std::string& name, engine::GameObject& root) {
        engine::ui::UiSystem& ui = engine::ui::UiSystem::Get();
        ui.Layout();
        std::vector<engine::Component*> controls;
        CollectControls(root, controls);
        Measured measured;
        for (engine::Component* control : controls) {
            engine::GameObject& object = control->GetGameObject();
            const Box drawn = ScreenBox(*object.GetComponent<engine::ui::RectTransform>());
            const engine::Vector2 centre = drawn.Centre();
            const std::string path = PathOf(object);
            // Off the screen (a panel slid away) or scrolled out of its list: not to be tapped now.
            if (centre.x < 0 || centre.y < 0 || centre.x > screen_.x || centre.y > screen_.y)
                continue;
            const std::optional<Box> mask = MaskOver(object);
            const Box square{centre - engine::Vector2{kTarget, kTarget} * 0.5f,
                             centre + engine::Vector2{kTarget, kTarget} * 0.5f};
            if (mask && !mask->Holds(square, 0.5f))
                continue;
            checked_.insert(control);
            if (ui.FindPressTarget(centre) != control) {
                ADD_FAILURE() << name << ": " << path << " is not pressed at its centre (covered by "
                              << Describe(ui.FindPressTarget(centre)) << ")";
                continue;
            }
            const float side = std::min(drawn.Size().x, drawn.Size().y);
            if (side < measured.smallestDrawn)
                measured = {side, path, measured.smallestWon, measured.smallestWonName};
            const float won = WonSquare(*control, centre);
            if (won < measured.smallestWon) {
                measured.smallestWon = won;
                measured.smallestWonName = path;
            }
            for (const engine::Vector2& probe : Probes(centre, kTarget)) {
                if (probe.x < 0 || probe.y < 0 || probe.x > screen_.x || probe.y > screen_.y)
                    continue;  // past the screen's edge no finger lands
                engine::Component* pressed = ui.FindPressTarget(probe);
                if (pressed != control) {
                    ADD_FAILURE() << name << ": " << path << " (drawn " << drawn.Size().x << " x " << drawn.Size().y
                                  << ") loses the point (" << probe.x - centre.x << ", " << probe.y - centre.y
                                  << ") of its " << kTarget << " px square to " << Describe(pressed);
                    break;
                }
            }
            CheckLabels(name, path, object, drawn);
        }
        if (controls.empty())
            return;
        std::cout << "[touch] " << name << ": smallest drawn " << std::lround(measured.smallestDrawn) << " px ("
                  << measured.smallestDrawnName << "), smallest won square " << std::lround(measured.smallestWon)
                  << " px (" << measured.smallestWonName << ")\n";
    }

    static std::string Describe(engine::Component* component) {
        return component ? PathOf(component->GetGameObject()) : std::string("nothing");
    }

    // The side of the largest square around `centre` whose probes all press `control` (to 1 px).
    static float WonSquare(engine::Component& control, engine::Vector2 centre) {
        const engine::ui::UiSystem& ui = engine::ui::UiSystem::Get();
        float low = 0.0f, high = 2.0f * kTarget;
        while (high - low > 1.0f) {
            const float side = (low + high) * 0.5f;
            bool all = true;
            for (const engine::Vector2& probe : Probes(centre, side))
                all = all && ui.FindPressTarget(probe) == &control;
            (all ? low : high) = side;
        }
        return low;
    }

    // Each label of the control, as the text painter lays it out, lies inside the control's box.
    void CheckLabels(const std::string& name, const std::string& path, engine::GameObject& object, const Box& drawn) {
        engine::TextRenderer* renderer = engine::TextRenderer::Get();
        if (!renderer)
            return;
        std::vector<engine::GameObject*> stack{&object};
        while (!stack.empty()) {
            engine::GameObject* node = stack.back();
            stack.pop_back();
            if (!node->IsActiveInHierarchy())
                continue;
            for (engine::Transform* child : node->GetTransform().GetChildren())
                stack.push_back(&child->GetGameObject());
            auto* text = node->GetComponent<engine::ui::Text>();
            auto* rect = node->GetComponent<engine::ui::RectTransform>();
            if (!text || !rect || !text->IsActiveAndEnabled() || text->text.empty() || text->color.a <= 0.0f)
                continue;
            const engine::ui::Affine2D& world = rect->GetWorld();
            const float scale = std::sqrt(world.a * world.a + world.b * world.b);
            const Box box = ScreenBox(*rect);
            engine::TextStyle style;
            style.size = std::max(1, static_cast<int>(std::lround(text->fontSize * scale)));
            style.maxWidth = std::max(1, static_cast<int>(std::floor(box.Size().x)));
            style.overflow = text->overflow;
            style.keepEnd = text->keepEnd;
            const engine::TextMetrics metrics = renderer->Measure(text->text, style);
            const engine::Vector2 size{static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
            const engine::Vector2 low{Place(Column(text->alignment), box.low.x, box.high.x, size.x),
                                      Place(Row(text->alignment), box.low.y, box.high.y, size.y)};
            const Box inked{low, low + size};
            EXPECT_TRUE(drawn.Holds(inked, 1.5f))
                << name << ": \"" << text->text << "\" (" << size.x << " x " << size.y << " px) overflows " << path
                << " (" << drawn.Size().x << " x " << drawn.Size().y << " px)";
        }
    }

    enum class Side { Low, Middle, High };
    static Side Column(engine::ui::TextAnchor anchor) {
        using A = engine::ui::TextAnchor;
        if (anchor == A::UpperLeft || anchor == A::MiddleLeft || anchor == A::LowerLeft)
            return Side::Low;
        if (anchor == A::UpperRight || anchor == A::MiddleRight || anchor == A::LowerRight)
            return Side::High;
        return Side::Middle;
    }
    static Side Row(engine::ui::TextAnchor anchor) {  // screen y runs up
        using A = engine::ui::TextAnchor;
        if (anchor == A::LowerLeft || anchor == A::LowerCenter || anchor == A::LowerRight)
            return Side::Low;
        if (anchor == A::UpperLeft || anchor == A::UpperCenter || anchor == A::UpperRight)
            return Side::High;
        return Side::Middle;
    }
    static float Place(Side side, float low, float high, float size) {
        return side == Side::Low ? low : side == Side::High ? high - size : (low + high - size) * 0.5f;
    }

    engine::Vector2 screen_;
    std::set<engine::Component*> checked_;  // the controls checked in view, for CheckScrolled
};

class TouchTargets : public ::testing::TestWithParam<Phone> {};

TEST_P(TouchTargets, EveryControlOfEveryScreenTakesAFingerSizedSquare) {
    const Phone phone = GetParam();
    // The file browser opens on a folder of its own; one own song makes the own-music list show an
    // entry with its buttons; cash enough that the shop's buttons act.
    testkit::TempFolder music;
    std::filesystem::create_directories(music.Path() / "Albums");
    for (const char* name : {"Albums/first.mp3", "beat.wav", "notes.txt"})
        std::ofstream(music.Path() / name) << "x";
    testkit::HomeRig rig(
        [] {
            engine::PlayerPrefs::SetInt("p_gold", 5000);
            engine::PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE,
                                           R"([{"title":"2027","url":"file:///nowhere/2027.wav","point":0,"star":0}])");
        },
        true, "", {phone.width, phone.height});
    engine::ui::UiSystem::Get().SetMinTouchTarget(kTarget);
    Checker checker({static_cast<float>(phone.width), static_cast<float>(phone.height)});
    ManagerUI* screens = ManagerUI::GetInstance();
    ASSERT_NE(screens, nullptr);
    AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->Hide();  // a start-up prompt
    const std::string at = std::string(" at ") + phone.shape;
    const auto settle = [&] { rig.Seconds(0.6); };  // pops and slides finished

    screens->PushPanel("MusicMapUIPnl");
    settle();
    checker.Check("home", at, screens->GetGameObject());
    screens->PushPanel("MusicListUIPnl");
    auto* songList = rig.FindAnywhere("MusicListUIPnl")->GetComponent<MusicListUI>();
    for (int tab = 0; tab < 8; ++tab) {
        if (tab == 1)
            songList->OnSelectUpload();  // own music, as its tab does
        else
            songList->SelectTab(tab);
        settle();
        checker.Check("song list tab " + std::to_string(tab), at, screens->GetGameObject());
    }
    songList->SelectTab(0);
    settle();

    // Every popup the interface registers, one at a time.
    for (PanelCore* panel : screens->Panels) {
        const std::string name = panel->GetGameObject().GetName();
        engine::Transform* layer = panel->GetGameObject().GetTransform().GetParent();
        if (layer == nullptr || layer->GetGameObject().GetName() != "Popups")
            continue;
        if (name == panel::kFileBrowser)
            FileBrowserUI::GetInstance()->OpenDialog(MakeImportDialogSettings(), nullptr, music.Path());
        else
            screens->PushPopupPanel(name);
        settle();
        dialog->Hide();  // what a popup may ask on opening is checked below
        if (screens->currPopup && screens->currPopup->IsShown()) {
            engine::GameObject& shown = screens->currPopup->GetGameObject();
            // The settings' body scrolls on a phone: each of its controls is checked where it is in view.
            if (name == panel::kSettings) {
                engine::ui::ScrollRect* body = FindScroll(shown);
                ASSERT_NE(body, nullptr) << name << " has no scrolling body";
                checker.CheckScrolled(name, at, shown, *body);
            } else {
                checker.Check(name, at, shown);
            }
        }
        screens->PopPopupPanel();
        settle();
    }

    // The song chooser (difficulty and watch) over the song list.
    engine::GameObject* chooser = nullptr;
    for (const auto& object : rig.Runtime().GetEngine().GetObjects())
        if (object->GetName() == "SelectorCustomLevel")
            chooser = object.get();
    ASSERT_NE(chooser, nullptr);
    chooser->SetActive(true);
    settle();
    checker.Check("song chooser", at, *chooser);
    chooser->SetActive(false);

    dialog->ShowText("A question?", [](bool) {}, true, "white");
    settle();
    checker.Check("message dialog", at, dialog->GetGameObject());
    dialog->Hide();
    settle();

    // The play's panels, built as a play builds them, with the home interface put away.
    screens->GetGameObject().SetActive(false);
    GameManager::GetInstance()->GetGameObject().AddComponent<Health>();
    app::GameUiObjects play = app::BuildGameUi();
    rig.Frames(2);
    checker.Check("play HUD", at, *play.canvas);
    for (auto [name, panel] : {std::pair{"pause", play.pausePanel}, std::pair{"result", play.endPanel},
                               std::pair{"game over", play.gameOverPanel}}) {
        panel->SetActive(true);
        settle();
        checker.Check(name, at, *panel);
        panel->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargets, ::testing::ValuesIn(kPhones),
                         [](const ::testing::TestParamInfo<Phone>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
