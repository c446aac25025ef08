#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// A screen or popup: its object's subtree, shown and hidden as a whole by making the object active
// or inactive (its components get OnEnable/OnDisable; hidden parts neither draw nor take fingers).
class Panel : public Component {
public:
    void Show();
    void Hide();
    bool IsShown() const;
};

}  // namespace engine::ui
