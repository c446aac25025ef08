#pragma once
#include "engine/routine/RoutineOwner.h"

#include <functional>

struct ChampionInfo;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The league's match-up popup: the player and the coming opponent side by side for 4 seconds, then
// the match starts; the popup hides half a second later.
class ChampionShowEnemy final : public engine::RoutineOwner {
public:
    static constexpr double kShowSeconds = 4.0;
    static constexpr double kHideAfterSeconds = 0.5;

    engine::ui::Image* imgIconP = nullptr;
    engine::ui::Image* imgIconO = nullptr;
    engine::ui::Text* txtNameP = nullptr;
    engine::ui::Text* txtNameO = nullptr;

    // Names the opponent of the coming match (NameLibrary::BotName) and shows the popup; `action`
    // runs after kShowSeconds.
    void Init(std::function<void()> action, const ChampionInfo& player, const ChampionInfo& opponent);

private:
    engine::Routine Run(std::function<void()> action);
};
