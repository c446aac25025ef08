#pragma once
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The message and buttons the tutorial's two message boxes share (TutConverse in the scene,
// ConverseUIPanel for the guided node): a text, OK with Cancel or a single OK, and the reply
// waiting for the player's answer.
struct ConverseControls {
    engine::ui::Text* txtContent = nullptr;
    engine::ui::Button* btnCancel = nullptr;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::Button* btnOnlyOK = nullptr;
    std::function<void(bool)> action;  // may be empty

    // Sets the text, keeps the reply, and shows OK and Cancel when `isCancel`, the single OK otherwise.
    void Show(const std::string& content, std::function<void(bool)> reply, bool isCancel);
    // Calls the reply (if any) with `ok`; it runs from a copy, so it may show the next message.
    void Answer(bool ok);
};
