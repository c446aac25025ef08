#pragma once
#include "engine/routine/RoutineOwner.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The opponent search of the PvP panel: the player's name and avatar beside an unknown opponent, a
// counter that counts up for 5 to 8 seconds, then the drawn opponent's name and avatar; 2 seconds
// later the action given to Init runs (the match starts).
class FindOpponentUI final : public engine::RoutineOwner {
public:
    static constexpr const char* kUnknownName = "_______";
    static constexpr double kRevealSeconds = 2.0;

    // Scene values.
    engine::ui::Image* iconPlayer = nullptr;
    engine::ui::Image* iconOpponent = nullptr;
    engine::ui::Text* txtPName = nullptr;
    engine::ui::Text* txtOName = nullptr;
    engine::ui::Text* txtTimer = nullptr;
    std::string spriteOrigin;  // the placeholder shown while searching

    // Draws the opponent's name, shows the screen and starts the countdown; `action` runs when the
    // search ends.
    void Init(std::function<void()> action);
    // Shows the opponent: a random avatar and the drawn name.
    void AppearOpponent();

    // The length of the running search in seconds (5 to 8), for tools.
    int32_t GetSearchSeconds() const { return searchSeconds_; }

private:
    engine::Routine CountDown(int32_t seconds);

    std::function<void()> action;
    int32_t searchSeconds_ = 0;
};
