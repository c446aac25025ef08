/*
 * Runs the shared message dialog. The public show methods and the session's notice hook end in
 * Present, which picks the layout, fills the texts, stores the reply and chooses the buttons. A
 * click or the back key then hides the dialog and calls that reply with true or false. Awake must
 * run first: it claims the single instance, installs the hook and starts the dialog hidden.
 */
#include "core/screens/AlertUIPanel.h"

#include "core/GameManager.h"
#include "core/screens/ColorMarkup.h"
#include "core/screens/ScreenTexts.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float kPopFromScale = 0.2f;
constexpr float kPopSeconds = 0.45f;

// A null part is skipped, so a scene may leave out widgets.
void SetShown(engine::Component* part, bool shown) {
    if (part)
        part->GetGameObject().SetActive(shown);
}

// Without a parsed colour the text keeps the one it already has, which may come from the previous
// message.
void SetMessage(engine::ui::Text* text, const ColorMarkup& message) {
    if (!text)
        return;
    text->text = message.text;
    if (message.color)
        text->color = *message.color;
}

}  // namespace

// The pointers are cleared only if they point here, so destroying a duplicate leaves the surviving
// dialog registered.
AlertUIPanel::~AlertUIPanel() {
    if (instance == this)
        instance = nullptr;
    if (current == this)
        current = nullptr;
}

void AlertUIPanel::Awake() {
    // A second dialog destroys itself and returns before it touches the hook or `current`. An
    // instance that is already being destroyed doesn't count, so its successor can take over.
    if (instance && instance != this && instance->IsAlive() && !instance->IsDestroying()) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance = this;
    current = this;
    // The session's notices (the storage permission prompt) come through this dialog; the hook
    // finds the dialog when it is called, so it is safe after the dialog has gone.
    if (GameManager* session = GameManager::GetInstance()) {
        session->showAlert = [](const std::string& title, const std::string& message,
                                const std::string& color, std::function<void()> onClose) {
            // Adapts a callback without arguments to the dialog's reply. The answer is dropped
            // because these notices have a single OK button. With no dialog to show, the reply
            // runs at once, so the caller still gets its onClose.
            auto reply = [onClose = std::move(onClose)](bool) {
                if (onClose)
                    onClose();
            };
            if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
                alert->ShowText(title, message, std::move(reply), false, color);
            else
                reply(true);
        };
    }
    engine::Engine::Current().GetSceneManager().AddSceneLoadedListener(
        *this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
    Hide();
}

// A message belongs to the scene it was shown in: the dialog outlives scenes, its message does not.
// The reply of a message taken away is never called, as with a message replaced by another.
void AlertUIPanel::OnSceneLoaded(const engine::Scene& scene) {
    if (IsShown() && scene.GetId() != shownInScene_)
        Hide();
}

void AlertUIPanel::OnEnable() {
    if (!PopItem)
        return;
    engine::Transform& body = PopItem->GetTransform();
    // Stops a pop still running from an earlier enable, so that two tweens don't drive the same
    // scale. The body then grows from 0.2 to full size in 0.45 seconds, and OutBack carries it
    // slightly past 1 before it settles.
    engine::tween::Kill(body);
    body.SetLocalScale({kPopFromScale, kPopFromScale, kPopFromScale});
    engine::tween::Scale(body, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void AlertUIPanel::ShowText(const std::string& content, std::function<void(bool)> reply, bool isCancel,
                            const std::string& color) {
    Present(Layout::MessageOnly, GetScreenText(ScreenText::AlertTitle), content, std::move(reply), isCancel, color);
}

void AlertUIPanel::ShowText(const std::string& title, const std::string& content,
                            std::function<void(bool)> reply, bool isCancel, const std::string& color) {
    Present(Layout::MessageOnly, title, content, std::move(reply), isCancel, color);
}

void AlertUIPanel::ShowAlertUnlock(const std::string& content, std::function<void(bool)> reply,
                                   const std::string& iconSprite, bool isCancel, const std::string& color) {
    // Present only shows or hides the icons, so the sprite has to be set here.
    if (icon)
        icon->sprite = iconSprite;
    Present(Layout::OneIcon, GetScreenText(ScreenText::UnlockTitle), content, std::move(reply), isCancel, color);
}

void AlertUIPanel::ShowAlertUnlock(const std::string& content, std::function<void(bool)> reply,
                                   const std::string& iconSprite1, const std::string& iconSprite2,
                                   bool isCancel, const std::string& color) {
    if (icon1)
        icon1->sprite = iconSprite1;
    if (icon2)
        icon2->sprite = iconSprite2;
    Present(Layout::TwoIcons, GetScreenText(ScreenText::UnlockTitle), content, std::move(reply), isCancel, color);
}

// Every show passes through here. Parts of the unused layouts are switched off explicitly, because
// the dialog may still carry the previous message's layout.
void AlertUIPanel::Present(Layout layout, const std::string& title, const std::string& content,
                           std::function<void(bool)> reply, bool isCancel, const std::string& color) {
    SetShown(txtContent, layout == Layout::MessageOnly);
    SetShown(txtContent2, layout != Layout::MessageOnly);
    SetShown(icon, layout == Layout::OneIcon);
    SetShown(icon1, layout == Layout::TwoIcons);
    SetShown(icon2, layout == Layout::TwoIcons);
    PanelCore::Show();
    shownInScene_ = engine::Engine::Current().GetSceneManager().GetActiveScene().GetId();

    // With colour "white" and content "Saved" this gives "<color=white>Saved</color>". Both
    // message texts receive the parsed result, though only one of them is visible.
    contentMarkup_ = std::string(preColor) + color + preColor2 + content + endColor;
    const ColorMarkup message = ParseColorMarkup(contentMarkup_);
    SetMessage(txtContent, message);
    SetMessage(txtContent2, message);
    if (txtTitle)
        txtTitle->text = title;
    // Overwrites a reply still waiting without calling it. An empty reply is allowed; the click
    // handlers test for it.
    action = std::move(reply);

    SetShown(btnCancel, isCancel);
    SetShown(btnOK, isCancel);
    SetShown(btnOnlyOK, !isCancel);
}

// The reply runs from a copy: it may show the next message, which replaces `action`.
void AlertUIPanel::OnClickOK() {
    // Hides before replying: if the reply shows another message, hiding afterwards would take that
    // one away.
    Hide();
    if (auto reply = action)
        reply(true);
}

void AlertUIPanel::OnClickCancel() {
    Hide();
    if (auto reply = action)
        reply(false);
}

void AlertUIPanel::OnBackKey() {
    // The Cancel button's own flag, set by Present, tells whether the dialog is asking a question.
    // A scene without that button always answers OK.
    if (btnCancel && btnCancel->GetGameObject().IsActiveSelf())
        OnClickCancel();
    else
        OnClickOK();
}
