// Panel navigation: the stack of full-screen panels, the one popup, scene loads and the back key.
#include "core/screens/AlertUIPanel.h"
#include "core/screens/LoadingUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/PanelCore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/input/KeyInput.h"
#include "engine/ui/BackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a "Home" scene with a canvas of five plain panels and one loading panel. The canvas is
// assembled while inactive and switched on last, so each test starts with MusicMapUIPnl as the
// only panel shown and the only one on the stack.
class ManagerUITest : public ::testing::Test {
protected:
    ManagerUITest() {
        // The scene callbacks add nothing, so whatever changes after a load comes from the
        // interface reacting to it.
        for (const char* scene : {"Home", "InGame", "TutorialScene"})
            engine.GetSceneManager().RegisterScene(scene, [](engine::Scene&) {});
        engine.GetSceneManager().LoadSceneNow("Home");
        root = engine::GameObject::Create("CanvasMain");
        // While the root is inactive, components added below it do not wake. That holds the
        // manager back until its panels are registered and currPanel is set, since activation and
        // the first frame work from both.
        root->SetActive(false);
        manager = root->AddComponent<ManagerUI>();
        // The order counts: tests index into panels (1 is SongListPnl, 3 is SpinUIPnl), and the
        // lists from Shown() are expected in this order.
        for (const char* name :
             {"MusicMapUIPnl", "SongListPnl", "ShopUIPnl", "SpinUIPnl", "ChampionsLeagueUIPnl"})
            panels.push_back(Panel(name));
        loading = engine::GameObject::Create("LoadingUIPnl", &root->GetTransform());
        loading->SetActive(false);
        loading->AddComponent<LoadingUIPanel>();
        manager->RegisterPanels(*root);
        manager->currPanel = panels[0];
        root->SetActive(true);
        Frame();
    }
    // The panel gets its own inactive flag besides the root's, so switching the root on later does
    // not reveal it.
    PanelCore* Panel(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name, &root->GetTransform());
        object->SetActive(false);
        return object->AddComponent<PanelCore>();
    }
    void Frame(int frames = 1) { engine.StepFrames(clock, frames); }
    void LoadScene(const char* name) {
        engine.GetSceneManager().LoadSceneAsync(name);
        // A load is spread over kLoadFrames frames; two extra ones make sure it has finished
        // before the caller checks anything.
        Frame(engine::SceneManager::kLoadFrames + 2);
    }
    // Names come in the order of manager->Panels, not in the order in which the panels were
    // opened, so a popup may be listed before or after the panel it covers.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (PanelCore* panel : manager->Panels)
            if (panel->IsShown())
                names.push_back(panel->GetGameObject().GetName());
        return names;
    }
    // Bottom of the stack first, so the last name is the top. A panel pushed twice appears twice.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (PanelCore* panel : manager->stackPanels) names.push_back(panel->GetGameObject().GetName());
        return names;
    }
    using Names = std::vector<std::string>;

    // Declared before the engine, which is constructed with it. Members are destroyed in reverse
    // order, so the clock outlives the engine.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* root = nullptr;
    ManagerUI* manager = nullptr;
    std::vector<PanelCore*> panels;
    engine::GameObject* loading = nullptr;
};

TEST_F(ManagerUITest, FullScreenPanelsStackAndBackReturnsInOrder) {
    // The scene's first panel was pushed once at start; pushing it again while shown does nothing.
    EXPECT_EQ(Stack(), Names{"MusicMapUIPnl"});
    manager->PushPanel("MusicMapUIPnl");
    EXPECT_EQ(Stack(), Names{"MusicMapUIPnl"});

    manager->PushPanel("SongListPnl");
    manager->PushPanel("ShopUIPnl");
    // Only the top panel is visible; the two below stay on the stack but are hidden.
    EXPECT_EQ(Shown(), Names{"ShopUIPnl"});
    EXPECT_EQ(Stack(), (Names{"MusicMapUIPnl", "SongListPnl", "ShopUIPnl"}));

    manager->Back();
    EXPECT_EQ(Shown(), Names{"SongListPnl"});
    // Back must also move currPanel to the uncovered panel, not just change what is visible.
    EXPECT_EQ(manager->currPanel, panels[1]);
    manager->Back();
    EXPECT_EQ(Shown(), Names{"MusicMapUIPnl"});
    // The last panel goes too, leaving the stack empty; a further Back has nothing to pop.
    manager->Back();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Stack().empty());
    manager->Back();
    EXPECT_TRUE(Stack().empty());

    // A panel on the stack but hidden is pushed a second time.
    manager->PushPanel("MusicMapUIPnl");
    manager->PushPanel("SongListPnl");
    // Hiding leaves the stack as it is. The push that follows therefore finds SongListPnl on top
    // but not shown, and adds a second entry where a visible one would have been left alone.
    manager->HideCurrPanel();
    manager->PushPanel("SongListPnl");
    EXPECT_EQ(Stack(), (Names{"MusicMapUIPnl", "SongListPnl", "SongListPnl"}));
    manager->HideCurrPanel();
    EXPECT_TRUE(Shown().empty());
    manager->UnHideCurrPanel();
    EXPECT_EQ(Shown(), Names{"SongListPnl"});
}

