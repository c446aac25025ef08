#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

// The difficulty chooser shown before an imported song is played: the chosen level goes to the
// session, then the action given to Init runs and the chooser hides.
class SelectorCustomLevel : public engine::Component {
public:
    // Remembers the action and shows the chooser.
    void Init(std::function<void()> action);
    // `level` is the value the button passes (2 Normal, 3 Hard, 4 Legend, any other Easy).
    void OnClickCustomLevel(int32_t level);

private:
    std::function<void()> action_;
};
