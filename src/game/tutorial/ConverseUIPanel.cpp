/*
 * Wraps the shared message controls in a panel that appears with each message and hides before its
 * answer is passed on.
 */
#include "tutorial/ConverseUIPanel.h"

#include "core/screens/ManagerUI.h"
#include "tutorial/TutorialExit.h"

void ConverseUIPanel::Awake() {
    PanelCore::Awake();
    // A later panel leaves the shared instance alone but still hides itself.
    if (!instance)
        instance = this;
    Hide();
}

void ConverseUIPanel::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

void ConverseUIPanel::ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel) {
    Show();
    controls.Show(content, std::move(action), isCancel);
}

void ConverseUIPanel::OnClickOK() {
    // Hiding comes before the answer because the reply may call ShowText at once; the other order
    // would hide that new message.
    Hide();
    controls.Answer(true);
}

void ConverseUIPanel::OnClickCancel() {
    Hide();
    controls.Answer(false);
}

void ConverseUIPanel::OnClickSkipTutorial() {
    if (ManagerUI* ui = ManagerUI::GetInstance())
        ui->UnHideCurrPanel();
    // Skipping does not call the waiting reply.
    tutorial::SkipNow();
    Hide();
}

void ConverseUIPanel::NavigateToMainUI() { OnClickSkipTutorial(); }
