#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

// The difficulty chooser shown before an imported song is played: the chosen level goes to the
// session, then the action given to Init runs and the chooser hides. With a watch action, its Watch
// button turns the level buttons to watching the song at that level instead (pressed again, back
// to playing); each opening starts on playing.
class SelectorCustomLevel : public engine::Component {
public:
    engine::GameObject* watchButton = nullptr;  // scene value: shown when there is something to watch
    engine::GameObject* watchMark = nullptr;    // scene value: shown while the levels watch

    // Remembers the actions and shows the chooser.
    void Init(std::function<void()> action, std::function<void()> watch = {});
    // `level` is the value the button passes (2 Normal, 3 Hard, 4 Legend, any other Easy).
    void OnClickCustomLevel(int32_t level);
    void OnClickWatch();
    bool IsWatching() const { return isWatching_; }

private:
    void ShowWatchState();

    std::function<void()> action_;
    std::function<void()> watch_;
    bool isWatching_ = false;
};
