#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The play screen's message box: a text with OK and Cancel, or a single OK. The box is its object;
// showing activates it, either button hides it and then answers the kept action (true for OK). The
// scene wires the buttons' clicks to OnClickOk and OnClickCancel.
class AlertInGame : public engine::Component {
public:
    engine::ui::Text* txtContent = nullptr;
    engine::ui::Button* btnCancel = nullptr;
    engine::ui::Button* btnOk = nullptr;
    engine::ui::Button* btnSingleOk = nullptr;
    std::function<void(bool)> action;  // may be empty

    void ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel);
    void OnClickOk();
    void OnClickCancel();

private:
    void Answer(bool ok);
};
