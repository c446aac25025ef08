#pragma once

class CutFeedback;
class EndGameUI;
class GameUI;
class HitErrorMeter;
class PauseUI;
class ReviveUI;
class SliceOffsetCollector;
namespace engine {
class GameObject;
}

namespace app {

// What the play scene's interface is made of, for the scene and for tests.
struct GameUiObjects {
    engine::GameObject* canvas = nullptr;  // the HUD canvas, carrying GameUI
    GameUI* gameUI = nullptr;
    engine::GameObject* endPanel = nullptr;  // named "EndGameUI"
    EndGameUI* endGameUI = nullptr;
    engine::GameObject* pausePanel = nullptr;
    PauseUI* pauseUI = nullptr;
    ReviveUI* reviveUI = nullptr;
    engine::GameObject* gameOverPanel = nullptr;
    SliceOffsetCollector* collector = nullptr;
    CutFeedback* cutFeedback = nullptr;  // the words at the cut
    HitErrorMeter* hitErrorMeter = nullptr;  // the live timing strip (shown when turned on)
};

// Builds the play screen into the active scene: the HUD (title and progress top-left, the score
// top-centre, combo and multiplier on the right, stars, the miss badge, the pause button top-right),
// the message boxes, the pause, revive, game-over and result panels, the loading cover, and (once per
// run) the persistent Perfect overlay. Layout values are named at the top of GameUiBuilder.cpp.
GameUiObjects BuildGameUi();

}  // namespace app
