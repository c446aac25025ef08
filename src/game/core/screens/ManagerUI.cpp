/*
 * Runs the home scene's navigation. Panels are found by object name and shown one at a time from a
 * stack, a single popup is tracked apart from it, and the back and Enter keys are routed to what
 * should answer them. PushPanel and Back move currPanel together with the top of the stack, so a
 * change to one must keep the other in step. The manager outlives scenes: a scene load either
 * activates it and pushes the home panel, or deactivates it.
 */
#include "core/screens/ManagerUI.h"

#include "core/ScreenNames.h"
#include "core/screens/MessageDialog.h"
#include "core/screens/PanelCore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/KeyInput.h"
#include "engine/ui/BackKey.h"

#include <algorithm>

void ManagerUI::Awake() {
    if (!ClaimInstance(/*persistent=*/true))
        return;
    // Tied to Awake and not to OnEnable: the home scene's load must be heard while this object is
    // inactive, since that is what activates it again.
    engine::Engine::Current().GetSceneManager().AddSceneLoadedListener(
        *this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void ManagerUI::Start() {
    if (currPanel)
        PushPanel(currPanel->GetGameObject().GetName());
}

void ManagerUI::OnEnable() {
    engine::ui::BackKey::Get().pressed.AddListener(this, &ManagerUI::OnBackKey);
    engine::KeyInput::Get().pressed.AddListener(this, &ManagerUI::OnKey);
}

void ManagerUI::OnDisable() {
    engine::ui::BackKey::Get().pressed.RemoveListener(this, &ManagerUI::OnBackKey);
    engine::KeyInput::Get().pressed.RemoveListener(this, &ManagerUI::OnKey);
}

void ManagerUI::OnKey(engine::Key key) {
    // Enter answers the message dialog as its OK button does; other screens take their own keys.
    if (key != engine::Key::Enter || engine::KeyInput::Get().IsHandled())
        return;
    if (MessageDialog* dialog = MessageDialog::GetCurrent(); dialog && dialog->IsDialogShown())
        dialog->AnswerEnterKey();
}

// If two panels share a name, the one registered first is found. An unknown name is logged as an
// error, so HasPanel serves to ask quietly.
PanelCore* ManagerUI::GetPanelByName(const std::string& namePanel) const {
    for (PanelCore* panel : Panels)
        if (panel->GetGameObject().GetName() == namePanel)
            return panel;
    engine::Log::Error("Null panel name");
    return nullptr;
}

bool ManagerUI::HasPanel(const std::string& namePanel) const {
    return std::any_of(Panels.begin(), Panels.end(),
                       [&](const PanelCore* panel) { return panel->GetGameObject().GetName() == namePanel; });
}

void ManagerUI::RegisterPanels(engine::GameObject& root) {
    std::vector<PanelCore*> found;
    // Inactive panels are collected too, or they could not be found by name when their turn comes.
    // Those already held are skipped, so a root may be registered twice.
    root.GetComponentsInChildren(found, /*includeInactive=*/true);
    for (PanelCore* panel : found)
        if (std::find(Panels.begin(), Panels.end(), panel) == Panels.end())
            Panels.push_back(panel);
}

void ManagerUI::PushPanel(const std::string& namePanel) {
    PanelCore* panel = GetPanelByName(namePanel);
    if (!panel)
        return;
    // A repeated request for the panel now on screen ends here and is not stacked twice; a current
    // panel that has been hidden goes on and is shown.
    if (currPanel && currPanel->GetGameObject().GetName() == namePanel && currPanel->IsShown())
        return;
    // Hidden but kept on the stack: after A and then B, the stack is A, B, and Back hides B and
    // shows A.
    if (!stackPanels.empty())
        stackPanels.back()->Hide();
    currPanel = panel;
    panel->Show();
    stackPanels.push_back(panel);
}

void ManagerUI::PushPopupPanel(const std::string& namePanel) {
    PanelCore* panel = GetPanelByName(namePanel);
    if (!panel)
        return;
    // Popups have no history: the one replaced here does not return when the new one closes.
    if (currPopup)
        currPopup->Hide();
    currPopup = panel;
    panel->Show();
}

void ManagerUI::PopPopupPanel() {
    // The pointer stays set after hiding, which is why OnBackKey also asks whether the popup is
    // shown.
    if (currPopup)
        currPopup->Hide();
}

void ManagerUI::Back() {
    if (stackPanels.empty())
        return;
    stackPanels.back()->Hide();
    stackPanels.pop_back();
    // Taking the last panel off leaves none current and none shown, so OnBackKey calls this only
    // when more than one is stacked.
    currPanel = stackPanels.empty() ? nullptr : stackPanels.back();
    if (currPanel)
        currPanel->Show();
}

void ManagerUI::HideCurrPanel() {
    // The stack is not touched, so UnHideCurrPanel brings the same panel back.
    if (currPanel)
        currPanel->Hide();
}

void ManagerUI::UnHideCurrPanel() {
    if (currPanel)
        currPanel->Show();
}

void ManagerUI::OnBackKey() {
    if (engine::Engine::Current().GetSceneManager().GetActiveScene().GetName() != kHomeScene)
        return;
    // One press gets one answer: an open dialog comes first, then a shown popup, and the stack
    // only when neither is there.
    if (MessageDialog* dialog = MessageDialog::GetCurrent(); dialog && dialog->IsDialogShown()) {
        dialog->AnswerBackKey();
        return;
    }
    if (currPopup && currPopup->IsShown()) {
        currPopup->OnBackKey();
        return;
    }
    if (stackPanels.size() > 1)
        Back();
}

void ManagerUI::OnSceneLoaded(engine::Scene& scene) {
    if (scene.GetName() == kHomeScene) {
        // Shown first, so the home panel left current and shown at the last visit is not stacked again.
        GetGameObject().SetActive(true);
        PushPanel(kHomePanel);
        // The check is optional; with none set, no league popup appears. It follows the home
        // panel, so the popup opens with that panel already current.
        if (isLeagueInProgress && isLeagueInProgress())
            PushPopupPanel(kLeaguePanel);
        return;
    }
    // The play and the tutorial draw their own interface over their scene; the home panels and bar
    // would cover it.
    GetGameObject().SetActive(false);
}
