#pragma once
#include "core/screens/MessageDialog.h"
#include "core/screens/PanelCore.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The game's one modal message dialog, used by every screen for notices, confirmations and
// "unlocked" announcements. There is one dialog: a show while a message is on screen replaces its
// text, layout and action at once (nothing is queued), and the replaced action is never called.
// The dialog hides itself between messages; `action` stays until the next show. A message goes with
// the scene it was shown in. Titles are in the current language ("Alert", "Unlock" in English).
class AlertUIPanel : public PanelCore, public MessageDialog {
public:
    static inline AlertUIPanel* instance = nullptr;
    static AlertUIPanel* GetInstance() { return instance; }
    ~AlertUIPanel() override;

    static constexpr const char* preColor = "<color=";
    static constexpr const char* preColor2 = ">";
    static constexpr const char* endColor = "</color>";

    // Scene values.
    engine::ui::Text* txtContent = nullptr;  // the message of the layout without icons
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtContent2 = nullptr;  // the message of the layouts with icons
    engine::ui::Button* btnCancel = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::Button* btnOnlyOK = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Image* icon1 = nullptr;
    engine::ui::Image* icon2 = nullptr;
    engine::GameObject* PopItem = nullptr;  // the dialog body that pops in

    // The pending reply: true for OK, false for Cancel. May be none.
    std::function<void(bool)> action;

    // `isCancel`: the OK and Cancel pair, else the single OK button. `color` is a rich-text colour
    // name for the message ("white" everywhere in the game).
    void ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel = false,
                  const std::string& color = "white");
    void ShowText(const std::string& title, const std::string& content, std::function<void(bool)> action,
                  bool isCancel = false, const std::string& color = "white");
    // "Unlock" with one icon, or with two; icons are sprite names.
    void ShowAlertUnlock(const std::string& content, std::function<void(bool)> action,
                         const std::string& icon, bool isCancel, const std::string& color);
    void ShowAlertUnlock(const std::string& content, std::function<void(bool)> action,
                         const std::string& icon1, const std::string& icon2, bool isCancel,
                         const std::string& color);

    void OnClickOK();
    void OnClickCancel();

    // The message as marked up ("<color=white>…</color>"); the texts show it without the markup,
    // tinted the colour.
    const std::string& GetContentMarkup() const { return contentMarkup_; }

    // The back key answers Cancel when the dialog asks, else OK.
    void OnBackKey() override;

    // The dialog as MessageDialog: the same show, back key and state.
    bool IsDialogShown() const override { return IsShown(); }
    void AnswerBackKey() override { OnBackKey(); }
    void AnswerEnterKey() override { OnClickOK(); }
    void ShowMessage(const std::string& content, std::function<void(bool)> reply, bool isCancel,
                     const std::string& color) override {
        ShowText(content, std::move(reply), isCancel, color);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    enum class Layout { MessageOnly, OneIcon, TwoIcons };
    void OnSceneLoaded(const engine::Scene& scene);
    void Present(Layout layout, const std::string& title, const std::string& content,
                 std::function<void(bool)> reply, bool isCancel, const std::string& color);

    std::string contentMarkup_;
    int shownInScene_ = 0;  // id of the scene the message on screen was shown in
};
