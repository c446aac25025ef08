#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {
class InputField;
}

// The player-name form. Saving stores the typed text as it is (no trimming) as the player's name
// and marks the name as chosen; an empty name is refused with a message. The form does not close
// itself: its panel's close button does.
class InsertNameUI : public engine::Component {
public:
    static constexpr const char* kEmptyNameMessage = "Please Insert Your Name!";

    engine::ui::InputField* txtName = nullptr;  // the text the player typed

    void OnClickSave();
};
