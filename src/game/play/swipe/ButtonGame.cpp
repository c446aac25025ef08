#include "play/swipe/ButtonGame.h"

#include "engine/Log.h"

void ButtonGame::OnPointerDown(const engine::ui::PointerEvent& /*event*/) {
    engine::Log::Info("Mouse Down");
    // A copy: an action may change the list.
    const std::vector<std::function<void()>> actions = OnButtonDown;
    for (const auto& action : actions)
        if (action)
            action();
}
