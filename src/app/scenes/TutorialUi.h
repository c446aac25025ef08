#pragma once

class TutConverse;
class ConverseUIPanel;
class TutPauseUI;
namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace app {

// The tutorial scene's interface, as BuildTutorialUi makes it.
struct TutorialUiObjects {
    engine::ui::Text* hint = nullptr;        // the line over the step
    engine::GameObject* missMark = nullptr;  // hidden
    TutConverse* converse = nullptr;         // the message box, hidden
    ConverseUIPanel* guidedPanel = nullptr;  // the guided node's message panel, hidden once awake
    TutPauseUI* pause = nullptr;             // its panel hidden
};

// Builds the interface canvas of the tutorial: the step's line and the miss mark at the top, the
// pause button in the top-right corner, the message box low in the middle, the guided node's panel,
// and the pause panel (Resume, Skip tutorial) over everything.
TutorialUiObjects BuildTutorialUi();

}  // namespace app
