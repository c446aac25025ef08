#pragma once
#include "engine/scene/Component.h"
#include "tutorial/ConverseControls.h"

// The tutorial's message box: one line and OK (with Cancel, or alone). Its object is the box.
class TutConverse final : public engine::Component {
public:
    ConverseControls controls;

    // Shows the box with `content`; the player's answer goes to `action` (true for OK).
    void ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel);
    void OnClickOK();
    void OnClickCancel();
    // Leaves the tutorial at once, the flag cleared.
    void OnClickSkipTutorial();
    bool IsShown() const;
};
