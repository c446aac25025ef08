#pragma once
#include "core/screens/PanelCore.h"
#include "tutorial/ConverseControls.h"

// The second message box of the tutorial, a screen panel that the guided node speaks through. The
// first one made is the shared instance; it starts hidden.
class ConverseUIPanel final : public PanelCore {
public:
    static ConverseUIPanel* GetInstance() { return instance; }

    ConverseControls controls;

    void ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel);
    void OnClickOK();
    void OnClickCancel();
    // Shows the panel system's current panel again, leaves the tutorial at once (flag cleared) and
    // hides itself.
    void OnClickSkipTutorial();
    void NavigateToMainUI();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline ConverseUIPanel* instance = nullptr;
};