TEST_F(ManagerUITest, UnknownNamesLogAndChangeNothing) {
    // A popup is opened first so that the panel, the stack and the popup all hold something a
    // wrong name could disturb.
    manager->PushPopupPanel("SpinUIPnl");
    const Names shown = Shown();
    const Names stack = Stack();
    // Lookup is exact: a difference in case, a trailing space and an empty name all miss.
    for (const char* name : {"NoSuchPnl", "musicmapuipnl", "MusicMapUIPnl ", ""}) {
        manager->PushPanel(name);
        EXPECT_EQ(engine::Log::LastLine().find("Null panel name") != std::string::npos, true) << name;
        manager->PushPopupPanel(name);
        EXPECT_EQ(manager->GetPanelByName(name), nullptr);
    }
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Stack(), stack);
    EXPECT_EQ(manager->currPopup, panels[3]);
}

TEST_F(ManagerUITest, OnePopupAtATimeOverTheCurrentPanel) {
    manager->PushPopupPanel("ShopUIPnl");
    manager->PushPopupPanel("SpinUIPnl");
    // The second popup replaced the first, so ShopUIPnl is gone, while the panel underneath stays
    // visible and popups leave the stack untouched.
    EXPECT_EQ(Shown(), (Names{"MusicMapUIPnl", "SpinUIPnl"}));
    EXPECT_EQ(Stack(), Names{"MusicMapUIPnl"});
    manager->PopPopupPanel();
    EXPECT_EQ(Shown(), Names{"MusicMapUIPnl"});
    // The popup stays referenced after it hides.
    EXPECT_EQ(manager->currPopup, panels[3]);
}

TEST_F(ManagerUITest, ScenesShowOrHideTheInterface) {
    bool leagueRunning = false;
    manager->isLeagueInProgress = [&] { return leagueRunning; };
    manager->PushPanel("SongListPnl");

    LoadScene("InGame");
    EXPECT_FALSE(root->IsActiveSelf());
    LoadScene("TutorialScene");  // the tutorial has its own interface
    EXPECT_FALSE(root->IsActiveSelf());
    LoadScene("InGame");

    leagueRunning = true;
    LoadScene("Home");
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_EQ(Shown(), (Names{"MusicMapUIPnl", "ChampionsLeagueUIPnl"}));
    EXPECT_EQ(Stack(), (Names{"MusicMapUIPnl", "SongListPnl", "MusicMapUIPnl"}));

    // Home again from home: the home panel is current and shown, so it is not stacked again.
    leagueRunning = false;
    LoadScene("Home");
    EXPECT_EQ(Stack(), (Names{"MusicMapUIPnl", "SongListPnl", "MusicMapUIPnl"}));
}

TEST_F(ManagerUITest, BackKeyClosesTheDialogThenThePopupThenGoesBack) {
    engine::GameObject* alertObject = engine::GameObject::Create("AlertUIPanel", &root->GetTransform());
    auto* alert = alertObject->AddComponent<AlertUIPanel>();
    std::vector<bool> replies;
    auto back = [] { engine::ui::BackKey::Get().Press(); };

    manager->PushPanel("SongListPnl");
    manager->PushPopupPanel("ShopUIPnl");
    alert->ShowText(
        "Sure?", [&](bool ok) { replies.push_back(ok); }, /*isCancel=*/false);

    back();
    EXPECT_FALSE(alert->IsShown());
    EXPECT_EQ(replies, std::vector<bool>{true});  // OK only: the key answers OK
    // Enter answers OK where the dialog offers Cancel too; without a dialog it does nothing here.
    alert->ShowText(
        "Really?", [&](bool ok) { replies.push_back(ok); }, /*isCancel=*/true);
    engine::KeyInput::Get().Press(engine::Key::Enter);
    EXPECT_FALSE(alert->IsShown());
    EXPECT_EQ(replies, (std::vector<bool>{true, true}));
    engine::KeyInput::Get().Press(engine::Key::Enter);
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_EQ(Shown(), (Names{"SongListPnl", "ShopUIPnl"}));
    back();
    EXPECT_EQ(Shown(), Names{"SongListPnl"});
    back();
    EXPECT_EQ(Shown(), Names{"MusicMapUIPnl"});
    back();  // the last panel stays
    EXPECT_EQ(Shown(), Names{"MusicMapUIPnl"});

    // The loading popup cannot be dismissed; outside the home scene the key is the play's.
    manager->PushPopupPanel("LoadingUIPnl");
    back();
    EXPECT_TRUE(loading->IsActiveSelf());
    engine::Destroy(alertObject);
}

}  // namespace
