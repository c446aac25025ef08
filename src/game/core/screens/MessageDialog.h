#pragma once
#include <functional>
#include <string>

// The home scene's one message dialog as the code below the screens reaches it: the panel registry
// hands it the back key and Enter, and the importer shows its notices through it. The dialog screen
// (AlertUIPanel) registers itself when it claims its instance and leaves when it is destroyed, so
// GetCurrent() is that dialog or none.
class MessageDialog {
public:
    static MessageDialog* GetCurrent() { return current; }

    virtual bool IsDialogShown() const = 0;
    // Cancel when the dialog asks, else OK.
    virtual void AnswerBackKey() = 0;
    // Enter: the dialog's default answer, OK.
    virtual void AnswerEnterKey() = 0;
    // `reply` gets true for OK, false for Cancel; `isCancel` offers the pair, else one OK button.
    virtual void ShowMessage(const std::string& content, std::function<void(bool)> reply, bool isCancel,
                             const std::string& color) = 0;

protected:
    ~MessageDialog() = default;
    static inline MessageDialog* current = nullptr;
};
